// The cottage garden in which the mushrooms are grown.
import { actor, backdrop, layer, layout, picture, SCREEN, sprite } from "#pack";
import { archPath, around, ball, blossom, castle, CHERRY, circle, CLAY, clipped, cloud, clump, COCOA } from "#kit";
import { contactShadow, CREAM, darken, ellipse, fade, flipY, flowerBed, flowerField, glow, GOLD, GRASS } from "#kit";
import { grassTuft, heart, heartPath, hills, INK, IVORY, ivy, leaf, LEAF, line, linear, lit, MINT, motes } from "#kit";
import { nearCorners, outlined, path, petalPath, PINK, place, polygon, rainbow, rect, RED, roseArch } from "#kit";
import { scallops, scatter, sky, SKY, slab, soft, sparkle, sun, times, tint, tree, treeLine, tube, VIOLET } from "#kit";
import { wateringCan, WOOD } from "#kit";
import { onlooker } from "../common/onlookers.js";
import { FOLDER, KINDS } from "./kinds.js";
import { growingMushroom } from "./mushrooms.js";
import { EARTH, fairyDust, seedOf, seedTray, shovel } from "./tools.js";

const far = (tone, amount) => tint(tone, "#e9f7ff", amount);

const HEDGE = ["#5cc982", "#23866f"];
const BIRD_HOUSE = [820, 250];

/** The gardener's cottage, under a roof of petals. */
function cottage(x, y) {
  const shingles = (row) => {
    const half = 62 + row * 33;
    return path(
      `M${-half + 36} ${row * 36 - 300}L${-half} ${row * 36 - 256}${scallops(half * 2, row + 3, 17)}L${half - 36} ${row * 36 - 300}Z`,
      linear([PINK[1], PINK[0]]),
    );
  };
  const casement = (left) => [
    circle(left, -84, 25, ball(["#fffbe0", "#ffd75e"]), { stroke: "#fff", strokeWidth: 6 }),
    line(`M${left - 24}-84h48m-24-24v48`, "#fff", 3),
  ];
  return place(x, y, [
    [rect(58, -312, 36, 80, tube(CLAY)), slab(76, -312, 48, 14, 5, CREAM), cloud(96, -346, 60, { opacity: 0.8 })],
    rect(-128, -160, 256, 160, lit(CREAM)),
    rect(-128, -150, 256, 50, fade(INK, 0.22, 0)),
    [casement(-78), casement(78)],
    path(archPath(66, 112), VIOLET, { stroke: "#fff", strokeWidth: 6 }),
    heart(0, -80, 11, GOLD),
    times(4, shingles).reverse(),
    [-1, 1].map((side) => leaf(0, -296, 52, side * 74)),
    line("M0-296q-2-22 12-30", LEAF[1], 8),
  ]);
}

/** Its perch is at (x, y), and its pole goes down into the hedge. */
const birdHouse = (x, y) =>
  place(x, y, [
    rect(-7, 0, 14, 220, tube(WOOD)),
    path("M-40 0V-66L0-104L40-66V0Z", GOLD),
    place(0, -50, path(heartPath(17), darken(COCOA))),
    line("M-52-58L0-108L52-58", SKY[1], 15),
    slab(24, 4, 160, 10, 5, WOOD),
    ivy(0, 14, 130),
  ]);

const sunflower = (x, y, height, lean) =>
  place(x, y, [
    line(`M0 0Q${-lean} ${-height / 2} ${lean} ${-height}`, LEAF[1], 9),
    leaf(-lean / 4, -height * 0.35, 76, -62),
    leaf(0, -height * 0.55, 68, 58),
    place(lean, -height, [
      around(14, path(petalPath(58, 24, 0.6), GOLD[1]), 13),
      around(14, path(petalPath(54, 24, 0.6), ["#fff08a", "#ffc93c"])),
      circle(0, 0, 25, ball(COCOA)),
      around(9, circle(0, -15, 2.2, "#f0c088")),
    ]),
  ]);

