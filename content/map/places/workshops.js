// The places where something is chosen or made: the wardrobe, the flower bag and the wings.

import { BLUSH, CREAM, GOLD, PINK, RAINBOW, VIOLET, WOOD, archPath, ball, blossom, bow, bush } from "#kit";
import { circle, clipped, contactShadow, crown, darken, ellipse, flipped, heart, leaf, line, linear } from "#kit";
import { mirrored, path, pearl, place, polar, prop, rays, rose, scallops, shine, slab, times, toneOf } from "#kit";
import { tube } from "#kit";
import { eased } from "#pack";
import { WORN, standing } from "../../characters/people/rig.js";
import { DRESSES } from "../../characters/people/wardrobe/dresses.js";
import { WINGS } from "../../characters/people/wardrobe/wings.js";
import { cycle, sway } from "../puppet.js";
import { island, twinkle } from "./island.js";

const GILT = { stroke: "#ffd666", strokeWidth: 4 };

const gown = (number) => standing(WORN.dress(DRESSES[number - 1]()));
const hung = (number) => [
  line("M0-166v12M-22-144L0-155L22-144", GOLD[1], 3.5),
  place(0, 14, gown(number), { scale: 0.335 }),
];

const wardrobeDoor = [
  path("M76-136L126-152Q131-153 131-147V6Q131 12 126 11L76-4Z", linear([BLUSH[0], PINK[0]], { to: [1, 1] }), {
    stroke: PINK[1],
    strokeWidth: 3,
  }),
  path("M88-126L120-136V-6L88-15Z", linear(["#eafaff", "#a9d8ff"]), { ...GILT, strokeWidth: 3 }),
  line("M94-84L113-112M96-62L114-90", "#fff", 4, { opacity: 0.8 }),
  pearl(126, -66, 5, GOLD),
];

export const dress = {
  name: "001dress",
  sky: ["#ffffff", "#fff6c9", "#ffd75e"],
  words: ["Dress Up", "公主换装"],
  tone: PINK,
  emblem: gown(1),
  parts: {
    island: [
      island(),
      contactShadow(0, 8, 230),
      place(0, 4, [
        path(archPath(168, 200), linear(PINK), { stroke: darken(PINK[1], 0.1), strokeWidth: 2 }),
        path(archPath(142, 186), linear(["#8f6be0", "#dcb8ff"]), GILT),
        clipped(path(archPath(138, 184)), rays(0, -84, 130, { count: 14, opacity: 0.75 })),
        slab(0, 0, 184, 16, 7, linear(PINK), { stroke: BLUSH[0], strokeWidth: 2 }),
      ]),
    ],
    leftDoor: { art: flipped(wardrobeDoor), at: [-76, -70], motion: { scale: cycle(2, 1, [0.8, 1]) } },
    rightDoor: { art: wardrobeDoor, at: [76, -70], motion: { scale: cycle(2, 1, [0.8, 1]) } },
    gown: {
      art: { pink: hung(1), rainbow: hung(14) },
      at: [0, -164],
      motion: {
        ...sway(3, 2),
        scale: { 0: 1, 1.6: 1, 1.8: [0.05, 1], 2: 1, 3.6: 1, 3.8: [0.05, 1], 4: 1 },
      },
      look: { show: { 0: "pink", 1.8: "rainbow", 3.8: "pink" } },
    },
    crown: { art: crown(0, -202, 70), at: [0, -190], motion: sway(5) },
    trinkets: [
      mirrored([leaf(70, -150, 26, 130), leaf(62, -164, 24, -20), rose(68, -156, 15, BLUSH)]),
      prop("high-heeled-shoe", 104, 6, 48),
      bow(-104, 12, 46, VIOLET),
    ],
    firstTwinkle: twinkle(-42, -104, 22, 1.5),
    secondTwinkle: twinkle(44, -60, 20, 3),
  },
};

const BAG = ["#c9f7ea", "#45c4b4"];
const handle = [
  line("M-46-116C-52-216 52-216 46-116", GOLD[1], 4),
  times(13, (index) => {
    const [x, y] = polar(1, -96 + index * 16);
    return pearl(x * 48, y * 66 - 128, 8);
  }),
];
const handbag = [
  path("M-66-124H66Q76-124 79-112L98-22Q102 4 76 4H-76Q-102 4-98-22L-79-112Q-76-124-66-124Z", ball(BAG), {
    stroke: darken(BAG[1], 0.1),
    strokeWidth: 2.5,
  }),
  line("M-78-62L-87-20Q-89-7-74-7H74Q89-7 87-20L78-62", "#fff", 2.5, { strokeDasharray: "7 7" }),
  path(`M-80-108L-84-80${scallops(168, 9, 13)}L80-108Z`, "#fff"),
  path(`M-66-125H66Q77-125 80-112L84-88Q0-58-84-88L-80-112Q-77-125-66-125Z`, linear(PINK), {
    stroke: PINK[1],
    strokeWidth: 2,
  }),
  shine(-48, -110, 34, -6, 0.55),
  mirrored(circle(46, -122, 7, "none", GILT)),
];
const bagRose = [leaf(-10, -72, 44, -108), leaf(10, -72, 44, 108), rose(0, -76, 28, ["#fff1f8", "#ff8fbf"])];

