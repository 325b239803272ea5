// The fields, the road, and all that stands along it.

import { CHERRY, FLOWER_TONES, GOLD, GRASS, LEAF, ORANGE, PINK, RED, SKY, SNOW, VIOLET, WOOD, bush, curve } from "#kit";
import { darken, ellipse, fairyLights, fence, flowerBed, flowerField, frond, lighten, line, linear, mix } from "#kit";
import { mushroom, path, place, times, trail, tree } from "#kit";
import { litAlong, litAt } from "../daylight.js";
import { bridge, fountain, lantern, toadstoolHouse } from "../landmarks.js";
import { pines, slope } from "./distance.js";
import { LEFT, NIGHTFALL, RIGHT, WHITE, along, at, put } from "./pieces.js";
import { lake, river } from "./water.js";

const MIDDLE_HILLS = [
  [LEFT, 440],
  [200, 462],
  [480, 444],
  [760, 468],
  [1000, 484],
  [1350, 500],
  [1700, 492],
  [1950, 456],
  [2250, 438],
  [2560, 466],
  [2880, 448],
  [3200, 468],
  [RIGHT, 440],
];
const NEAR_HILLS = [
  [LEFT, 540],
  [180, 520],
  [520, 552],
  [820, 540],
  [1080, 528],
  [1400, 560],
  [1700, 572],
  [2000, 556],
  [2260, 590],
  [2560, 548],
  [2880, 530],
  [3250, 556],
  [RIGHT, 524],
];

/** Rows of tulips that fan out down the hillside. */
function tulipFields() {
  const tones = [PINK, GOLD, RED, WHITE, VIOLET, ORANGE, PINK, GOLD, RED];
  const row = (tone, index) =>
    times(11, (step) => {
      const near = step / 10;
      const [x, y] = [
        2250 + (index - 4) * (32 + 34 * near) + 26 * Math.sin(near * 3),
        456 + 128 * near ** 1.25 + (index - 4) ** 2 * 1.1,
      ];
      const size = 7 + 9 * near;
      return [
        ellipse(x, y + size * 0.5, size * 1.5, size * 0.8, litAt(x, LEAF[1], 0.1)),
        [-0.85, 0.85, 0].map((side) =>
          place(x + side * size, y + (side ? 0 : 3), path("M-6-9L-2-5L0-10L2-5L6-9Q8 4 0 4T-6-9Z", linear(tone)), {
            scale: size / 13,
          }),
        ),
      ];
    });
  return at(2250, tones.map(row));
}

const treeAt = (x, y, height, tone, options) =>
  at(x, tree(x, y, height, litAt(x, tone, y < 520 ? 0.12 : 0), { bark: litAt(x, WOOD), ...options }));
const bushAt = (x, y, width, blossoms) => at(x, bush(x, y, width, litAt(x, GRASS), { blossoms }));

export const middleGround = () => [
  slope(MIDDLE_HILLS, "#b9f58c", 0.06, 200),
  lake(),
  tulipFields(),
  [treeAt(196, 486, 90, GRASS), treeAt(890, 486, 96, CHERRY), treeAt(946, 504, 70, GRASS)],
  [treeAt(1830, 486, 84, GRASS, { fruit: RED }), treeAt(2680, 490, 110, ORANGE), treeAt(2750, 500, 84, CHERRY)],
  [pines(2940, 3030, 492, 100), pines(3360, 3560, 484, 140)],
];

const ROAD = [
  [LEFT, 690],
  [180, 660],
  [420, 610],
  [725, 690],
  [1040, 672],
  [1350, 700],
  [1540, 660],
  [1780, 660],
  [1980, 700],
  [2250, 664],
  [2530, 700],
  [2870, 672],
  [3230, 704],
  [3480, 660],
  [RIGHT, 640],
];

const CASTLE_LANE = [
  [725, 386, 36],
  [690, 408, 50],
  [590, 440, 62],
  [548, 490, 62],
  [470, 550, 76],
  [440, 612, 84],
];

const road = () => [
  at(600, trail(CASTLE_LANE, ["#fffdf5", "#fbe3b8"])),
  line(curve(ROAD), litAlong("#e3f7b0"), 62, { opacity: 0.6 }),
  line(curve(ROAD), litAlong("#f2d09c"), 50),
  place(0, 2, line(curve(ROAD), litAlong("#fff6d0", 0.1), 42)),
  line(curve(ROAD), litAlong("#ffb3d1"), 9, { strokeDasharray: "1 30" }),
];

const meadowFlowers = (x) =>
  flowerField([x, 585, 300, 180], 30, {
    seed: x,
    grass: litAt(x, LEAF),
    tones: FLOWER_TONES.map((tone) => lighten(litAt(x, tone), x > NIGHTFALL ? 0.3 : 0)),
  });

const nightHouse = (x, y, cap, scale) =>
  put(x, y, toadstoolHouse(cap, { walls: ["#e9defc", "#b3a3e6"], lamp: true }), scale);
const glowcap = (x, y, height, tone) => at(x, mushroom(x, y, height, tone, { glowing: true }));

export const nearGround = () => [
  slope(NEAR_HILLS, "#b4ec80", 0, 270),
  along(300, meadowFlowers),
  road(),
  river(),
  put(1660, 664, bridge()),
  [bushAt(1540, 710, 70, PINK), bushAt(1780, 710, 70, WHITE)],
  [treeAt(10, 600, 380, CHERRY, { blossoms: WHITE }), bushAt(130, 600, 130, PINK), put(500, 730, fountain(), 0.72)],
  [
    at(1040, fence(950, 1130, 614, 30)),
    put(1040, 628, toadstoolHouse(lighten(RED, 0.15)), 0.6),
    bushAt(960, 634, 62, WHITE),
    bushAt(1120, 636, 58, GOLD),
  ],
  [at(2250, fence(2130, 2370, 626, 42, litAt(2250, SNOW))), bushAt(1800, 610, 96, PINK), bushAt(1530, 606, 80, WHITE)],
  [nightHouse(2945, 600, SKY, 0.42), nightHouse(2850, 628, VIOLET, 0.6)],
  [2740, 3010, 3420].map((x) => put(x, 644, lantern(litAt(x, darken(WOOD[1]))), 0.8)),
  treeAt(3570, 620, 470, ["#b9f5ff", "#3f9ab8"], { blossoms: ["#fffbd0", "#ffe27a"] }),
  at(3570, [fairyLights([3420, 370], [3580, 392], 30), fairyLights([3580, 392], [3720, 360], 30)]),
  [
    glowcap(3490, 632, 46, PINK),
    glowcap(3520, 640, 28, SKY),
    glowcap(2900, 740, 44, SKY),
    glowcap(2936, 748, 28, PINK),
    glowcap(3440, 748, 52, VIOLET),
  ],
];

export function nearLeaves(x) {
  const leaves = litAt(x, darken(LEAF, 0.04));
  const tones = FLOWER_TONES.map((tone) => mix(tone[0], litAt(x, tone[0]), 0.4));
  return at(x, [
    frond(x - 110, 800, 120, -24, leaves),
    frond(x + 104, 800, 110, 14, leaves),
    flowerBed(x, 786, 220, { height: 84, leaves, tones }),
  ]);
}
