// What people do. A motion is a list of [seconds, pose], and a pose says how it differs from standing at rest.

/** Arms are [upper arm, forearm] in degrees from hanging straight down, positive away from the body. */
export const REST = {
  rise: 0, // the whole figure leaves the ground
  roll: 0, // and leans as one, anticlockwise
  dip: 0, // the knees bend
  lean: 0, // the upper body, anticlockwise
  breath: 0,
  tilt: 0, // the head, anticlockwise
  nod: 0, // the face looks down
  turn: 0, // the face looks right
  right: [22, 30],
  left: [22, 30],
  stride: 0, // the feet part
  flare: 0, // the skirt widens by this share
  swing: 0, // the bag
  wand: 0, // its size
  eyes: "open",
  mouth: "smile",
};

const arms = (upper, fore) => ({ right: [upper, fore], left: [upper, fore] });
const CLASPED = arms(8, -140);
const HANDS_TO_CHEEKS = arms(62, -158);
const HANDS_ON_HIPS = arms(48, -42);
const ARMS_WIDE = arms(58, 92);
const HANDS_MEET = arms(5, -36.2);
/** The bag hangs in front of the skirt, so that it is never hidden behind a neighbour at the show. */
const CARRYING = { right: [16, -20] };
const LAUGHING = { eyes: "happy", mouth: "grin" };

/** Leaves a pose, goes through `steps`, and is back in it after `seconds`. */
const from = (pose, seconds, steps) => [
  [0, pose],
  ...steps.map(([time, step]) => [time, { ...pose, ...step }]),
  [seconds, pose],
];
const gesture = (seconds, ...steps) => ({ poses: from({}, seconds, steps) });
const withBag = (seconds, ...steps) => ({ poses: from(CARRYING, seconds, steps), bag: true });

/** Holds `pose` while going back and forth between `one` and `other`, `count` steps in all. */
const wobble = (start, step, count, pose, one, other) =>
  Array.from({ length: count }, (_, i) => [start + i * step, { ...pose, ...(i % 2 ? other : one) }]);

const breathing = (pose) => [
  [1, { breath: 1, tilt: 1.6, lean: 0.5, flare: 0.012, swing: 3, ...pose }],
  [2, {}],
  [3, { breath: 1, tilt: -1.6, lean: -0.5, flare: 0.012, swing: -3, ...pose }],
];

const FLYING = { rise: 34, roll: -3, ...arms(52, 72), stride: -1.5, tilt: 3, mouth: "grin" };

