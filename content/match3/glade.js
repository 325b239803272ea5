// The animals' glade: a lawn among their little houses, and a kitchen garden in front of it.
import { ball, bunting, bush, CHERRY, circle, clipped, cloud, COCOA, contactShadow, CREAM, darken } from "#kit";
import {
  ellipse,
  fence,
  flowerBed,
  flowerField,
  flowerpot,
  glow,
  GOLD,
  GRASS,
  grassTuft,
  heart,
  hills,
  IVORY,
} from "#kit";
import { leaf, nosegay, wateringCan } from "#kit";
import { LEAF, lighten, line, linear, MINT, motes, mushroom, nearCorners, ORANGE, path, pine, PINK, place } from "#kit";
import { prop, rays, RED, scatter, shine, sky, SKY, slab, times, tint, tree, treeLine, tube, VIOLET, WOOD } from "#kit";
import { SCREEN } from "#pack";
import { FEEDING_PLACES, WAITING_SPOT } from "./plan.js";

const AIR = "#e9f9f4";
const far = (tone, amount) => tint(tone, AIR, amount);

function door(x, y, height, tone) {
  const arch = "M-30 0V-52a30 30 0 0 1 60 0V0Z";
  const drawing = [
    path(arch, tone, { stroke: CREAM[1], strokeWidth: 7 }),
    line("M-11-76V-4M11-76V-4", darken(tone[1], 0.15), 1.5),
    heart(0, -54, 10, GOLD),
    circle(19, -30, 4, ball(GOLD)),
    slab(0, 3, 78, 10, 5, CREAM),
  ];
  return place(x, y, drawing, { scale: height / 82 });
}

const roundWindow = (x, y, radius) => [
  glow(x, y, radius * 2, GOLD[0], 0.6),
  circle(x, y, radius, ball(GOLD), { stroke: WOOD[1], strokeWidth: radius / 4 }),
  line(`M${x - radius} ${y}h${2 * radius}M${x} ${y - radius}v${2 * radius}`, WOOD[1], radius / 6),
];

function toadstoolHouse(x, y, scale, tone, doorTone) {
  const cap = "M-118-112C-116-190-52-232 0-232S116-190 118-112C118-88-118-88-118-112Z";
  const spots = [
    [-72, -150, 20],
    [-14, -198, 24],
    [20, -132, 15],
    [70, -168, 21],
    [108, -122, 14],
    [-112, -124, 11],
  ].map(([spotX, spotY, radius]) => ellipse(spotX, spotY, radius, radius * 0.8, "#fff", { opacity: 0.9 }));
  const house = [
    contactShadow(0, 0, 170),
    slab(62, -212, 24, 52, 6, tube(WOOD)),
    slab(62, -238, 34, 12, 5, WOOD),
    path("M-56-110C-70-70-76-30-68-4C-30 8 30 8 68-4C76-30 70-70 56-110Z", tube(CREAM)),
    ellipse(0, -100, 92, 16, darken(CREAM[1], 0.2)),
    path(cap, ball(tone)),
    clipped(path(cap, "#000"), spots),
    shine(-58, -190, 44, -38, 0.5),
    door(-16, 0, 68, doorTone),
    roundWindow(40, -52, 13),
  ];
  return place(x, y, house, { scale });
}

/** A great tree with a home in its trunk. */
const treeHouse = (x, y, tone, options, doorTone) => [
  tree(x, y, 640, tone, options),
  door(x, y - 4, 78, doorTone),
  roundWindow(x + 2, y - 128, 15),
];

/** A round picnic mat with a lace edge. */
function mat([x, y], radius, tone) {
  const lace = times(22, (index) => {
    const angle = (index / 22) * 2 * Math.PI;
    return circle(Math.cos(angle) * radius, Math.sin(angle) * radius, radius * 0.16, "#fff");
  });
  const top = [
    lace,
    circle(0, 0, radius, tone),
    circle(0, 0, radius * 0.84, "none", { stroke: "#fff", strokeWidth: 4, strokeDasharray: "12 10" }),
  ];
  return [
    contactShadow(x, y + 3, radius * 2.1),
    place(x, y - 2, top, { scale: [1, 0.2] }),
    contactShadow(x, y - 1, radius * 1.1, 0.3),
  ];
}

function basket(x, y, scale, fruit) {
  const body = "M-70-62H70L56-8Q54 0 44 0H-44Q-54 0-56-8Z";
  const weave = [
    times(3, (row) => line(`M-70 ${-44 + row * 15}H70`, WOOD[1], 2.5)),
    times(7, (i) => line(`M${(i - 3) * 20}-62L${(i - 3) * 15} 0`, lighten(WOOD[0], 0.3), 3)),
  ];
  const heap = [
    [-22, -96],
    [22, -98],
    [-42, -72],
    [42, -72],
    [0, -72],
  ].map((spot) => prop(fruit, ...spot, 50));
  const drawing = [
    contactShadow(0, 0, 130),
    line("M-62-62C-62-165 62-165 62-62", WOOD[1], 9),
    heap,
    path(body, WOOD),
    clipped(path(body, "#000"), weave),
    slab(0, -60, 152, 16, 8, lighten(WOOD, 0.15)),
  ];
  return place(x, y, drawing, { scale });
}

