// The places where there is something to eat: the animals' picnic, the tea party and the bakery.

import { BLUSH, CREAM, GOLD, LILAC, ORANGE, PINK, RED, SKY, VIOLET, WOOD, archPath, ball, circle } from "#kit";
import { clipped, contactShadow, darken, ellipse, garland, glow, heart, line, linear, mirrored, path } from "#kit";
import { pearl, place, prop, scallops, shine, slab, sparkle, times, tube } from "#kit";
import { eased } from "#pack";
import { amara, mirel } from "../../characters/people/looks.js";
import { partsOf, standing } from "../../characters/people/rig.js";
import { cycle, hop, sway } from "../puppet.js";
import { bunny, kitten, portrait, seated } from "./critters.js";
import { island, twinkle } from "./island.js";

const CELL = 50;
const cell = (column, row) => [(column - 1) * CELL, -166 + row * CELL];
const food = (name, column, row) => prop(name, ...cell(column, row), 44);

const foodBoard = [
  mirrored(slab(52, -24, 13, 52, 4, tube(WOOD))),
  slab(0, -116, 178, 178, 24, linear(ORANGE), { stroke: "#fff", strokeWidth: 4 }),
  slab(0, -116, 158, 158, 16, CREAM[0]),
  times(9, (index) => index % 2 === 0 && slab(...cell(index % 3, Math.floor(index / 3)), 48, 48, 11, "#ffe6b8")),
  [food("grapes", 0, 0), food("carrot", 2, 0), food("carrot", 0, 2), food("grapes", 1, 2), food("green-apple", 2, 2)],
];

/** The swap makes a row of three, which jumps for joy, and then all goes back. */
const swapped = (by) => ({ 0: 0, 0.6: 0, 1.1: by, 3.3: by, 3.8: 0 });
const MATCHED = { 0: 1, 1.2: 1, 1.45: 1.35, 1.7: 1, 1.95: 1.35, 2.2: 1 };
const berry = (column, row, motion) => ({
  art: food("strawberry", column, row),
  at: cell(column, row),
  motion: { scale: MATCHED, ...motion },
});

export const feeding = {
  name: "004eliminate",
  sky: ["#ffffff", "#e6f9c9", "#a0e07a"],
  words: ["Feed the Pets", "喂小动物"],
  tone: ["#ffb866", "#f77f35"],
  emblem: [portrait(kitten), [-32, 0, 32].map((x) => prop("strawberry", x, -34, 38))],
  parts: {
    island: [island(["#fff6c2", "#ffc65c"]), contactShadow(0, 4, 170), foodBoard],
    match: {
      art: slab(0, -116, 154, 50, 24, "#ffe566", { stroke: "#fff", strokeWidth: 3 }),
      look: { alpha: { 0: 0, 1: 0, 1.2: 1, 2.8: 1, 3.2: 0 } },
    },
    apple: { art: food("green-apple", 1, 1), motion: { y: swapped(-CELL) } },
    leftBerry: berry(0, 1),
    rightBerry: berry(2, 1),
    movedBerry: berry(1, 0, { y: swapped(CELL) }),
    ...seated("bunny", bunny, -108, 18, { scale: 0.88, motion: { y: hop(1.4, 18) } }),
    ...seated("kitten", kitten, 108, 18, { scale: 0.88, blinkAt: 2.6, motion: { y: hop(1.8, 18) } }),
    bowl: [
      [prop("carrot", -12, -2, 36), prop("strawberry", 13, 0, 28)],
      path("M-32 6H32Q32 30 14 30H-14Q-32 30-32 6Z", tube(SKY), { stroke: "#fff", strokeWidth: 2 }),
      heart(0, 18, 8, BLUSH),
    ],
    twinkle: twinkle(80, -196, 22, 1.3, "#fff3a6"),
  },
};

