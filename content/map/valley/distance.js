// The mountains, and the far hills with the castle and the windmill.

import { CHERRY, GRASS, INK, LEAF, ORANGE, PINK, SKY, VIOLET, WOOD, bush, castle, clipped, curve, fade } from "#kit";
import { glow, lighten, line, mix, path, pine, place, polygon, rect, scatter, times, treeLine } from "#kit";
import { litAlong, litAt, skyAt } from "../daylight.js";
import { windmill } from "../landmarks.js";
import { crystal } from "../places/island.js";
import { HEIGHT, WINDMILL } from "../plan.js";
import { HORIZON, LEFT, RIGHT, at, put } from "./pieces.js";

function peak([x, tall, half], haze) {
  const outline = path(
    polygon(
      [
        [-half, 40],
        [-half * 0.42, -tall * 0.52],
        [0, -tall * 1.08],
        [half * 0.4, -tall * 0.55],
        [half, 40],
      ],
      40,
    ),
  );
  const snowline = curve(times(11, (step) => [(step - 5) * 28, -tall * 0.7 + (step % 2 ? 9 : -7)]));
  const faces = [
    rect(-half, -tall * 1.1, 2 * half, tall * 1.1 + 40, litAt(x, "#a9a0f0", haze)),
    tall > 150 && path(`${snowline}V${-tall * 1.2}H-140Z`, mix("#ffffff", litAt(x, "#ffffff", haze), 0.6)),
    path(`M0 ${-tall * 1.1}Q24 ${-tall * 0.7} -6 ${-tall * 0.5}T40 40H${half}V${-tall}Z`, INK, { opacity: 0.13 }),
    rect(-half, -tall * 0.7, 2 * half, tall * 0.7 + 40, fade(skyAt(x, 3), 0, 0.85)),
  ];
  return put(x, HORIZON, clipped(outline, faces));
}

const FAR_PEAKS = [
  [180, 130, 240],
  [560, 200, 250],
  [1090, 190, 260],
  [1620, 200, 260],
  [2080, 170, 260],
  [2440, 110, 200],
  [2700, 120, 200],
  [3080, 200, 260],
  [3560, 220, 270],
];
const NEAR_PEAKS = [
  [-50, 170, 230],
  [400, 120, 220],
  [880, 170, 220],
  [1230, 130, 200],
  [1790, 130, 210],
  [2260, 150, 220],
  [2900, 160, 230],
  [3350, 160, 230],
];

/** The ground below a skyline through `[x, y]` points, darker towards the viewer. */
export function slope(points, color, haze, depth) {
  const skyline = curve(points);
  const ground = `${skyline}V${HEIGHT}H${LEFT}Z`;
  const top = Math.min(...points.map(([, y]) => y));
  return [
    path(ground, litAlong(color, haze)),
    path(ground, fade("#089a7c", 0, 0.4 - haze / 2, { from: [0, top], to: [0, top + depth], absolute: true })),
    place(0, 3, line(skyline, litAlong(lighten(color, 0.55), haze), 5, { opacity: 0.6 })),
  ];
}

const FAR_HILLS = [
  [LEFT, 400],
  [150, 384],
  [430, 410],
  [725, 372],
  [1000, 408],
  [1350, 396],
  [1700, 408],
  [1950, 366],
  [2230, 404],
  [2560, 388],
  [2850, 404],
  [3230, 378],
  [3480, 400],
  [RIGHT, 384],
];

const wood = (left, right, y, tone, size = 20) =>
  at((left + right) / 2, treeLine(y, litAt((left + right) / 2, tone, 0.3), { left, right, size, seed: left }));

export function pines(left, right, y, height) {
  const one = (random, _, [x]) =>
    pine(0, 0, height * random.between(0.7, 1.1), litAt(x, LEAF, 0.25), { bark: litAt(x, WOOD, 0.2) });
  return at((left + right) / 2, scatter(left, Math.ceil((right - left) / 30), [left, y, right - left, 22], one));
}

export const distance = () => [
  FAR_PEAKS.map((spot) => peak(spot, 0.42)),
  NEAR_PEAKS.map((spot) => peak(spot, 0.12)),
  slope(FAR_HILLS, "#9cf0bc", 0.2, 160),
  [
    wood(-90, 260, 402, CHERRY),
    wood(480, 620, 402, CHERRY),
    wood(840, 1190, 408, LEAF),
    wood(1520, 1860, 406, CHERRY),
    wood(2080, 2420, 406, ORANGE),
  ],
  [pines(2660, 3020, 408, 70), pines(3380, 3700, 404, 96)],
  at(725, [glow(725, 240, 220, "#fff", 0.7), castle(725, 384, 300, { haze: 0.04 })]),
  [590, 650, 800, 860].map((x, index) => at(x, bush(x, 394, 66, litAt(x, index % 3 ? GRASS : CHERRY, 0.2)))),
  [1904, 1998].map((x) => at(x, bush(x, 390, 50, litAt(x, GRASS, 0.2)))),
  put(...WINDMILL, windmill()),
  put(
    3090,
    412,
    [
      glow(0, -50, 150, "#b9f0ff", 0.6),
      crystal(-62, 4, 62, VIOLET, -30),
      crystal(64, 4, 70, SKY, 28),
      crystal(-28, 4, 104, SKY, -12),
      crystal(30, 4, 96, PINK, 14),
      crystal(0, 6, 138, VIOLET),
    ],
    0.55,
  ),
];