/** A garden barrow, heaped with what the kitchen garden gave, facing right with its wheel on the ground. */
function wheelbarrow(x, y, produce) {
  const tray = "M-86-86H78L54-34Q50-28 42-28H-62Q-70-28-72-34Z";
  const heap = [
    [-52, -104, 50],
    [-6, -108, 52],
    [38, -104, 50],
    [-30, -134, 48],
    [16, -136, 48],
  ].map(([spotX, spotY, size], index) => prop(produce[index % produce.length], spotX, spotY, size));
  const drawing = [
    contactShadow(-10, 0, 190),
    line("M-58-30L-66 0M-30-30L-24-4", darken(WOOD[1], 0.1), 7),
    line("M-150-62L-66-44", WOOD[1], 9),
    slab(-150, -62, 26, 12, 6, tube(GOLD)),
    heap,
    path(tray, tube(MINT)),
    slab(-4, -86, 178, 12, 6, linear(lighten(WOOD, 0.15))),
    shine(-50, -72, 40, -10, 0.45),
    circle(52, -22, 22, ball(GOLD), { stroke: WOOD[1], strokeWidth: 6 }),
    circle(52, -22, 6, ball(WOOD)),
  ];
  return place(x, y, drawing);
}

const carrotTop = (x, y) => [
  [-32, 0, 30].map((turn) => leaf(x, y - 12, 38, turn)),
  path(`M${x - 12} ${y}c-2-20 26-20 24 0q-12 5-24 0Z`, ball(ORANGE)),
];

const cabbage = (x, y) => [
  [-78, 78, -42, 42].map((turn) => leaf(x, y, 38, turn, LEAF)),
  circle(x, y - 16, 18, ball(["#e6fbc4", "#84d078"])),
  line(`M${x - 14} ${y - 24}q16 4 16 24M${x + 14} ${y - 25}q-9 3-13 10`, LEAF[1], 1.6),
];

const ridge = "M-244 12C-240-8-226-14-200-14H200C226-14 240-8 244 12C246 22 200 22 0 22S-246 22-244 12Z";

const gardenRow = (x, y, plant) => [
  contactShadow(x, y + 14, 420, 0.2),
  place(x, y + 2, path(ridge, linear([WOOD[1], tint(COCOA[1], WOOD[1], 0.4)]))),
  scatter(y, 22, [x - 200, y + 8, 400, 12], () => ellipse(0, 0, 4, 2, WOOD[0], { opacity: 0.6 })),
  times(7, (index) => plant(x + (index - 3) * 62, y + 2)),
];

const farTree = (random, index) =>
  index % 3
    ? tree(0, 0, random.between(110, 165), far(index % 4 ? GRASS : CHERRY, 0.45), { seed: index, bark: far(WOOD, 0.5) })
    : pine(0, 0, random.between(120, 170), far(LEAF, 0.5), { bark: far(WOOD, 0.5) });

export const glade = [
  sky("day", 230),
  rays(680, -60, 620, { count: 18, opacity: 0.45 }),
  [cloud(520, 62, 190), cloud(900, 44, 150, { opacity: 0.85 })],
  hills(175, far(MINT, 0.5), { swell: 22, depth: 100 }),
  treeLine(205, far(LEAF, 0.55), { size: 30 }),
  hills(215, far(GRASS, 0.35), { swell: 8, depth: 100 }),
  scatter("far wood", 17, [SCREEN.left, 218, SCREEN.box[2], 14], farTree),
  fence(SCREEN.left, SCREEN.right, 256, 42),
  hills(254, ["#c6f094", "#5cbf6b"], { swell: 4, depth: 520 }),
  flowerField([SCREEN.left, 262, SCREEN.box[2], 90], 80, { seed: "lawn" }),
  flowerField([SCREEN.left, 400, SCREEN.box[2], 360], 150, { seed: "garden" }),

  toadstoolHouse(262, 276, 0.66, RED, SKY),
  toadstoolHouse(1262, 270, 0.6, VIOLET, PINK),
  bunting([60, 6], [681, -4], 30),
  bunting([681, -4], [1320, 6], 30),
  treeHouse(20, 288, GRASS, { fruit: RED }, PINK),
  treeHouse(1420, 284, CHERRY, { blossoms: IVORY }, MINT),
  [bush(-150, 300, 190, GRASS, { blossoms: PINK }), bush(1550, 296, 170, GRASS, { blossoms: IVORY })],
  [mushroom(128, 296, 36), mushroom(152, 300, 24), grassTuft(340, 286), grassTuft(1196, 282)],

  mat(FEEDING_PLACES[0], 96, PINK),
  mat(FEEDING_PLACES[1], 96, SKY),
  mat(WAITING_SPOT, 68, GOLD),

  [20, 1343].map((x) => [gardenRow(x, 462, cabbage), gardenRow(x, 560, carrotTop)]),
  // What the lawn holds beyond the middle, for the wide screens
  wheelbarrow(70, 432, ["tomato", "ear-of-corn", "eggplant", "carrot", "potato"]),
  [
    wateringCan(1290, 420, 84, SKY),
    flowerpot(1404, 424, 0.9, nosegay("tulip", PINK)),
    flowerpot(1490, 430, 0.8, nosegay("daisy", GOLD)),
  ],
  nearCorners(),
  [flowerBed(150, 790, 150, { height: 100 }), flowerBed(1215, 790, 150, { height: 100 })],
  basket(238, 752, 0.82, "red-apple"),
  basket(1126, 752, 0.82, "carrot"),
  motes([SCREEN.left, 80, SCREEN.box[2], 300], 18),
];
