import { seeded } from "../builder/core/random.js";
import { SCREEN } from "../builder/core/screen.js";
import { markup, place } from "./shapes.js";

export { seeded };

/** `[make(0), ..., make(count - 1)]`. */
export const times = (count, make) => Array.from({ length: count }, (_, index) => make(index));
/** A number as the game writes it into names: `pad(7)` is "007". */
export const pad = (number, digits = 3) => String(number).padStart(digits, "0");
/** Turns a height in the game (from the bottom) into a y of a scene's drawing (from the top), and back. */
export const flipY = (y) => SCREEN.height - y;
/** The option that puts a layout's node at a point of the scene drawing, or at an offset from it. */
export const spot = ([x, y], [dx, dy] = [0, 0]) => ({ sceneAt: [x + dx, flipY(y + dy)] });

/** A drawing, or `drawing(index)`, turned `count` times round the origin. */
export function around(count, drawing, start = 0) {
  const copy = (index) => (typeof drawing === "function" ? drawing(index) : drawing);
  return markup(times(count, (index) => place(0, 0, copy(index), { rotate: start + (360 * index) / count })));
}

/** Strews `draw(random, index, [x, y])` over a box, evenly but not regularly, with lower things in front. */
export function scatter(seed, count, [left, top, width, height], draw) {
  const random = seeded(seed);
  const spots = [];
  const clearance = ([x, y]) => Math.min(...spots.map((spot) => Math.hypot(spot[0] - x, spot[1] - y)), width + height);
  for (let index = 0; index < count; index++) {
    const candidates = times(4, () => [left + random.next() * width, top + random.next() * height]);
    spots.push(candidates.reduce((best, spot) => (clearance(spot) > clearance(best) ? spot : best)));
  }
  spots.sort((a, b) => a[1] - b[1]);
  return markup(spots.map((spot, index) => place(...spot, draw(random, index, spot))));
}
