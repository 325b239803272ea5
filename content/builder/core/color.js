import { check } from "./check.js";

/** "#rgb" or "#rrggbb" as red, green and blue from 0 to 255. */
export function channels(color) {
  check(/^#([0-9a-f]{3}){1,2}$/i.test(color), `"${color}" is not a colour like "#ffa3cd"`);
  const digits = color.length === 4 ? color.slice(1).replace(/./g, "$&$&") : color.slice(1);
  return digits.match(/../g).map((channel) => parseInt(channel, 16));
}
