// The animals' eyes and mouths, in every state.

import { WHITE, at, clip, dot, flat, layers, line, mirror, oval, ovalPath, shade, shape } from "../people/pen.js";
import { stretch, tint } from "../people/pen.js";

export const EYE = [28, -111];
export const MOUTH = [0, -86];

const LASH = "#4a2a4a";
const THROAT = "#b8375f";
const TONGUE = "#ff93a8";
const BEAK = "#ffa23e";

/** The right eye; for the left one `side` is -1, which keeps the glints on the side that the light comes from. */
function openEye(iris, side, { size = 1, open = 1, teary = false } = {}) {
  const eye = layers(
    flat(ovalPath(0, 0, 14.6, 16.4), WHITE, 0.85),
    oval(0, 0, 12.6, 14.6, ["#2a1a4a", shade(iris, 0.9), tint(iris, 0.15)], { edge: LASH, width: 1.6 }),
    flat(ovalPath(0, -1.5, 7.4, 9), "#2a1a4a"),
    flat("M-8 7Q0 12 8 7Q6 13 0 13Q-6 13-8 7Z", tint(iris, 0.6), 0.85),
    line("M-12-6C-9-18 9-18 12.5-7L17-10", LASH, 2.4),
    stretch(side, 1, dot(-4.5, -6.5, 4.8) + dot(5.4, 4, 2.3) + (teary ? dot(-6, 4, 1.6) + dot(5, -8, 1.7) : "")),
    teary && flat("M-12 10Q0 15 13 9Q14 18 0 18Q-12 18-12 10Z", "#bfeaff", 0.9),
  );
  return at(0, 10 * (1 - open), stretch(size, size * open, eye));
}

/** A closed eye that arches by `arch`: up in laughter, down in a blink. */
const closedEye = (arch) => line(`M-11 3Q0 ${3 + arch} 12 3L16 ${2 + arch / 8}`, LASH, 3.2);

export function eyes(iris) {
  const pair = (draw) => at(...EYE, draw(1)) + mirror(at(...EYE, draw(-1)));
  return {
    open: pair((side) => openEye(iris, side)),
    half: pair((side) => openEye(iris, side, { open: 0.5 })),
    shut: pair(() => closedEye(11)),
    happy: pair(() => closedEye(-17)),
    wide: pair((side) => openEye(iris, side, { size: 1.14 })),
    pleading: pair((side) => openEye(iris, side, { size: 1.06, teary: true }) + line("M-9-26Q1-25 10-19", LASH, 2)),
    cross: pair((side) => openEye(iris, side, { open: 0.72 }) + line("M-13-11L11-20", LASH, 3.4)),
    squeezed: pair(() => line("M10-7L-9 2L11 8", LASH, 3.2)),
  };
}

const opening = (d, tongueY) =>
  flat(d, THROAT) + clip(d, flat(ovalPath(0, tongueY, 8, 6), TONGUE)) + line(d, LASH, 1.4);

/** The mouth under a nose; `teeth` are a nibbler's. */
export function snout({ teeth = false } = {}) {
  const front = teeth ? shape("M-4.5-2H4.5V5Q0 7-4.5 5Z", [WHITE, WHITE], { edge: "#b79bb5", width: 0.9 }) : "";
  const lips = line("M0-6V-3M-12-3Q-6 5 0-3Q6 5 12-3", LASH, 1.9);
  const drawings = {
    smile: front + lips,
    grin: opening("M-10 0Q-5 2 0-3Q5 2 10 0Q9 15 0 15Q-9 15-10 0Z", 13) + front + lips,
    gape: opening("M-11-1Q0-6 11-1Q16 19 0 19Q-16 19-11-1Z", 17) + front + line("M0-6V-3", LASH, 1.9),
    chew: line("M0-6V0M-9 1Q-4 4 0 0Q4 4 9 1M-14-4Q-10 1-14 6M14-4Q10 1 14 6", LASH, 1.9),
    pout: line("M0-6V-1M-8 5Q0-5 8 5", LASH, 1.9),
  };
  return Object.fromEntries(Object.entries(drawings).map(([name, drawing]) => [name, at(...MOUTH, drawing)]));
}

export function beak() {
  const parted = (gap, width = 12) =>
    layers(
      shape(`M-10-95Q-9 ${gap - 83} 0 ${gap - 83}Q9 ${gap - 83} 10-95Z`, shade(BEAK, 0.2), { width: 1.2 }),
      gap > 3 && opening(`M-7-94Q-6 ${gap - 87} 0 ${gap - 87}Q6 ${gap - 87} 7-94Z`, gap - 86),
      shape(`M${-width}-96Q0-111 ${width}-96Q6-91 0-87Q-6-91 ${-width}-96Z`, tint(BEAK, 0.15), { width: 1.2 }),
      line("M-5-99Q-2-102 1-101", WHITE, 1.6, 0.8),
    );
  return { smile: parted(0), grin: parted(9), gape: parted(15), chew: parted(2, 14), pout: parted(-2, 10) };
}
