// The great tree, round its foot: bare and asleep at first, then in leaf and blossom.
import { eased, skeleton } from "#pack";
import { around, ball, blossom, circle, clipped, clump, contactShadow, darken, ellipse, flowerBed, glow } from "#kit";
import { GOLD, leaf, line, linear, mirrored, path, pearl, PINK, place, radial, rays, scatter, soft } from "#kit";
import { each, limbPath, SKELETONS, swing, WHITE_BLOSSOM } from "./plan.js";

const LIVING_BARK = ["#efbf8a", "#a96b47"];
const DEAD_BARK = ["#cbb2ab", "#7d6076"];
const FOLIAGE = ["#bdf08a", "#45b06c"];
const HOLLOW = [0, -118];
const FACE_Y = -280;

const TRUNK =
  "M-178 6Q-104-14-96-90C-90-170-84-230-92-300Q-96-350-60-372H60Q96-350 92-300C84-230 90-170 96-90Q104-14 178 6" +
  "Q140 24 92 8Q70 32 30 16Q0 30-34 16Q-74 34-96 8Q-140 24-178 6Z";

/** Each limb's curve, and its width at the foot and the tip. */
const LIMBS = [
  [[-50, -290, -110, -400, -250, -350, -335, -455], 86, 7],
  [[50, -290, 110, -410, 250, -350, 345, -465], 86, 7],
  [[-36, -320, -50, -440, -170, -470, -190, -600], 76, 7],
  [[36, -320, 60, -450, 160, -460, 195, -595], 76, 7],
  [[0, -330, 16, -450, -26, -530, 8, -650], 66, 6],
  [[-200, -385, -220, -430, -268, -460, -262, -535], 26],
  [[210, -388, 230, -440, 276, -470, 268, -545], 26],
  [[-262, -402, -300, -390, -340, -380, -372, -398], 16],
  [[268, -406, 304, -392, 346, -384, 378, -404], 16],
  [[-116, -470, -96, -520, -112, -560, -88, -610], 22],
  [[122, -470, 98, -520, 116, -566, 92, -615], 22],
  [[-168, -535, -196, -545, -222, -560, -232, -588], 13],
  [[172, -535, 198, -545, 226, -556, 238, -586], 13],
  [[-4, -540, 20, -556, 44, -570, 48, -604], 14],
  [[-4, -566, -26, -580, -44, -596, -46, -626], 12],
];

function wood([light, shade]) {
  const shapes = (fill) => [LIMBS.map((limb) => path(limbPath(...limb), fill)), path(TRUNK, fill)];
  const grain =
    "M-70-330q10 50 4 96M-74-190q-2 30-6 50M-84-70q-8 44-44 66M72-320q-8 44-2 84M76-196q0 30 5 54M84-66q10 42 44 62" +
    "M-44-22q-4 18-16 30M42-22q4 16 14 28M-110-352q-40-26-90-30M112-358q40-24 90-26M-62-400q-18-40-48-62" +
    "M66-404q22-40 50-60M2-400q2-40-4-80";
  const deep = darken(shade, 0.25);
  return [
    shapes(radial([light, shade], { at: [-36, -240], radius: 330, absolute: true })),
    clipped(shapes("#000"), [
      ellipse(120, -130, 90, 250, soft(deep, 0.75)),
      ellipse(-124, -110, 50, 190, soft(deep, 0.4)),
      ellipse(0, 30, 240, 60, soft(deep, 0.6)),
      line(grain, deep, 4, { opacity: 0.35 }),
    ]),
    place(...HOLLOW, [
      ellipse(0, 0, 72, 84, linear([light, shade]), { stroke: deep, strokeWidth: 3, strokeOpacity: 0.4 }),
      ellipse(0, 0, 61, 73, radial(["#6b4a9c", "#3d2868"])),
    ]),
    ellipse(0, FACE_Y + 20, 15, 12, ball([light, shade])),
  ];
}

const LASH = "#553463";
const cheeks = (opacity) => mirrored(ellipse(56, 26, 24, 17, soft("#ff6f9f", opacity)));
const smile = [path("M-21 40Q0 47 21 40Q18 64 0 64Q-18 64-21 40Z", "#8c2f55"), ellipse(0, 57, 10, 6, "#ff8fb0")];
const eye = (x) => [
  ellipse(x, -4, 17, 20, "#fff"),
  ellipse(x, -2, 13, 16, linear(["#2f6b55", "#6fd08a"])),
  ellipse(x, -3, 7, 9, "#2a2046"),
  circle(x - 5, -10, 5, "#fff"),
  circle(x + 5, 5, 2.4, "#fff"),
];
const face = (drawing) => place(0, FACE_Y, drawing);
const FACES = {
  sad: face([
    cheeks(0.3),
    mirrored([line("M20 0q17 15 35 0M52 4l7 6M43 8l4 8", LASH, 4.5), line("M20-30q14 12 34 12", LASH, 4.5)]),
    line("M-16 54q16-15 32 0", LASH, 4.5),
    path("M-52 18q-12 18-8 24q8 8 15 0q3-7-7-24Z", ["#e8f9ff", "#8fd0f7"]),
  ]),
  awake: face([
    cheeks(0.8),
    eye(-37),
    eye(37),
    mirrored(line("M20-12q14-22 33-4l8-5M24-38q14-9 28 0", LASH, 4)),
    smile,
  ]),
  beaming: face([cheeks(0.9), mirrored(line("M20 2q17-22 35 0l7-4M24-36q14-9 28 0", LASH, 4.5)), smile]),
};

