// What the witch's spell does to an animal: it makes a monster that is more sulky than frightening.

import { WHITE, at, both, clip, dot, each, flat, layers, line, polygon, puffPath, shade } from "../people/pen.js";
import { shape } from "../people/pen.js";
import { radians, tint } from "../people/pen.js";
import { star } from "../people/ornaments.js";
import { pelt } from "./anatomy.js";

export const dyed = (colour) => ({
  fur: colour,
  pale: tint(colour, 0.55),
  mark: shade(colour, 0.45),
  inner: tint(shade(colour, 0.8), 0.3),
});

/** A ring of shaggy points. */
function shagPath(y, rx, ry, count) {
  const point = (i, reach) => {
    const angle = radians((360 * i) / count);
    return `${(reach * rx * Math.sin(angle)).toFixed(1)} ${(y - reach * ry * Math.cos(angle)).toFixed(1)}`;
  };
  const lock = (_, i) =>
    `Q${point(i + 0.15, 1.14)} ${point(i + 0.65, 1.22)}Q${point(i + 0.7, 1.08)} ${point(i + 1, 1)}`;
  return `M${point(0, 1)}${Array.from({ length: count }, lock).join("")}Z`;
}

const HORN = "M12-152C10-170 16-186 32-196C30-182 36-168 36-148Q24-143 12-152Z";
const BAT_WING = "M30-58Q58-104 112-98Q102-84 108-66Q92-70 86-50Q72-58 62-36Q48-46 32-38Z";
const FANG = [
  [7, -86],
  [16, -88],
  [13, -75],
];

/** The things that grow on the monster. */
export function growths(colour) {
  const dark = shade(colour, 0.7);
  return {
    batWing: pelt(
      BAT_WING,
      dark,
      line("M34-54Q70-92 110-97M62-80L106-67M58-76L86-51M52-70L62-38", tint(colour, 0.4), 1.8),
    ),
    horns: both(shape(HORN, "#ffe08a") + clip(HORN, line("M8-164Q22-158 40-164M12-178Q24-173 38-178", "#ff9a52", 4))),
    mane: pelt(shagPath(-112, 66, 54, 17), shade(colour, 0.35)),
    scowl: both(
      shape("M14-133Q26-142 41-141L38-138L42-136Q28-136 16-129Z", dark) +
        shape(polygon(FANG), [WHITE, WHITE], { edge: dark, width: 1.1 }),
    ),
  };
}

/** The cloud in which a part of the spell goes. */
export const PUFF = layers(
  each(
    [
      [-62, -150, 22],
      [64, -140, 25],
      [-72, -70, 25],
      [70, -56, 22],
      [-26, -22, 20],
      [30, -16, 18],
      [4, -182, 20],
    ],
    ([x, y, r]) => shape(puffPath(x, y, r, 0.75 * r, 7, 0.55), [WHITE, "#ffe3f3"], { edge: "#f3c4ef", width: 1.2 }),
  ),
  each(
    [
      [-92, -116],
      [94, -100],
      [-38, -196],
      [48, -188],
    ],
    ([x, y]) => at(x, y, star(10), x),
  ),
  each(
    [
      [-84, -28],
      [88, -20],
      [-80, -176],
      [88, -172],
    ],
    ([x, y]) => dot(x, y, 4, "#ffe470"),
  ),
);
