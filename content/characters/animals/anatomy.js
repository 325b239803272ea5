// The parts that animals have in common. They face the front, with the origin between the feet; of a pair, the right
// one is drawn. A palette is { fur, pale, mark, inner }.

import { WHITE, at, both, clip, flat, glow, layers, line, oval, ovalPath, shade, shape } from "../people/pen.js";
import { ribbonPath, stretch, tint } from "../people/pen.js";

export const ROUND_HEAD = "M0-164C38-164 62-139 64-107C66-76 38-61 0-61C-38-61-66-76-64-107C-62-139-38-164 0-164Z";
export const TUFTED_HEAD =
  "M0-163C36-163 60-143 63-113Q66-106 73-102L66-98Q68-93 72-90L62-87C52-68 28-61 0-61" +
  "C-28-61-52-68-62-87L-72-90Q-68-93-66-98L-73-102Q-66-106-63-113C-60-143-36-163 0-163Z";
export const CHUBBY_HEAD = "M0-162C34-162 56-146 62-119C82-98 72-59 0-59C-72-59-82-98-62-119C-56-146-34-162 0-162Z";

export const SLIM_BODY = "M0-84C24-84 36-62 41-36C45-12 30-3 0-3C-30-3-45-12-41-36C-36-62-24-84 0-84Z";
export const PLUMP_BODY = "M0-92C36-92 58-66 60-38C62-10 36-2 0-2C-36-2-62-10-60-38C-58-66-36-92 0-92Z";

export const edgeOf = (colour) => shade(shade(colour, 0.5), 0.3);

/** A furry shape with `markings` inside its edge. */
export function pelt(d, colour, ...markings) {
  const edge = edgeOf(colour);
  const fabric = [tint(colour, 0.3), tint(colour, 0.08), shade(colour, 0.14)];
  return shape(d, fabric, { edge }) + clip(d, layers(...markings)) + line(d, edge, 1.6);
}

/** A tapering stripe that starts at a point and runs downwards, before it is turned. */
export const stripe = (x, y, length, turn, colour, width = 4) =>
  at(
    x,
    y,
    flat(`M${-width} 0Q${-width} ${0.6 * length} 0 ${length}Q${width} ${0.6 * length} ${width} 0Z`, colour),
    turn,
  );

export const head = (d, { fur }, ...markings) =>
  pelt(d, fur, ...markings, glow(-24, -146, 26, 13, WHITE, 0.45), both(glow(44, -89, 17, 12, "#ff6f96", 0.75)));

export const muzzle = ({ pale }, width = 26) => flat(ovalPath(0, -84, width, 19), pale);

export const body = (d, { fur, pale }, ...markings) =>
  pelt(
    d,
    fur,
    ...markings,
    flat(d === PLUMP_BODY ? ovalPath(0, -32, 38, 32) : ovalPath(0, -33, 24, 27), pale),
    glow(0, -64, 50, 18, edgeOf(fur), 0.5),
  );

const ARM = "M-9-2C-9-13 9-13 9-2C10 8 12 16 11 23C9 35-9 35-11 23C-12 16-10 8-9-2Z";

/** Hangs from the origin, as does a wing. */
export const arm = (fur, paw) =>
  pelt(ARM, fur, flat(ovalPath(0, 29, 15, 11), paw)) + line("M-3.5 26V31M3.5 26V31", edgeOf(fur), 1.3);

export const wing = (colour, tip) =>
  pelt(
    "M-2-12C14-10 20 10 14 34Q10 38 7 32Q3 42-2 33Q-8 38-10 27C-16 10-14-8-2-12Z",
    colour,
    flat("M-16 18Q-9 26-4 19Q2 27 7 19Q13 26 20 17V44H-16Z", tip),
  );

export function foot(fur, pad, length = 15) {
  const toes = [-7, 0, 7].map((x) => flat(ovalPath(x, -length + 7.5 + Math.abs(x) * 0.4, 2.6, 3), pad));
  return at(
    29,
    1 - length,
    pelt(ovalPath(0, 0, 14, length), fur) + flat(ovalPath(0, 4, 7, 6), pad) + layers(...toes),
    16,
  );
}

export const birdFoot = () =>
  shape("M14-14H26Q36-7 35-2Q32 2 26-2Q21 4 16-2Q9 2 6-2Q6-8 14-14Z", "#ffa23e", { width: 1.5 });

export const nose = (colour = "#ff7f9f") =>
  shape("M-5.5-99Q0-101.5 5.5-99Q6-95 0-92Q-6-95-5.5-99Z", colour, { width: 1.1 }) +
  flat(ovalPath(-1.5, -98.3, 2, 0.9), WHITE, 0.8);

export const whiskers = (colour) => both(line("M52-97Q66-102 80-101M53-91Q66-91 78-86", colour, 1.4, 0.85));

export const pointedEar = (outside, inner) =>
  pelt(
    "M14-156Q32-184 54-191Q60-192 61-186Q66-158 57-130Z",
    outside,
    flat("M27-156Q38-174 52-180Q57-160 52-142Z", inner),
    line("M36-152L44-161M43-148L49-155", WHITE, 2, 0.8),
  );

/** A rabbit's ear that grows upwards from the origin. */
export function longEar(outside, inner, length) {
  const d = "M-10 6C-22-26-22-76 0-80C22-76 22-26 10 6Z";
  const lining = inner && flat("M-3 0C-12-26-12-62 0-67C12-62 12-26 3 0Z", inner);
  return stretch(1, length / 80, pelt(d, outside, lining));
}

/** A tail along a midline of [x, y, half width] points, with a round end. */
export function longTail(midline, colour, ...markings) {
  const [x, y, radius] = midline.at(-1);
  const d = ribbonPath(midline) + ovalPath(x, y, radius);
  const inside = (drawing) => clip(ribbonPath(midline), drawing) + clip(ovalPath(x, y, radius), drawing);
  return (
    line(d, edgeOf(colour), 3.2) +
    flat(ribbonPath(midline), colour) +
    flat(ovalPath(x, y, radius), colour) +
    inside(layers(...markings))
  );
}

export const collar = (colour, charm) =>
  shape("M-31-68Q0-54 31-68L33-60Q0-44-33-60Z", colour, { width: 1.3 }) + at(0, -47, charm);

export const bell = () =>
  oval(0, 0, 8, 8, "#ffd23f", { width: 1.3 }) +
  line("M-7-1H7M0 3V7", "#c9861c", 1.5) +
  flat(ovalPath(-3, -4, 2), WHITE);

export const neckerchief = (colour) =>
  shape("M-36-68Q0-54 36-68Q26-44 0-33Q-26-44-36-68Z", colour, { width: 1.3 }) +
  layers(
    ...[
      [-17, -55],
      [0, -53],
      [17, -55],
      [-7, -45],
      [7, -45],
    ].map((spot) => flat(ovalPath(...spot, 2.3), WHITE)),
  );