/** The raised bed of dug earth, in a frame of planks. */
function bed() {
  const [x, back, front] = [680, 540, 716];
  const outline = polygon(
    [
      [x - 410, back],
      [x + 410, back],
      [x + 466, front],
      [x - 466, front],
    ],
    10,
  );
  const earth = path(outline, linear(["#8f5f4e", "#bd8862"]));
  const furrows = times(4, (index) => `M200 ${566 + index * 42}q240 12 480 0t480 0`).join("");
  const post = (left, foot, height) => [
    slab(left, foot - height / 2, 30, height, 7, tube(WOOD)),
    circle(left, foot - height - 8, 16, ball(["#ffe3bd", WOOD[1]])),
  ];
  return [
    contactShadow(x, front + 40, 860),
    earth,
    clipped(earth, [
      line(furrows, EARTH[1], 9, { opacity: 0.16 }),
      scatter("grit", 120, [220, back, 920, front - back], (random) =>
        ellipse(0, 0, random.between(3, 7), 2.6, random.pick(["#dcb088", EARTH[1]]), { opacity: 0.45 }),
      ),
      rect(200, back, 960, 30, fade(INK, 0.35, 0)),
    ]),
    [-1, 1].map((side) => post(x + side * 410, back + 6, 34)),
    line(outline, "#f5cf9f", 15),
    slab(x, front + 23, 940, 40, 6, linear(WOOD)),
    times(11, (index) =>
      (index % 2 ? heart : blossom)(x + (index - 5) * 80, front + 24, index % 2 ? 9 : 13, index % 2 ? PINK : IVORY),
    ),
    [-1, 1].map((side) => post(x + side * 466, front + 46, 60)),
    [300, 560, 800, 1040].map((tuft) => grassTuft(tuft, 772, 26)),
  ];
}

/** The hedge is dark, so that the mushrooms' pale stalks stand out against it. */
const hedge = [
  times(15, (index) => clump([-200 + index * 128, 440 + (index % 2) * 12, 96, 62, 0.15], HEDGE, index)),
  times(15, (index) => clump([-140 + index * 128, 496, 96, 46, 0.5], HEDGE, index + 20)),
  scatter("hedge", 44, [SCREEN.left, 400, SCREEN.box[2], 60], (random) => blossom(0, 0, random.between(6, 9), CHERRY)),
];

const scenery = [
  sky("day", 400),
  sun(560, 70, 42),
  rainbow(860, 400, 330, 0.75),
  [
    [-40, 90, 260],
    [1060, 130, 220],
  ].map((at) => cloud(...at)),
  hills(340, far(MINT, 0.4), { heights: [10, 30, 0, 0, 6, 30, 10, 20], depth: 120 }),
  castle(650, 352, 140, { haze: 0.3, hazeColor: "#e9f7ff" }),
  treeLine(372, far(CHERRY, 0.2), { size: 24 }),
  hills(380, far(GRASS, 0.2), { swell: 10 }),
  tree(20, 450, 460, CHERRY, { blossoms: IVORY }),
  tree(1440, 460, 480, GRASS, { fruit: RED }),
  cottage(370, 404),
  birdHouse(...BIRD_HOUSE),
  rect(SCREEN.left, 490, SCREEN.box[2], 280, linear(["#a6e37f", "#62c26e"])),
  hedge,
  roseArch(1320, 556, 330),
  flowerField([SCREEN.left, 545, SCREEN.box[2], 220], 80),
  [sunflower(-30, 590, 250, -10), sunflower(110, 580, 210, 12), sunflower(44, 610, 150, 4)],
  flowerBed(1500, 600, 160, { height: 110 }),
  bed(),
  wateringCan(1290, 680, 88, SKY),
  nearCorners(),
  motes([100, 150, 1200, 240], 12),
];

const art = (name, drawing, options) => picture(`${FOLDER}/${name}.png`, drawing, options);
const PLOT_SIZE = [220, 130];

