// The places out of doors: the crystal tree, the jumping flowers, the butterflies' garden and the dark wood.

import { COCOA, GOLD, GRASS, LEAF, MINT, ORANGE, PINK, RED, SKY, VIOLET, WOOD, around, ball } from "#kit";
import { bush, circle, contactShadow, darken, ellipse, fence, flipped, flower, glow, leaf, line } from "#kit";
import { linear, mirrored, moon, mushroom, path, petalPath, pine, place, prop, scatter } from "#kit";
import { slab, sparkle, star, times, tree, tube } from "#kit";
import { eased } from "#pack";
import { cycle, hop, sway } from "../puppet.js";
import { hamster, happyFace, owl, portrait, seated } from "./critters.js";
import { crystal, island, twinkle } from "./island.js";

const AQUA = ["#d6fbff", "#3fb8f5"];
const crystalTree = tree(-14, 8, 236, ["#b9f27f", "#3fb56b"], { blossoms: ["#ffffff", "#ffc9e3"], seed: "spring" });
const heartOfTree = [
  glow(-14, -60, 62, "#e2fbff", 1),
  crystal(-30, -24, 46, PINK, -30),
  crystal(2, -24, 46, VIOLET, 30),
  crystal(-14, -20, 76, AQUA),
];

const basket = place(92, 20, [
  contactShadow(0, 0, 84),
  [prop("red-apple", -14, -40, 34), prop("pear", 16, -42, 36)],
  path("M-40-34H40L31-3Q0 5-31-3Z", tube(WOOD)),
  line("M-36-22H36M-33-11H33M-20-32l3 31M0-32V1M20-32l-3 31", darken(WOOD[1], 0.1), 2, { opacity: 0.55 }),
  slab(0, -34, 86, 10, 5, WOOD),
]);

const hanging = (name, x, y) => ({ art: prop(name, x, y, 40), at: [x, y - 18], motion: sway(12, 2) });

export const spring = {
  name: "006spring",
  sky: ["#ffffff", "#f0e3ff", "#c29fff"],
  words: ["Magic Tree", "魔法果树"],
  tone: ["#86dc6f", "#35a85f"],
  emblem: [crystalTree, heartOfTree, prop("red-apple", -60, -140, 54), prop("peach", 30, -164, 54)],
  parts: {
    island: [island(["#e6fff2", "#6fdcb8"]), flower(-122, 4, 56, PINK, { kind: "tulip" })],
    tree: { art: crystalTree, at: [-14, 8], motion: sway(1) },
    crystal: { art: heartOfTree, at: [-14, -40], motion: { scale: cycle(2, 1, 1.12) } },
    apple: hanging("red-apple", -74, -122),
    peach: hanging("peach", -34, -176),
    pear: hanging("pear", 18, -150),
    windfall: {
      art: prop("tangerine", 56, -112, 38),
      at: [56, -112],
      motion: {
        move: { 0: [0, 0], 1.6: [0, 0], 2.2: eased([36, 100], "in"), 2.6: [36, 100], 2.62: eased([0, 0], "hold") },
        scale: { 0: 1, 2.3: 1, 2.5: 0, 2.8: 0, 3.4: eased(1, "back") },
      },
    },
    basket: { art: basket, at: [92, 20], motion: { scale: { 0: 1, 2.15: 1, 2.3: [1.1, 0.9], 2.6: 1 } } },
    wand: {
      art: [
        line("M-84 8L-108-52", "#fff", 7),
        line("M-84 8L-108-52", PINK[1], 3),
        glow(-110, -60, 36, "#fff3a6"),
        star(-110, -60, 21),
      ],
      at: [-84, 8],
      motion: sway(14, 2),
    },
    twinkle: twinkle(6, -84, 20, 0.8),
  },
};

function flowerHead(tone, petals) {
  const petal = path(petalPath(50, 300 / petals), linear(tone), { stroke: tone[1], strokeWidth: 1.5 });
  return [around(petals, petal), circle(0, 0, 26, ball(["#fffbd6", "#ffd35c"])), happyFace(0, 1.05)];
}

const HOLES = [
  { x: 0, y: -12, height: 140, tone: PINK, petals: 8, ducksAt: 1.4 },
  { x: -92, y: 8, height: 96, tone: SKY, petals: 6, ducksAt: 0.2 },
  { x: 92, y: 8, height: 96, tone: VIOLET, petals: 7, ducksAt: 2.6 },
];

