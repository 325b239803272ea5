// The head and its expressions. A face is { skin, iris, lips, brows } and, optionally, `boyish` and `eyeShadow`.

import { WHITE, at, both, clip, dot, flat, glow, layers, line, mirror, mix, oval, ovalPath, shade } from "./pen.js";
import { shape, stretch, tint } from "./pen.js";

export const HEAD =
  "M0-680C58-680 94-645 94-590C94-560 93-541 77-522C60-502 28-494 0-494C-28-494-60-502-77-522" +
  "C-93-541-94-560-94-590C-94-645-58-680 0-680Z";
export const EYE = [42, -566];
export const MOUTH_Y = -521;

const LASH = "#4a2a4a";
const EYE_WHITE = "M-22 6C-24-14-12-26 2-26C16-26 25-13 24 3C23 16 14 23 1 23C-11 23-20 17-22 6Z";
const THROAT = "#b8375f";

/** The darker tone that edges and shades skin. */
export const skinShadow = (skin, t = 0.3) => mix(skin, shade(mix(skin, "#d9603f", 0.6), 0.35), t);

export function head({ skin, boyish }) {
  const edge = skinShadow(skin, 0.6);
  return layers(
    both(oval(94, -560, 12, 16, [skin, skin], { edge }) + line("M97-568Q103-562 98-553", edge, 2, 0.7)),
    shape(HEAD, [tint(skin, 0.25), tint(skin, 0.2), skin], { edge }),
    clip(HEAD, both(glow(61, -531, 27, 19, "#ff7d96", boyish ? 0.3 : 0.55))),
    both(dot(66, -535, 2.2, WHITE, 0.7)),
  );
}

export const nose = ({ skin }) => line("M-4-540Q0-536 4-540", skinShadow(skin, 0.7), 2.4);

function lashes({ boyish }) {
  if (boyish) return flat("M-24 2C-26-18-12-29 2-29C16-29 27-19 27-2C22-17 14-23 2-23C-11-23-21-14-24 2Z", LASH);
  return layers(
    flat("M-24 3C-26-18-12-30 2-30C13-30 21-24 26-16Q31-14 37-18Q34-6 25-1C22-16 14-23 2-23C-11-23-21-14-24 3Z", LASH),
    flat("M19-23Q26-22 31-28Q30-18 23-16ZM11-28Q18-28 21-34Q22-25 16-23Z", LASH),
  );
}

/** The right eye; for the left one `side` is -1, which keeps the glints on the side that the light comes from. */
function openEye(face, side, { gaze = 0, open = 1, starry = false } = {}) {
  const { iris } = face;
  const ball = layers(
    oval(0, 0, 18, 22, [shade(shade(iris, 1), 1), shade(iris, 0.4), tint(iris, 0.25)], { edge: shade(iris, 1.3) }),
    flat(ovalPath(0, -2, 9, 12), "#2a1a4a"),
    flat("M-12 10Q0 17 12 10Q9 19 0 19Q-9 19-12 10Z", tint(iris, 0.65), 0.85),
    stretch(side, 1, dot(-7, -10, 6.6) + dot(8, 6, 3) + (starry ? dot(-9, 5, 2.2) + dot(7, -12, 2.4) : "")),
  );
  const eye = layers(
    face.eyeShadow && glow(5, -22, 28, 17, face.eyeShadow, 0.8),
    flat(EYE_WHITE, WHITE),
    clip(EYE_WHITE, line("M-24 2C-24-30 26-34 26 0", "#d9d0f2", 11) + at(-1.5, gaze, ball)),
    line("M8 23Q18 21 22 12", LASH, 1.5, 0.45),
    lashes(face),
  );
  return at(0, 20 * (1 - open), stretch(1, open, eye));
}

/** A closed eye that arches by `arch`: up in laughter, down in a blink. */
function closedEye(face, arch) {
  const lid = flat(`M-22 6Q1 ${6 + arch - 5} 25 4Q1 ${6 + arch + 6}-22 6Z`, LASH);
  return layers(
    lid,
    line(`M-22 6Q1 ${6 + arch} 25 4`, LASH, 2.6),
    !face.boyish && line(`M24 4L32 ${1 + arch / 10}M19 ${5 + arch / 5}L27 ${5 + arch / 2.6}`, LASH, 2.6),
  );
}

function brow({ brows, boyish }, lift, tilt) {
  const d = boyish ? "M-17 1Q0-9 19 0Q0-1-17 4Z" : "M-15 2Q1-8 18 2Q1-3-15 2Z";
  return at(2, -41 - lift, flat(d, brows) + line(d, brows, 1.6), tilt);
}

/** Every state of the eyes and brows, by name. */
export function eyes(face) {
  const pair = (draw, lift = 0, tilt = 0) => {
    const one = (side) => at(...EYE, draw(side) + brow(face, lift, tilt + (face.browTilt ?? 0)));
    return one(1) + mirror(one(-1));
  };
  const looking = (options) => (side) => openEye(face, side, options);
  return {
    open: pair(looking()),
    half: pair(looking({ open: 0.55 }), -1),
    shut: pair(() => closedEye(face, 18), -2),
    happy: pair(() => closedEye(face, -24), 2),
    wink: pair((side) => (side > 0 ? closedEye(face, -22) : openEye(face, side)), 1),
    wide: pair(looking({ open: 1.08, starry: true }), 6),
    up: pair(looking({ gaze: -6 }), 4),
    down: pair(looking({ gaze: 7, open: 0.82 }), -1),
    sad: pair(looking({ gaze: 3, open: 0.88, starry: true }), -1, 18),
  };
}

/** Every state of the mouth, by name. */
export function mouths({ lips }) {
  const opening = (d, tongue, teeth = true) =>
    layers(
      flat(d, THROAT),
      clip(d, flat(ovalPath(0, tongue, 10, 7), "#ff93a8") + (teeth ? flat(ovalPath(0, -4, 14, 5), WHITE) : "")),
      line(d, lips, 2),
    );
  const drawings = {
    smile: flat("M-9 3Q0 6 9 3Q6 10 0 10Q-6 10-9 3Z", lips, 0.45) + line("M-14-2Q0 11 14-2", shade(lips, 0.3), 3),
    grin: opening("M-17-4Q0 0 17-4Q14 15 0 15Q-14 15-17-4Z", 14),
    ah: opening("M-12-3Q0-2 12-3Q11 13 0 13Q-11 13-12-3Z", 13),
    ee: opening("M-14-2Q0 1 14-2Q9 8 0 8Q-9 8-14-2Z", 12),
    oh: opening(ovalPath(0, 4, 8, 10), 13, false),
    chew: line("M-10 2Q-5 6 0 3Q5 6 10 2M-14-3Q-17 2-14 7M14-3Q17 2 14 7", shade(lips, 0.3), 2.6),
    sad: line("M-10 7Q0-2 10 7", shade(lips, 0.3), 3),
  };
  return Object.fromEntries(Object.entries(drawings).map(([name, drawing]) => [name, at(0, MOUTH_Y, drawing)]));
}
