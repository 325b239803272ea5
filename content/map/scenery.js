// What moves in the valley without being a place to play. It is small and pale, so that nobody takes it for one.

import { PINK, SKY, VIOLET, flower, mushroom, place } from "#kit";
import { WINDMILL_HUB, balloon, driftingStone, swan, windmillSails } from "./landmarks.js";
import { crystal } from "./places/island.js";
import { WINDMILL } from "./plan.js";
import { cycle, puppet, sway } from "./puppet.js";

const drifting = (name, art, motion, duration) => puppet(name, { [name]: { art, motion } }, { duration });

export const SIGHTS = [
  {
    name: "windmill",
    at: WINDMILL,
    figure: puppet(
      "windmill",
      { sails: { art: windmillSails(), at: WINDMILL_HUB, motion: { rotate: [0, 90, 180], ease: "linear" } } },
      { duration: 6 },
    ),
  },
  {
    name: "swan",
    at: [1676, 540],
    figure: drifting("swan", place(0, 0, swan(), { scale: 0.8 }), { x: [10, -10, 10], ...sway(2, 3) }, 9),
  },
  {
    name: "balloon",
    at: [2440, 196],
    figure: drifting(
      "balloon",
      place(0, 0, balloon(), { scale: 0.7 }),
      { move: cycle(1, [-24, 0], [0, -14], [24, 0], [0, -14]), ...sway(3, 2) },
      14,
    ),
  },
];

const crystals = (tone) => [crystal(-10, -2, 22, PINK, -20), crystal(4, -2, 34, tone, 6)];

export const STONE_KINDS = {
  flower: driftingStone([flower(-8, -2, 36, PINK), flower(10, -2, 26, VIOLET, { kind: "tulip" })]),
  crystal: driftingStone(crystals(SKY)),
  toadstool: driftingStone([mushroom(-5, -2, 28), mushroom(15, -1, 16, VIOLET)]),
};

/** Each is `[x, y, kind, scale]`. */
export const STONES = [
  [200, 210, "flower", 0.8],
  [590, 170, "crystal", 0.6],
  [862, 130, "toadstool", 0.6],
  [1470, 168, "flower", 0.6],
  [1860, 170, "crystal", 0.5],
  [2066, 130, "toadstool", 0.65],
  [2660, 220, "flower", 0.6],
  [3080, 190, "crystal", 0.8],
  [3390, 230, "toadstool", 0.65],
];
