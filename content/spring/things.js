// The blossom wand, the basket and the butterfly, each round its middle.
import { bezierPaths, picture, skeleton } from "#pack";
import { ball, blossom, bow, circle, clipped, contactShadow, darken, ellipse, flipped, gem, glow, GOLD } from "#kit";
import { INK, leaf, line, mirrored, path, pearl, PINK, radial, SKY, slab, sparkle, times } from "#kit";
import { tube, VIOLET } from "#kit";
import { FOLDER, SKELETONS, WHITE_BLOSSOM } from "./plan.js";

// The game sends its sparkles from four fifths of the way up the picture, where the blossom is.
const wand = [
  glow(0, -102, 68, "#fff3a6", 1),
  slab(0, 44, 18, 216, 9, tube(GOLD), { stroke: "#e09a2a", strokeWidth: 1.5 }),
  line(times(6, (index) => `M-9 ${index * 27 + 2}q10-2 18-14`).join(""), "#45b06c", 5),
  [leaf(6, 44, 32, 56), leaf(-6, 86, 28, -56)],
  pearl(0, 152, 14, PINK),
  mirrored(leaf(0, -52, 66, 72)),
  bow(0, -30, 84, VIOLET),
  blossom(0, -102, 56, WHITE_BLOSSOM, { rotate: 36 }),
  blossom(0, -102, 52, PINK),
  gem(0, -102, 20, GOLD),
  sparkle(58, -150, 14),
  sparkle(-62, -66, 10),
];
export const WAND = picture(`${FOLDER}/wand.png`, wand, { size: [160, 340] });

export const BASKET_SIZE = [290, 280];
const WICKER = ["#fbd79b", "#cf8b4c"];
const BOWL = "M-134 22Q0 72 134 22C132 80 112 118 84 124Q0 138-84 124C-112 118-132 80-134 22Z";

/** A twisted cane along a path. */
const cane = (data, width) => [
  line(data, darken(WICKER[1], 0.12), width + 3),
  line(data, WICKER[1], width),
  line(data, WICKER[0], width - 4, { strokeDasharray: "4 15" }),
];

function weave(row) {
  const stitch = (column) => {
    const x = (column - 4 + (row % 2) / 2) * 34;
    return slab(x, 60 + row * 17 - x ** 2 / 760, 33, 16, 8, WICKER);
  };
  return times(9, stitch);
}

const basketBack = [
  contactShadow(0, 124, 230),
  cane("M-124 22C-132-172 132-172 124 22", 16),
  ellipse(0, 22, 132, 32, ["#a8683f", "#d9a066"]),
  cane("M-132 22C-120-18 120-18 132 22", 13),
  ellipse(0, 30, 116, 26, ["#ffffff", "#ffc9e3"]),
  [
    leaf(-84, -86, 36, -130),
    leaf(-84, -86, 36, 30),
    blossom(-86, -84, 21, PINK),
    blossom(-106, -54, 14, WHITE_BLOSSOM),
  ],
];
const basketFront = [
  path(BOWL, darken(WICKER[1], 0.15)),
  clipped(path(BOWL), [
    times(6, weave),
    path(
      BOWL,
      radial(
        [
          [0.6, INK, 0],
          [1, INK, 0.3],
        ],
        { at: [0.42, 0.2], radius: 0.8 },
      ),
    ),
  ]),
  cane("M-132 22C-110 60 110 60 132 22", 16),
  bow(0, 62, 92, PINK),
];
export const BASKET_BACK = picture(`${FOLDER}/basketBack.png`, basketBack, { size: [290, 310] });
export const BASKET_FRONT = picture(`${FOLDER}/basketFront.png`, basketFront, { size: [290, 310] });

const EDGE = { stroke: "#fff", strokeWidth: 3 };
const wing = [
  path("M2 2C26-2 50 8 46 28C42 48 12 46 2 2Z", ball(VIOLET), EDGE),
  path("M2 0C8-40 44-58 58-42C70-24 48 8 2 0Z", ball(SKY), EDGE),
  [pearl(41, -28, 9, GOLD), circle(22, -13, 4, "#fff"), pearl(29, 22, 7, PINK)],
];
const body = [
  mirrored([line("M2-22Q6-38 14-42", INK, 2), circle(15, -43, 3.5, PINK)]),
  ellipse(0, 8, 6, 22, ball(GOLD)),
  circle(0, -17, 10, ball(GOLD)),
  mirrored(circle(4, -19, 1.8, INK)),
  line("M-3-14q3 3 6 0", INK, 1.3),
];
const beat = { scale: [1, [0.35, 1.04], 1] };

export default [
  skeleton(`${SKELETONS}/butterfly`, {
    bones: { left: {}, right: {}, body: {} },
    slots: { left: flipped(wing), right: wing, body },
    animations: { aniButterfly: { duration: 0.45, bones: { left: beat, right: beat } } },
  }),
  bezierPaths(`${FOLDER}/p006butterfly.plist`, [
    [
      [-280, 200],
      [380, 330],
      [900, 250],
      [1640, 560],
    ],
    [
      [1640, 300],
      [1020, 420],
      [420, 220],
      [-280, 480],
    ],
    [
      [260, -70],
      [400, 320],
      [1000, 360],
      [1120, 840],
    ],
  ]),
];