const camera = [
  slab(-20, -36, 34, 16, 6, darken(PINK, 0.05)),
  slab(26, -34, 16, 10, 3, GOLD),
  slab(0, 0, 100, 66, 16, linear(PINK), { stroke: "#fff", strokeWidth: 3 }),
  slab(0, 4, 97, 26, 0, BLUSH[0]),
  circle(0, 3, 27, linear(LILAC), { stroke: "#fff", strokeWidth: 3 }),
  circle(0, 3, 19, ball(["#6fb8ff", "#3b2f8f"])),
  shine(-6, -5, 16),
  slab(34, -19, 15, 10, 3, "#fff9d6"),
];

const guest = (look, x, degrees) => ({
  art: place(x, 8, standing(partsOf({ ...look, wing: undefined })), { scale: 0.25 }),
  at: [x, 0],
  motion: sway(degrees),
});

const teaTable = [
  contactShadow(0, 28, 130),
  path(`M-66-18L-70 18${scallops(140, 7, 10)}L66-18Z`, tube(["#ffffff", "#e6d6fa"])),
  line(`M-68 6${scallops(136, 7, 8)}`, PINK[0], 3),
  ellipse(0, -18, 66, 14, "#fff", { stroke: BLUSH[1], strokeWidth: 2 }),
  [
    prop("cupcake", 42, -32, 34),
    place(8, -16, [
      ellipse(0, 0, 15, 4, SKY),
      path("M-11-17H11Q11 0 0 0T-11-17Z", SKY),
      line("M11-14q9 2-2 9", SKY[1], 2.5),
    ]),
  ],
];

const teapot = [
  line("M-17-24C-36-30-34-4-16-8", VIOLET[1], 4),
  path("M14-8Q30-10 33-32L27-33Q24-21 15-22Z", VIOLET),
  ellipse(0, -17, 21, 18, ball(VIOLET)),
  [ellipse(0, -33, 11, 4, LILAC), pearl(0, -39, 4, GOLD), heart(0, -16, 7, BLUSH)],
];

export const teaParty = {
  name: "005takephoto",
  sky: ["#ffffff", "#ffeed6", "#ffb98f"],
  words: ["Tea Party", "茶会合影"],
  tone: ["#7fccff", "#3d94e8"],
  emblem: [place(0, 0, camera), sparkle(40, -34, 22, GOLD[1])],
  parts: {
    island: [
      island(),
      line("M-126 0V-118A94 94 0 0 1 62-118V0", "#e3d3f7", 12),
      line("M-127 0V-118A94 94 0 0 1 61-118V0", "#fff", 7),
      [garland([-130, -100], [-32, -212], -30), garland([-32, -212], [66, -100], -30)],
    ],
    mirel: guest(mirel(), -68, 2),
    amara: guest(amara(), 6, -2),
    table: place(-34, 0, teaTable),
    teapot: {
      art: place(-64, -16, teapot),
      at: [-56, -22],
      motion: { rotate: { 0: 0, 0.3: 0, 0.9: 28, 1.6: 28, 2.1: 0 }, y: { 0: 0, 0.3: 0, 0.9: -14, 1.6: -14, 2.1: 0 } },
    },
    tripod: [
      contactShadow(100, 16, 80),
      line("M100-56L72 14M100-56L128 12M100-56V22", WOOD[1], 7),
      line("M99-56L71 14M99-56L127 12M99-56V22", WOOD[0], 3),
    ],
    camera: {
      art: place(100, -78, camera, { scale: 0.95, rotate: -6 }),
      at: [100, -50],
      motion: { scale: { 0: 1, 2.5: 1, 2.65: [1.1, 0.88], 3: eased(1, "back") } },
    },
    flash: twinkle(128, -104, 46, 2.4, "#fffbd0"),
  },
};

const CRUST = ["#ffdf9e", "#e89a45"];
const BRICK = ["#ffc2b0", "#ee7f7f"];

function lattice() {
  const strips = times(7, (index) => `M${-130 + index * 34} 34l62-68M${130 - index * 34} 34l-62-68`).join("");
  return [place(0, 2, line(strips, "#b5562f", 9)), line(strips, "#ffd68a", 8)];
}

