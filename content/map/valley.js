// The painting under the islands, from the far sky to the nearest leaves.

import * as kit from "#kit";
import { litAlong, litAt, skyAt, skyOfTheDay } from "./daylight.js";
import { bridge, fountain, lantern, toadstoolHouse, waterfall, windmill } from "./landmarks.js";
import { crystal } from "./places/island.js";
import { HEIGHT, MARGIN, SITES, WIDTH, WINDMILL } from "./plan.js";

const { CHERRY, FLOWER_TONES, GOLD, GRASS, INK, LEAF, ORANGE, PINK, RED, SKY, VIOLET, WOOD } = kit;
const { bush, castle, circle, clipped, cloud, curve, darken, ellipse, fade, fairyLights, fence, flowerBed } = kit;
const { flowerField, frond, glow, lighten, line, linear, mix, moon, motes, mushroom, path, pine, place } = kit;
const { polygon, rainbow, rect, rock, scatter, soft, sparkle, sun, times, trail, tree, treeLine } = kit;

const HORIZON = 400;
const [LEFT, RIGHT] = [-MARGIN - 20, WIDTH + MARGIN + 20];
const WHITE = ["#ffffff", "#ffe3f1"];
const NIGHTFALL = 2760;

/** Something that stands at one place, and so is left out of the pages that are far from it. */
const at = (x, drawing) => ({ x, drawing });
const put = (x, y, drawing, scale = 1) => at(x, place(x, y, drawing, { scale }));
/** `draw(x)` about every `step` points along the valley. */
const along = (step, draw) =>
  times(Math.ceil((RIGHT - LEFT) / step) + 1, (index) => at(LEFT + index * step, draw(LEFT + index * step)));

// The sky

function stars(x) {
  const darkness = Math.min(1, (x - 2550) / 600);
  const twinkle = (random, index) =>
    index % 6
      ? circle(0, 0, random.between(1, 2.3), "#fff", { opacity: darkness * random.between(0.5, 1) })
      : sparkle(0, 0, random.between(5, 12) * darkness, "#fff3c9");
  return darkness > 0 && scatter(x, Math.round(20 * darkness), [x, 0, 150, 320 * darkness], twinkle);
}

const CLOUDS = [
  [40, 250, 260],
  [250, 130, 170, 0.6],
  [590, 150, 220],
  [900, 200, 250],
  [1010, 60, 170, 0.6],
  [1170, 70, 190],
  [1600, 70, 230],
  [1800, 230, 220],
  [1900, 60, 160, 0.6],
  [2150, 90, 260],
  [2420, 210, 200],
  [2700, 150, 250],
  [2980, 70, 190, 0.5],
  [3120, 260, 220, 0.5],
  [3470, 190, 260, 0.45],
];

const heavens = () => [
  skyOfTheDay(HORIZON),
  along(150, stars),
  at(130, sun(110, 180, 44)),
  at(2560, sun(2560, 316, 62)),
  at(3250, moon(3250, 170, 66)),
  CLOUDS.map(([x, y, width, opacity]) =>
    at(
      x,
      cloud(x, y, width, {
        opacity,
        light: mix("#ffffff", skyAt(x, 3), x > 2300 ? 0.55 : 0),
        shade: mix(skyAt(x, 1), "#f3e0fb", 0.55),
      }),
    ),
  ),
  at(1350, rainbow(1350, 400, 340, 0.92)),
];