/** A flower that pops onto the bag `start` seconds into the loop. */
const sewnOn = (x, y, radius, tone, start) => ({
  art: blossom(x, y, radius, tone, { heart: tone === GOLD ? PINK : GOLD }),
  at: [x, y],
  parent: "bag",
  motion: { scale: { 0: 1, [start]: 1, [start + 0.2]: 0.3, [start + 0.6]: eased(1, "back") }, rotate: [0, 72] },
});

export const bag = {
  name: "002bag",
  sky: ["#ffffff", "#ffe6f3", "#ff9fcb"],
  words: ["Flower Bag", "花朵包包"],
  tone: ["#6fdcc4", "#25a89c"],
  emblem: [handle, handbag, bagRose],
  parts: {
    island: [
      island(["#ffe9f4", "#ff9fcb"]),
      bush(-98, -4, 104, undefined, { blossoms: PINK }),
      contactShadow(0, 10, 200),
    ],
    bag: { art: [handle, handbag, bagRose], at: [0, 4], motion: { ...sway(2), scale: cycle(2, 1, [1.02, 0.98]) } },
    goldFlower: sewnOn(-56, -34, 21, GOLD, 0.4),
    whiteFlower: sewnOn(0, -26, 17, ["#ffffff", "#ffd9ec"], 1.2),
    violetFlower: sewnOn(56, -34, 21, VIOLET, 2),
    spool: [contactShadow(118, 16, 50), prop("thread", 118, -10, 60), prop("scissors", -112, 4, 50)],
    needle: {
      art: [
        line("M126-160C150-150 146-116 128-98S126-56 120-36", "#f25ca2", 3),
        path("M88-92L121-162Q127-171 131-165Q133-161 129-156Z", linear(["#ffffff", "#9aa5d1"]), {
          stroke: "#8892c4",
          strokeWidth: 1.5,
        }),
      ],
      at: [120, -36],
      motion: { rotate: cycle(3, 4, -8) },
    },
    twinkle: twinkle(-84, -158, 20, 2.6),
  },
};

const WING_ROOT = [0, -112];
const wing = place(...WING_ROOT, WINGS[13](), { scale: 0.44, rotate: -6 });

function paintPot(x, y, color) {
  return place(x, y, [
    contactShadow(0, 0, 40),
    slab(0, -14, 34, 30, 8, tube(["#ffffff", "#d9d2f2"])),
    path("M-17-28H17V-18q-4 8-8 0q-4 16-10 2q-5 6-8-2q-5 5-8 0Z", toneOf(color)),
    ellipse(0, -28, 17, 6, color, { stroke: "#fff", strokeWidth: 2 }),
  ]);
}

export const wings = {
  name: "003wings",
  sky: ["#f6eeff", "#c9a8ff", "#8f6be8"],
  words: ["Fairy Wings", "精灵翅膀"],
  tone: VIOLET,
  emblem: mirrored(wing),
  parts: {
    island: [
      island(["#f3eaff", "#bfa0f7"], ["#cfe6ff", "#6f8fe0"]),
      contactShadow(0, 2, 100),
      slab(0, -56, 9, 112, 4, tube(GOLD)),
      path("M-34 0Q-8-8-5-26H5Q8-8 34 0Q0 12-34 0Z", GOLD, { stroke: GOLD[1], strokeWidth: 1.5 }),
    ],
    leftWing: { art: flipped(wing), at: WING_ROOT, motion: { scale: cycle(3, 1, [0.72, 1.02]) } },
    rightWing: { art: wing, at: WING_ROOT, motion: { scale: cycle(3, 1, [0.72, 1.02]) } },
    clasp: heart(0, -110, 15),
    paints: [
      paintPot(-116, 10, RAINBOW[0]),
      paintPot(-78, 22, "#ffd43d"),
      paintPot(-42, 29, "#58b6f2"),
      prop("artist-palette", 84, 2, 68),
    ],
    brush: {
      art: place(
        92,
        -92,
        [
          slab(0, 56, 10, 76, 5, tube(WOOD)),
          slab(0, 20, 13, 14, 2, tube(GOLD)),
          path("M0-18Q16 4 7 14H-7Q-14 2 0-18Z", linear([PINK[1], PINK[0], CREAM[0]])),
        ],
        { rotate: -36 },
      ),
      at: [140, -24],
      motion: { ...sway(9, 3), y: [0, -26, 0] },
    },
    firstTwinkle: twinkle(0, -186, 20, 0.6, "#fff3a6"),
    secondTwinkle: twinkle(-124, -84, 18, 2.4),
  },
};