const pie = [
  path("M-86 0L-72 34Q0 54 72 34L86 0Z", tube(SKY)),
  line(
    times(9, (index) => `M${-68 + index * 17} 18l${(4 - index) * 1.6} ${23 - Math.abs(4 - index) * 2}`).join(""),
    "#fff",
    3,
    { opacity: 0.55 },
  ),
  ellipse(0, -4, 84, 32, ball(["#ff6f8f", "#c42552"])),
  clipped(ellipse(0, -4, 84, 32), place(0, -4, lattice())),
  times(24, (index) => {
    const angle = (Math.PI * (index % 2 ? index + 1 : -index)) / 24;
    return ellipse(84 * Math.sin(angle), -3 - 30 * Math.cos(angle), 12, 9, ball(CRUST));
  }),
  [ellipse(0, -12, 24, 11, ball(["#ffffff", "#ffe9d6"])), prop("strawberry", 0, -30, 42)],
];

const OVEN = "M-98 0V-62A98 98 0 0 1 98-62V0Z";
const oven = [
  [slab(52, -160, 34, 64, 4, tube(BRICK)), slab(52, -192, 46, 14, 6, tube(CREAM))],
  path(OVEN, ball(BRICK), { stroke: darken(BRICK[1], 0.1), strokeWidth: 2 }),
  clipped(
    path(OVEN),
    times(49, (index) =>
      slab(
        -108 + (index % 7) * 36 + (Math.floor(index / 7) % 2) * 18,
        -152 + Math.floor(index / 7) * 22,
        33,
        19,
        5,
        "#fff",
        { opacity: index % 3 ? 0.16 : 0.32 },
      ),
    ),
  ),
  place(0, -30, path(archPath(104, 92), linear(["#6b2f5e", "#d9553d"]), { stroke: CREAM[0], strokeWidth: 11 })),
  heart(0, -142, 12, CREAM),
];

const steam = (x, start) => ({
  art: [circle(x, -206, 13, "#fff"), circle(x + 13, -202, 10, "#fff"), circle(x - 12, -201, 9, "#fff")],
  at: [x, -204],
  motion: {
    move: { 0: [0, 0], [start]: [0, 0], [start + 2]: [26, -26] },
    scale: { 0: 0, [start]: 0, [start + 2]: eased(1.3, "out") },
  },
  look: { alpha: { 0: 1, [start + 1]: 1, [start + 2]: 0 } },
});

const fruit = (name, x, y, size, start) => ({ art: prop(name, x, y, size), motion: { y: hop(start, 22) } });

export const bakery = {
  name: "007fruitpie",
  sky: ["#ffffff", "#d6fbee", "#66d9bd"],
  words: ["Fruit Pie", "水果派"],
  tone: RED,
  emblem: pie,
  parts: {
    island: [island(["#fff6dc", "#ffc98a"], ["#f7c8d9", "#b8679f"]), contactShadow(0, -2, 220), place(0, -6, oven)],
    firstPuff: steam(52, 0.1),
    secondPuff: steam(52, 1.9),
    fire: {
      art: [glow(0, -76, 48, "#ffd24d", 0.9), prop("fire", 0, -84, 62), mirrored(prop("fire", 28, -70, 36))],
      at: [0, -52],
      motion: { scale: cycle(5, 1, [0.94, 1.1]) },
    },
    pie: {
      art: [contactShadow(0, 28, 170), place(0, -16, pie, { scale: 0.94 })],
      at: [0, 26],
      motion: { scale: cycle(2, 1, [0.98, 1.05]) },
    },
    grapes: fruit("grapes", -124, -26, 52, 0.5),
    peach: fruit("peach", -108, 4, 44, 1),
    apple: fruit("red-apple", 124, -22, 48, 2.4),
    cherries: fruit("cherries", 108, 4, 44, 2.9),
  },
};