function jumpingFlower({ x, y, height, tone, petals, ducksAt }, index) {
  const plant = [
    line(`M0 0Q-8 ${-height / 2} 0 ${-height}`, LEAF[1], 8),
    [leaf(-2, -14, 46, -58), leaf(-2, -20, 46, 58)],
    place(0, -height, flowerHead(tone, petals), { scale: index ? 0.92 : 1.14 }),
  ];
  const scale = {
    0: 1,
    [ducksAt]: 1,
    [ducksAt + 0.3]: eased(0, "windup"),
    [ducksAt + 0.7]: 0,
    [ducksAt + 1.1]: eased(1, "back"),
  };
  return {
    [`hole${index}`]: [ellipse(x, y, 42, 16, ball(WOOD)), ellipse(x, y - 2, 30, 9, darken(COCOA[1], 0.4))],
    [`flower${index}`]: { art: place(x, y, plant), at: [x, y], motion: { scale, ...sway(index % 2 ? 5 : -5, 2) } },
  };
}

export const flowers = {
  name: "008hitflower",
  sky: ["#ffffff", "#fff9c9", "#ffe05e"],
  words: ["Flower Pop", "点点花儿"],
  tone: ["#ff9be0", "#d94fb8"],
  emblem: [leaf(0, 20, 56, -125), leaf(0, 20, 56, 125), flowerHead(PINK, 8)],
  parts: {
    island: [island(), bush(-56, -18, 120), bush(60, -18, 112), fence(-112, 112, -16, 62)],
    ...Object.assign({}, ...HOLES.map(jumpingFlower)),
    bee: { art: prop("honeybee", 104, -184, 44), motion: { move: cycle(2, [0, 0], [-12, 12], [-24, 0]) } },
    twinkle: twinkle(-72, -180, 20, 2.2, "#fff3a6"),
  },
};

const butterflyWing = [
  path("M2 4C30-2 58 14 50 38C42 58 10 46 2 12Z", ball(GOLD), { stroke: "#fff", strokeWidth: 3 }),
  path("M2 0C8-44 50-68 70-48C86-28 54 8 2 6Z", ball(["#9fe8ff", "#3f8ff0"]), { stroke: "#fff", strokeWidth: 3 }),
  [circle(50, -34, 11, "#fff"), circle(50, -34, 6, PINK[1]), circle(28, -16, 5, "#fff"), circle(32, 28, 8, ORANGE[1])],
];
const butterflyBody = [
  mirrored([line("M4-34Q8-52 18-54", VIOLET[1], 2.5), circle(19, -54, 4, PINK[1])]),
  ellipse(0, 12, 9, 26, ball(VIOLET)),
  circle(0, -22, 17, ball(["#fff1f8", "#ffc9e0"])),
  happyFace(-23, 0.66),
];
const BUTTERFLY_AT = [46, -150];
const aloft = (drawing) => place(...BUTTERFLY_AT, drawing);
const flapping = (drawing) => ({
  art: aloft(drawing),
  at: BUTTERFLY_AT,
  parent: "flight",
  motion: { scale: cycle(5, 1, [0.55, 1]) },
});

function caterpillar() {
  const segment = (index) => {
    const x = 104 - index * 21;
    const art = [
      ellipse(x, 22, 5, 5, ORANGE[1]),
      circle(x, 6, 14 + index * 0.7, ball(index % 2 ? GRASS : ["#e6fa8f", "#8fd14f"])),
    ];
    return [`segment${index}`, { art, motion: { y: hop(0.4 + index * 0.2, 12) } }];
  };
  const head = place(14, -8, [
    mirrored([line("M8-18L14-34", LEAF[1], 3), circle(14, -35, 4.5, RED[1])]),
    circle(0, 0, 24, ball(["#e6fa8f", "#8fd14f"])),
    happyFace(1, 0.95),
  ]);
  return {
    ...Object.fromEntries(times(4, segment)),
    caterpillar: { art: head, at: [24, 10], motion: { ...sway(7, 2), y: hop(1.2, 12) } },
  };
}