const outline = art(
  "xuxian",
  [
    ellipse(0, 0, 84, 40, "#fff", { opacity: 0.2 }),
    ellipse(0, 0, 84, 40, "none", { stroke: "#fff", strokeWidth: 8, strokeDasharray: "17 16.5" }),
  ],
  { size: PLOT_SIZE },
);
const crumbs = [
  [-92, 24, 9],
  [-70, 44, 6],
  [88, 30, 10],
  [60, 48, 6],
  [96, -12, 5],
  [-96, -8, 5],
].map(([x, y, radius]) => ellipse(x, y, radius, radius * 0.75, ball(["#dcb088", EARTH[1]])));
const hole = art(
  "hole",
  [
    ellipse(0, 6, 92, 48, EARTH[1], { opacity: 0.5 }),
    ellipse(0, 0, 90, 46, ["#e0b58c", "#b07c5a"]),
    ellipse(0, 0, 72, 35, linear(["#43262e", "#6f4339"])),
    crumbs,
  ],
  { size: PLOT_SIZE },
);
const soil = art(
  "soil",
  [
    path("M-92 8C-84-30-46-48 0-48S84-30 92 8C86 40 40 50 0 50S-86 40-92 8Z", ball(["#d2a279", EARTH[1]])),
    scatter("soil", 14, [-64, -24, 128, 58], (random) =>
      ellipse(0, 0, 5, 3, random.pick(["#e8c39c", EARTH[1]]), { opacity: 0.6 }),
    ),
    ellipse(0, 2, 60, 16, soft("#43262e", 0.6)),
  ],
  { size: PLOT_SIZE },
);
const spotOf = ({ number, motif, tone }) =>
  art(
    `seed00${number}_s`,
    [
      glow(0, 0, 46, tone[0], 0.6),
      path(motif(31), tone, { fillOpacity: 0.8, stroke: "#fff", strokeWidth: 4, strokeDasharray: "7 8" }),
    ],
    { size: 100 },
  );
const seedShadow = art("shadow", contactShadow(0, 0, 84, 0.5), { size: [110, 30] });

/** Plots are further apart than the shovel's reach, and the tools' home is out of reach of all of them. */
const plotAt = ({ number }) => [416 + (number - 1) * 264, flipY(636)];
const TRAY_SIZE = [600, 210];
const onTray = ({ number }, lift) => [TRAY_SIZE[0] / 2 + 12 + (number - 2) * 124, TRAY_SIZE[1] / 2 + lift];
const eachPlot = (make) => KINDS.map((kind) => make(kind.number, { at: plotAt(kind) }, kind));
/** A touch area, in the space of the skeleton that it belongs to. */
const touchArea = (name, [x, y, ...size]) => layer(name, { at: [x, y], size, hidden: true });

export default [
  art(
    "fairyDust_f",
    [
      ellipse(0, -50, 130, 130, soft("#fff3a6", 0.8)),
      ellipse(0, 4, 110, 40, soft("#fff", 0.8)),
      scatter("glow", 12, [-80, -130, 160, 150], (random) => sparkle(0, 0, random.between(7, 15))),
    ],
    { size: [270, 370] },
  ),
  layout("game/json/p010_butterfly.json", [
    sprite("bg001", backdrop(`${FOLDER}/bg001.jpg`, scenery)),
    onlooker("bluebird", [BIRD_HOUSE[0] + 78, BIRD_HOUSE[1]], { scale: 0.72, facingLeft: true }),
    ...eachPlot((number, place) => sprite(`xuxian${number}`, outline, place)),
    ...eachPlot((number, place) => sprite(`hole00${number}`, hole, place)),
    ...eachPlot((number, place, kind) => sprite(`seed00${number}_s`, spotOf(kind), place)),
    ...eachPlot((number, place) => sprite(`soil0${number}`, soil, place)),
    ...eachPlot((number, place, kind) =>
      actor(`seedSkeleton00${number}`, growingMushroom(kind), { ...place, hidden: true }),
    ),
    ...eachPlot((number) => touchArea(`fairyDustRect00${number}`, [-125, -30, 250, 310])),
    layer("seedLayer", { at: [850, 388], anchor: [0.5, 0.5], size: TRAY_SIZE }, [
      sprite("leaf", art("leaf", outlined(seedTray, "#fff", 4), { size: TRAY_SIZE }), {
        at: TRAY_SIZE.map((side) => side / 2),
      }),
      ...KINDS.map((kind) => sprite(`shadow00${kind.number}`, seedShadow, { at: onTray(kind, -32) })),
      ...KINDS.map((kind) =>
        sprite(`seed00${kind.number}`, art(`seed00${kind.number}`, seedOf(kind), { size: [118, 150] }), {
          at: onTray(kind, 6),
        }),
      ),
    ]),
    actor("shovel", shovel, { at: [1080, 360] }),
    touchArea("shovelRect", [-75, -55, 180, 325]),
    actor("fairyDust", fairyDust, { at: [1092, 490] }),
    touchArea("fairyDustRect", [-90, -85, 180, 225]),
  ]),
];