export const MOTIONS = {
  aniIdle: { ...gesture(4, ...breathing(arms(24, 35))), blinks: [2.5] },
  aniSmile: gesture(
    1.9,
    ...wobble(0.4, 0.36, 4, { ...CLASPED, ...LAUGHING }, { tilt: 8, lean: 2.5 }, { tilt: -6, lean: -2, dip: 5 }),
  ),
  aniNod: gesture(
    1.5,
    ...wobble(0.28, 0.26, 4, HANDS_MEET, { nod: 9, dip: 4, eyes: "happy" }, { nod: -2, ...LAUGHING }),
  ),
  aniShake: gesture(
    1.8,
    ...wobble(
      0.3,
      0.28,
      5,
      { ...arms(14, -128), eyes: "sad", mouth: "sad" },
      { turn: 9, tilt: -3 },
      { turn: -9, tilt: 3 },
    ),
  ),
  aniSad: gesture(
    2.4,
    ...wobble(
      0.5,
      0.45,
      4,
      { ...HANDS_MEET, nod: 7, eyes: "sad", mouth: "sad" },
      { tilt: 6, dip: 6 },
      { tilt: 4, dip: 2, breath: 1 },
    ),
  ),
  aniSalute: gesture(
    2,
    [0.4, { ...arms(34, 48), breath: 1, mouth: "grin" }],
    ...wobble(
      0.9,
      0.4,
      2,
      { ...arms(42, 66), flare: 0.09, stride: -3, nod: 7, eyes: "shut" },
      { dip: 30, tilt: 7 },
      { dip: 28, tilt: 9 },
    ),
  ),
  aniWow: gesture(
    1.8,
    [0.18, { dip: 12, eyes: "shut" }],
    [0.45, { ...arms(30, -120), rise: 22, flare: 0.05, eyes: "wide", mouth: "oh" }],
    ...wobble(0.7, 0.32, 3, { ...HANDS_TO_CHEEKS, eyes: "wide", mouth: "grin" }, { tilt: 4, dip: 5 }, { tilt: -4 }),
  ),
  aniHair: gesture(
    2.2,
    ...wobble(
      0.55,
      0.28,
      4,
      { left: HANDS_ON_HIPS.left, lean: 2.5, eyes: "shut" },
      { right: [104, 186], tilt: 7 },
      { right: [94, 164], tilt: 10 },
    ),
    [1.7, { left: HANDS_ON_HIPS.left, right: [66, 118], tilt: -5, eyes: "wink", mouth: "grin" }],
  ),
  aniLookup: gesture(
    2,
    ...wobble(
      0.45,
      0.5,
      3,
      { right: [56, -138], nod: -8, breath: 1, eyes: "up", mouth: "oh" },
      { tilt: 6, turn: -4 },
      { tilt: -5, turn: 4, mouth: "grin" },
    ),
  ),
  aniLookdown: gesture(
    2.1,
    ...wobble(
      0.45,
      0.55,
      3,
      { ...arms(38, 62), nod: 9, flare: 0.05, eyes: "down" },
      { tilt: 6, lean: 3, turn: -5, stride: 3 },
      { tilt: -6, lean: -3, turn: 5, mouth: "grin" },
    ),
  ),
  aniWand: gesture(
    2.4,
    [0.3, { right: [40, 100], wand: 1, mouth: "grin" }],
    ...wobble(
      0.6,
      0.26,
      4,
      { left: [40, 70], wand: 1, mouth: "grin", turn: 4 },
      { right: [98, 150], lean: 3, tilt: 4, eyes: "up" },
      { right: [74, 108], lean: 1, eyes: "up" },
    ),
    [1.7, { left: [50, 84], right: [108, 146], wand: 1.15, rise: 14, lean: 4, tilt: 6, flare: 0.05, ...LAUGHING }],
    [2.1, { right: [40, 90], wand: 1, ...LAUGHING }],
  ),
  aniClick: gesture(
    1.9,
    ...wobble(
      0.4,
      0.22,
      6,
      { lean: 2.5, tilt: 6, eyes: "wink", mouth: "grin" },
      { right: [82, 166] },
      { right: [76, 124] },
    ),
  ),
  aniEat: gesture(
    1.9,
    [0.3, { ...arms(14, -152), nod: -2, eyes: "wide", mouth: "ah" }],
    ...wobble(
      0.5,
      0.16,
      6,
      { ...arms(14, -152), eyes: "happy" },
      { nod: 3, mouth: "chew" },
      { nod: 0, mouth: "smile" },
    ),
    [1.55, { ...HANDS_TO_CHEEKS, ...LAUGHING, tilt: 7 }],
  ),
  aniFly: {
    poses: from(FLYING, 1.6, [[0.8, { rise: 58, roll: 3, ...arms(62, 96), stride: 1.5, tilt: -3, flare: 0.05 }]]),
    flaps: 4,
    blinks: [1.1],
  },
  aniFly01: {
    poses: [
      [0, FLYING],
      [0.35, { ...ARMS_WIDE, flare: 0.08, ...LAUGHING }],
      [0.55, { ...arms(40, 60), dip: 20, flare: 0.06, ...LAUGHING }],
      [0.9, {}],
    ],
    flaps: 2,
  },
  aniBagidle: { ...withBag(4, ...breathing({ right: [18, -14] })), blinks: [2.5] },
  aniBagclick1: withBag(
    2,
    ...wobble(
      0.4,
      0.38,
      4,
      { left: HANDS_ON_HIPS.left, ...LAUGHING },
      { right: [30, 10], swing: 18, lean: 3, tilt: 6 },
      { right: [20, -20], swing: -16, lean: -3, tilt: -5 },
    ),
  ),
  aniBagclick2: withBag(
    2.2,
    ...wobble(
      0.5,
      0.4,
      3,
      { left: [14, -140], turn: 6, lean: 3, eyes: "wide", mouth: "grin" },
      { right: [60, 170], swing: 7, tilt: -5 },
      { right: [56, 176], swing: -7, tilt: -3 },
    ),
    [1.7, { right: [20, 20], left: HANDS_ON_HIPS.left, tilt: 6, eyes: "wink", mouth: "grin" }],
  ),
  // The bag passes to the left hand and back at the two moments when the hands meet.
  aniBagclick3: {
    ...withBag(
      2.8,
      [0.5, { ...HANDS_MEET, nod: 6, eyes: "down" }],
      ...wobble(
        1.1,
        0.45,
        2,
        { right: HANDS_ON_HIPS.right, lean: -3, tilt: -6, ...LAUGHING },
        { left: [30, 10], swing: -10 },
        { left: [24, -6], swing: 8 },
      ),
      [2.2, { ...HANDS_MEET, nod: 6, eyes: "down" }],
    ),
    bagInLeftHand: [0.5, 2.2],
  },
};

/** Princes bow where princesses curtsy. */
export const PRINCE_MOTIONS = {
  ...MOTIONS,
  aniSalute: gesture(
    2,
    ...wobble(
      0.6,
      0.6,
      2,
      { right: [20, -112], left: [44, 70], nod: 10, eyes: "shut" },
      { dip: 14, lean: 4, tilt: 6 },
      { dip: 17, lean: 5, tilt: 8 },
    ),
  ),
  aniSmile: gesture(
    1.9,
    ...wobble(
      0.4,
      0.26,
      5,
      { ...HANDS_ON_HIPS, ...LAUGHING },
      { nod: -5, breath: 1, tilt: 4 },
      { nod: -1, dip: 4, tilt: 2 },
    ),
  ),
};

/** The mouth's shapes through one loop of talking, evenly spaced. It starts and ends closed. */
export const SYLLABLES = ["smile", "ah", "ee", "oh", "ee", "smile"];

const SCHEMING = { left: HANDS_ON_HIPS.left, right: [44, 112], wand: 1 };

/** The witch talks with her whole body, since nothing else plays beneath her talking. */
export const WITCH_MOTIONS = {
  aniIdle: { poses: from(SCHEMING, 4, breathing({ right: [48, 122] })), blinks: [2.5] },
  aniTalk: {
    poses: from(SCHEMING, 2.4, [
      ...wobble(0.3, 0.3, 4, {}, { right: [84, 146], lean: 3, tilt: 5 }, { right: [66, 112], tilt: -3 }),
      ...wobble(
        1.5,
        0.16,
        5,
        { right: [92, 140], eyes: "happy" },
        { nod: -7, breath: 1.5, tilt: 5 },
        { nod: -2, dip: 6, tilt: 4 },
      ),
    ]),
    talking: true,
  },
};
