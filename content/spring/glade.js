// The glade round the great tree, twice: withered under the witch's spell, and in spring. Both have the same land.
import { backdrop, SCREEN } from "#pack";
import { bush, CHERRY, circle, cloud, clouds, contactShadow, ellipse, fade, flowerBed, flowerField } from "#kit";
import { GRASS, grassTuft, hills, LEAF, leaf, line, linear, MINT, motes, mountains, mushroom, nearCorners } from "#kit";
import { path, PINK, place, pond, rainbow, rock, scatter, sky, soft, sun, times, tint, tree } from "#kit";
import { treeLine, vignette, VIOLET } from "#kit";
import { FOLDER, limbPath, TREE_FOOT, WHITE_BLOSSOM } from "./plan.js";

const WISTERIA = ["#ecdcff", "#b28cf0"];
const DRY_LEAF = ["#e0bb94", "#ad8273"];
const GROUND = [SCREEN.left, 590, SCREEN.box[2], 175];

/** Each tree's foot, its height and its colour in spring. */
const FAR_TREES = [
  [235, 520, 190, CHERRY],
  [350, 512, 130, GRASS],
  [455, 522, 110, WISTERIA],
  [790, 520, 120, CHERRY],
  [880, 516, 150, GRASS],
  [1235, 520, 180, WISTERIA],
];
const NEAR_TREES = [
  [-150, 600, 440, WISTERIA],
  [50, 630, 400, CHERRY],
  [1530, 600, 430, GRASS],
  [1370, 630, 420, CHERRY],
];

const farHills = (tone) => hills(470, tone, { heights: [40, 10, 36, 0, 10, 70, 50, 16], depth: 120 });
const middleHills = (tone) => hills(515, tone, { heights: [14, 0, 10, -4, 4, 0, 8, 20], depth: 120 });
const knoll = (tone) => hills(600, tone, { heights: [34, 16, 6, 30, 14, -8, 10, 36], depth: 220 });

/** A cliff over the lake, with `fall` running down it. */
function cliff(stone, top, fall) {
  return place(1060, 530, [
    path("M-150 6Q-140-70-104-96Q-100-160-50-168H56Q104-160 110-104Q150-80 160 6Z", stone),
    line("M-104-96q30-8 52 4M110-104q-28-8-56 6M-130-44q36-12 70 2M64-46q40-12 80 0", stone[1], 4, { opacity: 0.6 }),
    path(
      "M-98-136Q-90-178-40-178H50Q98-174 104-134Q84-120 68-138Q48-126 34-146H-34Q-50-124-68-138Q-84-122-98-136Z",
      top,
    ),
    fall,
    rock(-78, 14, 76, stone),
    rock(84, 16, 90, stone),
  ]);
}

const waterfall = [
  path("M-30-178Q0-184 30-178Q42-150 44 6H-44Q-42-150-30-178Z", linear(["#8fd8fb", "#d9f5ff", "#ffffff"])),
  line("M-20-160v60m-6 24v50M2-170v40m0 20v70M22-150v70m5 20v36", "#fff", 4, { opacity: 0.8 }),
  times(6, (index) => circle(index * 19 - 48, 6 - (index % 2) * 7, 17, "#fff", { opacity: 0.92 })),
];

function bareTree(x, y, height, bark) {
  const limbs = [
    [[0, 4, 8, -120, -14, -220, 8, -370], 52],
    [[0, -130, -30, -190, -110, -190, -128, -290], 26],
    [[0, -160, 40, -210, 112, -206, 122, -300], 24],
    [[-2, -240, -20, -280, -60, -290, -62, -350], 15],
    [[0, -260, 20, -290, 62, -300, 64, -352], 13],
    [[-76, -202, -100, -200, -136, -196, -156, -222], 11],
    [[70, -212, 100, -206, 136, -204, 152, -232], 10],
  ];
  const fill = linear(bark, { from: [0, -380], to: [0, 0], absolute: true });
  const drawing = [contactShadow(0, 2, 150, 0.25), limbs.map((limb) => path(limbPath(...limb), fill))];
  return place(x, y, drawing, { scale: height / 400, flip: x % 20 === 10 });
}

/** A curl of the witch's brambles. */
function bramble(x, y, scale, flip) {
  const color = "#7c6aa6";
  const thorns = [
    [-6, -36, -80],
    [2, -70, 80],
    [10, -110, -50],
    [52, -138, 0],
    [92, -108, 80],
  ];
  const drawing = [
    path(limbPath([0, 8, -16, -90, 20, -146, 64, -136], 16, 8), color),
    line("M62-136C108-124 96-66 60-74C38-80 46-108 64-102", color, 7),
    thorns.map(([left, top, rotate]) => place(left, top, path("M-7 0L0-20L7 0Z", color), { rotate })),
  ];
  return place(x, y, drawing, { scale, flip });
}

