import { place } from "./shapes.js";

const PROP_SIDE = 32;

/** A thing from the prop set, `size` points square, round (x, y). The options are those of `place`. */
export function prop(name, x = 0, y = 0, size = 100, options) {
  const centred = `scale(${size / PROP_SIDE}) translate(${-PROP_SIDE / 2} ${-PROP_SIDE / 2})`;
  return place(x, y, `<use href="#prop-${name}" transform="${centred}"/>`, options);
}