// The land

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
function slope(points, color, haze, depth) {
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

const wood = (left, right, y, tone, size = 20) =>
  at((left + right) / 2, treeLine(y, litAt((left + right) / 2, tone, 0.3), { left, right, size, seed: left }));

function pines(left, right, y, height) {
  const one = (random, _, [x]) =>
    pine(0, 0, height * random.between(0.7, 1.1), litAt(x, LEAF, 0.25), { bark: litAt(x, WOOD, 0.2) });
  return at((left + right) / 2, scatter(left, Math.ceil((right - left) / 30), [left, y, right - left, 22], one));
}

const distance = () => [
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

const LAKE = [
  [1010, 452],
  [1150, 412],
  [1350, 398],
  [1580, 412],
  [1770, 452],
  [1700, 510],
  [1350, 530],
  [1080, 500],
];
const RIVER = [
  [1620, 470, 260],
  [1650, 522, 190],
  [1672, 556, 124],
  [1650, 600, 116],
  [1660, 660, 136],
  [1700, 730, 190],
  [1660, 800, 250],
];
const WATER = linear(["#c9f3ff", "#6fcdf7", "#4ab0f0"], { from: [0, 400], to: [0, HEIGHT], absolute: true });
const SHORE = { stroke: "#f2fff0", strokeWidth: 7, strokeOpacity: 0.8 };

const ripples = (seed, count, box) =>
  scatter(seed, count, box, (random) => line(`M0 0h${random.between(12, 34)}m8 0h6`, "#fff", 2.5, { opacity: 0.7 }));

function lily(x, y, scale) {
  const bloom = place(-2, -6, kit.blossom(0, 0, 16, PINK, { petals: 8 }), { scale: [1, 0.72] });
  return place(x, y, [path("M0 0L26 5A28 11 0 1 1 27-3Z", GRASS), bloom], { scale });
}

const lake = () => [
  at(1350, [path(curve(LAKE, { closed: true }), WATER, SHORE), ripples("lake", 20, [1090, 432, 580, 50])]),
  put(1350, 404, waterfall()),
  at(1350, [rock(1196, 420, 60), rock(1246, 424, 38), rock(1500, 420, 64), rock(1452, 424, 34)]),
];

function river() {
  const bank = (side) => RIVER.map(([x, y, width]) => [x + (side * width) / 2, y]);
  const [left, right] = [bank(-1), bank(1)];
  return at(1660, [
    line(curve(left.slice(1)) + curve(right.slice(1)), SHORE.stroke, 8, { opacity: 0.8 }),
    path(`${curve(left)}L${curve(right.toReversed()).slice(1)}Z`, WATER),
    [ripples("river", 6, [1620, 520, 50, 90]), ripples("mouth", 6, [1630, 700, 90, 60])],
    [
      lily(1650, 728, 1),
      lily(1738, 752, 0.8),
      rock(1572, 724, 44),
      rock(1748, 556, 34),
      rock(1566, 534, 46),
      rock(1752, 512, 30),
    ],
  ]);
}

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

const middleGround = () => [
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

const nearGround = () => [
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
  [
    at(2250, fence(2130, 2370, 626, 42, litAt(2250, kit.SNOW))),
    bushAt(1800, 610, 96, PINK),
    bushAt(1530, 606, 80, WHITE),
  ],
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

const islandShadows = () =>
  Object.values(SITES).map(([x, y]) => at(x, ellipse(x, y + 132, 140, 22, soft(INK, y > HORIZON ? 0.45 : 0.2))));

function nearLeaves(x) {
  const leaves = litAt(x, darken(LEAF, 0.04));
  const tones = FLOWER_TONES.map((tone) => mix(tone[0], litAt(x, tone[0]), 0.4));
  return at(x, [
    frond(x - 110, 800, 120, -24, leaves),
    frond(x + 104, 800, 110, 14, leaves),
    flowerBed(x, 786, 220, { height: 84, leaves, tones }),
  ]);
}

const PAINTING = [
  heavens(),
  distance(),
  middleGround(),
  nearGround(),
  islandShadows(),
  [20, 300, 1040, 2250, 2790, 3560].map(nearLeaves),
  along(450, (x) => motes([x, 330, 450, 400], x > NIGHTFALL - 200 ? 16 : 4, "#fff6b8")),
].flat(Infinity);

/** No thing reaches further than this from its x. */
const REACH = 700;

/** The part of the painting that shows between two places. */
export const valley = (left, right) =>
  PAINTING.map((piece) =>
    typeof piece === "string" ? piece : piece.x > left - REACH && piece.x < right + REACH && piece.drawing,
  );