function witheredGlade() {
  const stone = ["#d6c8d2", "#9c8aab"];
  const litter = (random, index) =>
    index % 2
      ? place(0, 0, leaf(0, 0, random.between(20, 32), random.between(50, 310), DRY_LEAF), { scale: [1, 0.6] })
      : grassTuft(0, 0, random.between(14, 26), ["#d9c7ae", "#a48f9c"]);
  return [
    sky(["#8a86c6", "#b3a8d8", "#dcc9e2", "#f2e0e0"], 480),
    circle(1270, 250, 150, soft("#fff6e6", 0.7)),
    circle(1270, 250, 46, "#fbf1ea", { opacity: 0.85 }),
    clouds({ light: "#d3cbe8", shade: "#9d94c9" }),
    cloud(1230, 288, 190, { light: "#d3cbe8", shade: "#9d94c9" }),
    mountains(450, { color: "#a39bcd", haze: "#e8d9e4" }),
    farHills(["#c7bcd8", "#b3a8cb"]),
    middleHills(["#cbbfcf", "#b0a3c0"]),
    FAR_TREES.map(([x, y, height]) => bareTree(x, y, height, ["#a99ec8", "#9588b8"])),
    ellipse(1050, 556, 250, 34, linear(["#a79bb8", "#c9bcc6"])),
    line("M900 556l50-6 30 12 60-8 40 10 70-12 50 6M980 562l-14 14M1080 564l16 14", "#9184a8", 3),
    cliff(
      stone,
      ["#c9bbbd", "#ab9cb0"],
      path("M-28-176H28Q38-150 40 4H-40Q-38-150-28-176Z", fade("#8478aa", 0.5, 0.2)),
    ),
    [150, 760, 1350].map((x) => ellipse(x, 530, 380, 46, soft("#f6eefa", 0.7))),
    knoll(["#d3c3bf", "#9f8fae"]),
    scatter("litter", 90, GROUND, litter),
    NEAR_TREES.map(([x, y, height]) => bareTree(x, y, height, ["#9a8cbd", "#776798"])),
    rock(300, 690, 84, stone),
    rock(352, 700, 44, stone),
    [bramble(-150, 780, 1.5), bramble(215, 785, 0.8), bramble(-30, 780, 0.9)],
    [bramble(1520, 780, 1.5, true), bramble(1290, 780, 1), bramble(1170, 785, 0.75, true)],
    vignette(0.24),
  ];
}

function springGlade() {
  const far = (tone, amount) => tint(tone, "#e8f6ff", amount);
  return [
    sky("day", 480),
    clouds(),
    sun(1040, 120, 50),
    rainbow(1130, 500, 290),
    mountains(450, { haze: "#eef6ff" }),
    farHills(far(MINT, 0.35)),
    treeLine(500, far(LEAF, 0.45), { size: 28 }),
    middleHills(far(GRASS, 0.25)),
    FAR_TREES.map(([x, y, height, tone]) => tree(x, y, height, far(tone, 0.25))),
    place(1050, 556, pond(0, 0, 500), { scale: [1, 0.62] }),
    cliff(["#fbeedd", "#cdab9e"], far(GRASS, 0.1), waterfall),
    knoll(["#c2f08e", "#5cbf6b"]),
    ellipse(TREE_FOOT[0], 690, 430, 80, soft("#2f9a68", 0.4)),
    flowerField(GROUND, 190, { seed: "spring" }),
    NEAR_TREES.map(([x, y, height, tone]) => tree(x, y, height, tone, { blossoms: WHITE_BLOSSOM })),
    bush(-60, 680, 240, GRASS, { blossoms: PINK }),
    bush(1460, 680, 240, GRASS, { blossoms: VIOLET }),
    rock(300, 690, 84),
    mushroom(352, 704, 56),
    mushroom(386, 712, 34),
    nearCorners(),
    flowerBed(250, 786, 200, { height: 100 }),
    flowerBed(1150, 786, 130, { height: 96 }),
    motes([SCREEN.left, 320, SCREEN.box[2], 340], 22),
  ];
}

export const WITHERED_GLADE = backdrop(`${FOLDER}/withered.jpg`, witheredGlade());
export const SPRING_GLADE = backdrop(`${FOLDER}/spring.jpg`, springGlade());