export const butterflies = {
  name: "010butterfly",
  sky: ["#ffffff", "#ffe6f3", "#ffa8d1"],
  words: ["Butterflies", "蝴蝶花园"],
  tone: ["#ffcf5c", "#f2921f"],
  emblem: [mirrored(butterflyWing), butterflyBody],
  parts: {
    island: [island(), flower(124, -6, 84, PINK, { kind: "daisy" }), flower(92, -16, 62, VIOLET, { kind: "tulip" })],
    toadstool: { art: mushroom(-66, 2, 140, RED), at: [-66, 2], motion: { scale: cycle(2, 1, [1.02, 0.98]) } },
    cocoon: {
      art: [
        line("M-132-62v16", "#fff", 2),
        ellipse(-132, -28, 11, 20, ball(MINT)),
        line("M-141-36q9 6 18 0M-142-26q10 6 20 0M-139-17q7 5 14 0", "#fff", 2),
      ],
      at: [-132, -62],
      motion: sway(10, 3),
    },
    sprouts: [mushroom(-96, 22, 40, VIOLET), mushroom(-44, 26, 32, GOLD)],
    ...caterpillar(),
    flight: {
      art: aloft(glow(0, -6, 80, "#fff", 0.5)),
      at: BUTTERFLY_AT,
      motion: {
        move: [
          [0, 0],
          [12, -10],
          [0, 4],
          [-12, -10],
          [0, 0],
        ],
        rotate: [8, 16, 8, 0, 8],
      },
    },
    leftWing: flapping(flipped(butterflyWing)),
    rightWing: flapping(butterflyWing),
    butterfly: { art: aloft(butterflyBody), parent: "flight" },
  },
};

const DUSK = ["#5fc4d6", "#2f6fb0"];
const darkWood = place(0, -100, [
  scatter("stars", 14, [-100, -100, 200, 120], (random) => sparkle(0, 0, random.between(3, 7), "#fff3a6")),
  moon(-62, -62, 24),
  [pine(-112, 96, 120, DUSK), pine(-14, 84, 96, darken(DUSK, 0.2))],
]);

const TORCH_AT = [-42, -22];
const torch = [
  slab(6, 0, 44, 17, 6, linear(RED)),
  path("M24-9L40-17V17L24 9Z", linear(GOLD)),
  ellipse(40, 0, 5, 17, "#fffef0", { stroke: GOLD[1], strokeWidth: 2 }),
];
const beam = [
  path(
    "M40-15L150-50V50L40 15Z",
    linear(
      [
        [0, "#fffbd0", 0.95],
        [1, "#fff3a6", 0.35],
      ],
      { to: [1, 0] },
    ),
  ),
  circle(152, 0, 52, "#fff6b8", { opacity: 0.92 }),
  glow(152, 0, 72, "#fffbe0", 0.8),
];
const pointed = (drawing) => place(...TORCH_AT, drawing, { rotate: -36 });
const SEARCH = { rotate: { 0: 0, 1.6: 0, 2.4: -26, 3.2: 12, 4: 0 } };

export const search = {
  name: "009hamster",
  words: ["Hide and Seek", "夜晚捉迷藏"],
  tone: ["#9a9cff", "#5a55d6"],
  sky: ["#5546b8", "#352c8f", "#241d6b"],
  emblem: [
    place(-8, -36, [path("M40-15L84-34V34L40 15Z", "#ffe97a"), torch], { rotate: -24, scale: 0.8 }),
    place(-26, 10, portrait(hamster)),
  ],
  parts: {
    island: [darkWood, island(["#a8f0dc", "#4fb8c4"], ["#b9a8f5", "#5f4fc0"])],
    beam: { art: pointed(beam), at: TORCH_AT, motion: SEARCH },
    perch: [
      slab(80, -38, 24, 72, 6, tube(COCOA)),
      ellipse(80, -74, 22, 7, WOOD),
      bush(92, 10, 104, DUSK, { blossoms: PINK }),
    ],
    ...seated("owl", owl, 80, -74, { scale: 0.68, blinkAt: 0.8 }),
    ...seated("hamster", hamster, -76, 18, { scale: 1.05, blinkAt: 2.2 }),
    torch: { art: pointed([torch, circle(-6, 5, 9, ball(["#ffd596", "#ee9a4d"]))]), at: TORCH_AT, motion: SEARCH },
    toadstools: [mushroom(14, 22, 30, SKY, { glowing: true }), mushroom(36, 28, 20, PINK)],
  },
};
