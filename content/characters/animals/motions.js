// What animals do. A motion is a list of [seconds, pose], and a pose says how it differs from sitting at rest.

export const WHOLE_SPELL = 4;

export const REST = {
  rise: 0, // the whole figure leaves the ground
  roll: 0, // and leans as one, clockwise
  squash: 0, // it is wider and lower by this share
  lean: 0, // the body, clockwise
  tilt: 0, // the head, clockwise
  nod: 0, // the head sinks and the face looks down
  turn: 0, // the face looks right
  cheeks: 0, // the head is wider by this share
  right: 0, // the arms, in degrees away from the body
  left: 0,
  ears: 0, // they droop outwards
  wag: 0,
  step: 0, // the right foot is lifted, or the left one if negative
  puff: 0, // a cloud swells from 0 to 1 and thins from 1 to 2
  eyes: "open",
  mouth: "smile",
};

const arms = (degrees) => ({ right: degrees, left: degrees });
const LAUGHING = { eyes: "happy", mouth: "grin" };
const CROUCHING = { squash: 0.12, ears: 10, ...arms(10) };
const LEAPING = { rise: 30, squash: -0.06, ears: -6, wag: -12, ...arms(112), ...LAUGHING };

/** Leaves the rest, goes through `steps`, and is back after `seconds`. */
const gesture = (seconds, ...steps) => ({ poses: [[0, {}], ...steps, [seconds, {}]] });

/** Holds `pose` while going back and forth between `one` and `other`, `count` steps in all. */
const wobble = (start, step, count, pose, one, other) =>
  Array.from({ length: count }, (_, i) => [start + i * step, { ...pose, ...(i % 2 ? other : one) }]);

const munching = (start, count) =>
  wobble(
    start,
    0.16,
    count,
    { eyes: "happy", ...arms(-62) },
    { mouth: "chew", cheeks: 0.07, nod: 7, ears: 7, wag: 8 },
    { mouth: "smile", nod: 2, wag: -8 },
  );
const BITE = [
  [0.18, { eyes: "wide", mouth: "gape", nod: -4, squash: -0.04, ...arms(40) }],
  [0.38, { eyes: "shut", mouth: "gape", nod: 16, squash: 0.07, ears: 12, ...arms(-30) }],
];

/** A shiver, a leap in a cloud, and a landing with less of the spell. */
const shedding = (start, from, to) => [
  ...wobble(start, 0.08, 5, { ...CROUCHING, eyes: "squeezed", mouth: "chew", spell: from }, { roll: 4 }, { roll: -4 }),
  [start + 0.55, { ...LEAPING, eyes: "wide", puff: 1, spell: (from + to) / 2 }],
  [start + 0.85, { ...LEAPING, rise: 22, puff: 2, spell: to }],
  [start + 1.05, { ...CROUCHING, ...LAUGHING, puff: 2, spell: to }],
  [start + 1.25, { puff: 2, spell: to }],
];

export const IDLE = {
  ...gesture(
    3.2,
    [0.8, { squash: -0.022, tilt: 2.5, wag: 9, ears: -2, ...arms(5) }],
    [1.6, { squash: 0.01, wag: -5, ears: 3 }],
    [2.4, { squash: -0.022, tilt: -2.5, wag: 9, ears: -2, ...arms(5) }],
  ),
  blinks: [1.9],
};

export const HAPPY = gesture(
  1.3,
  [0.15, { ...CROUCHING, ...LAUGHING }],
  [0.38, { ...LEAPING, roll: 6 }],
  [0.6, { ...CROUCHING, ...LAUGHING, wag: 14 }],
  [0.83, { ...LEAPING, roll: -6 }],
  [1.05, { ...CROUCHING, ...LAUGHING, wag: 14 }],
);

/** Giggles and waves. */
export const TICKLED = gesture(
  1.4,
  [0.12, { squash: 0.1, eyes: "wide", mouth: "gape", ears: -8 }],
  ...wobble(
    0.32,
    0.2,
    5,
    { ...LAUGHING, left: -40 },
    { tilt: -9, lean: -4, right: 122, wag: 14, ears: 8 },
    { tilt: -3, lean: 2, right: 72, wag: -10 },
  ),
);

export const EAT = gesture(1.8, ...BITE, ...munching(0.56, 6), [1.58, { ...LAUGHING, squash: -0.04, ...arms(30) }]);

/** Rubs its tummy and begs. */
export const HUNGRY = gesture(
  2,
  ...wobble(
    0.3,
    0.28,
    6,
    { eyes: "pleading", mouth: "pout", ears: 22, tilt: 7, nod: 3, wag: 16 },
    { right: -58, left: -28, squash: 0.03 },
    { right: -28, left: -58, tilt: 4 },
  ),
);

/** Stamps its feet. */
export const CROSS = gesture(
  1.5,
  ...wobble(
    0.2,
    0.18,
    7,
    { eyes: "cross", mouth: "pout", cheeks: 0.06, ears: 14 },
    { step: 12, roll: -4, turn: -5, right: 60, left: 20, wag: -14 },
    { step: -12, roll: 4, turn: 5, right: 20, left: 60, wag: 10 },
  ),
);

const STRIDE = { squash: 0.04, ears: 6, mouth: "grin" };
export const WALK = {
  poses: [
    [0, STRIDE],
    [0.15, { rise: 7, roll: -5, tilt: 3, step: 10, right: -14, left: 40, wag: -10, mouth: "grin" }],
    [0.3, STRIDE],
    [0.45, { rise: 7, roll: 5, tilt: -3, step: -10, right: 40, left: -14, wag: 10, mouth: "grin" }],
    [0.6, STRIDE],
  ],
};

/** Sheds the topmost of `layers` layers of the spell. */
export const shed = (layers) => ({ poses: [[0, { spell: layers }], ...shedding(0.12, layers, layers - 1)] });

/** Eats, and is rid of the whole spell. */
export const EAT_THE_CURE = { poses: [[0, {}], ...BITE, ...munching(0.56, 4), ...shedding(1.2, WHOLE_SPELL, 0)] };

/** The motion of one who is out of sorts. */
export const sulky = (motion) => ({
  ...motion,
  poses: motion.poses.map(([time, pose]) => [time, { mouth: "pout", ...pose }]),
});