/** The clumps of the crown from back to front: middle, radii, and how deep in the shade each is. */
const CLUMPS = [
  [-170, -440, 170, 84, 0.9],
  [170, -440, 170, 84, 0.95],
  [0, -600, 170, 96, 0],
  [-190, -570, 140, 92, 0.05],
  [195, -565, 140, 92, 0.2],
  [-305, -455, 112, 88, 0.25],
  [312, -455, 112, 88, 0.45],
  [-125, -480, 135, 86, 0.2],
  [130, -478, 135, 86, 0.35],
  [0, -490, 110, 92, 0.15],
];

/** Where the fruits' stalks are. */
const FRUITS = [
  [-250, -455],
  [-160, -590],
  [-72, -480],
  [40, -610],
  [125, -478],
  [268, -520],
];

function leaves(spot, index) {
  const [x, y, radiusX, radiusY] = spot;
  const bloom = (random) =>
    blossom(0, 0, random.between(10, 16), random.pick([WHITE_BLOSSOM, WHITE_BLOSSOM, PINK]), {
      rotate: random.between(0, 70),
    });
  const box = [x - radiusX * 0.75, y - radiusY * 0.65, radiusX * 1.5, radiusY * 1.3];
  return [clump(spot, FOLIAGE, `crown ${index}`), scatter(`bloom ${index}`, 6, box, bloom)];
}

const LAST_LEAVES = [
  [-333, -452],
  [193, -590],
  [372, -402],
];
const dryLeaf = ([x, y]) => leaf(x, y, 52, 180, ["#f0c596", "#b9805f"]);

const wreath = place(...HOLLOW, [
  place(0, 0, around(18, pearl(0, -74, 5, GOLD)), { scale: [0.9, 1.06] }),
  mirrored([leaf(40, 72, 44, 60), leaf(24, 80, 36, 110), blossom(34, 72, 16, WHITE_BLOSSOM)]),
  blossom(0, 82, 20, PINK),
]);

/** The leaves come out from the trunk towards the tips. */
const budsAt = ([x, y]) => 0.5 + Math.round(Math.hypot(x, y + 380) / 3.5) / 100;

export const GREAT_TREE = skeleton(`${SKELETONS}/tree`, {
  bones: {
    trunk: { at: [0, 0] },
    crystal: { at: HOLLOW },
    light: { at: HOLLOW },
    flowers: { at: [0, 24] },
    crown: { parent: "trunk", at: [0, -360] },
    ...each("clump", CLUMPS, ([x, y]) => ({ parent: "crown", at: [x, y] })),
    ...each("fruit", FRUITS, (at) => ({ parent: "crown", at })),
    ...each("dryLeaf", LAST_LEAVES, (at) => ({ parent: "trunk", at })),
  },
  slots: {
    shadow: { bone: "root", art: contactShadow(0, 12, 400, 0.4) },
    deadWood: { bone: "trunk", art: [wood(DEAD_BARK), glow(...HOLLOW, 76, "#d9b8ff", 0.8)] },
    livingWood: { bone: "trunk", art: [wood(LIVING_BARK), glow(...HOLLOW, 80, "#fff3a6", 0.9), wreath], alpha: 0 },
    face: { bone: "trunk", art: FACES },
    ...each("dryLeaf", LAST_LEAVES, dryLeaf),
    ...each("clump", CLUMPS, (spot, index) => ({ art: leaves(spot, index), alpha: 0 })),
    flowers: { art: [-138, 138].map((x) => flowerBed(x, 26, 100, { height: 84 })), alpha: 0 },
    light: { art: [rays(...HOLLOW, 150, { color: "#fff8c8", opacity: 0.9 }), glow(...HOLLOW, 110)], alpha: 0 },
  },
  animations: {
    aniWithered: {
      duration: 4,
      bones: {
        trunk: { scale: [1, [1.004, 0.99], 1] },
        ...each("dryLeaf", LAST_LEAVES, (_, index) => ({ rotate: swing(16, index) })),
      },
    },
    aniReborn1: {
      duration: 3,
      bones: {
        trunk: { scale: { 0: 1, 0.35: [1.03, 0.95], 0.8: [0.98, 1.03], 1.3: 1 } },
        light: { scale: { 0: 0.4, 1.4: 3.4 }, rotate: { 0: 0, 1.4: 50 } },
        flowers: { scale: { 0: [1, 0], 1.4: [1, 0], 2: eased(1, "back") } },
        ...each("dryLeaf", LAST_LEAVES, () => ({ y: { 0: 0, 1.2: 200 }, rotate: { 0: 0, 0.5: 50, 1.2: -40 } })),
        ...each("clump", CLUMPS, (spot) => ({
          scale: { 0: 0, [budsAt(spot)]: 0, [budsAt(spot) + 0.7]: eased(1, "back") },
        })),
      },
      slots: {
        livingWood: { alpha: { 0: 0, 0.9: 1 } },
        deadWood: { alpha: { 0: 1, 0.9: 1, 1: 0 } },
        face: { show: { 0: "sad", 0.6: "awake", 1.6: "beaming", 2.7: "awake" } },
        light: { alpha: { 0: 0, 0.3: 1, 1.4: 0 } },
        flowers: { alpha: { 0: 0, 1.4: 0, 1.5: 1 } },
        ...each("dryLeaf", LAST_LEAVES, () => ({ alpha: { 0: 1, 1.2: 0 } })),
        ...each("clump", CLUMPS, () => ({ alpha: 1 })),
      },
    },
    aniReborn2: {
      duration: 5,
      bones: {
        crown: { rotate: swing(0.7, 0) },
        ...each("clump", CLUMPS, (_, index) => ({ rotate: swing(1.6, index), scale: [1, 1.025, 1] })),
      },
      slots: { face: { show: { 0: "awake", 3.6: "beaming", 4.1: "awake" } } },
    },
  },
});
