// The clearing round the hamster's oak, at sunrise and by night. Both are one drawing, so the torch seems to light it.
import { define, SCREEN } from "#pack";
import { archPath, ball, blossom, bush, castle, CHERRY, circle, cloud, contactShadow, curve, darken } from "#kit";
import { ellipse, fade, fairyLights, flipY, flower, flowerBed, flowerField, frond, glow, GOLD, GRASS } from "#kit";
import { grassTuft, group, hills, leaf, LEAF, lighten, line, linear, MINT, moon, motes, mushroom, path } from "#kit";
import { pine, PINK, place, polar, puffPath, RED, rock, scatter, sky, SKY, slab, starfield, sun, times } from "#kit";
import { tint, tree, treeLine, VIOLET } from "#kit";

const BARK = ["#d9a06c", "#8f5a3f"];
const SAND = ["#fff3d0", "#f0cf98"];
const far = (tone, amount) => tint(tone, "#ffe9d0", amount);

/** Where the hamster stands, in the drawing. */
export const PERCH = [1068, 392];
/** Where the game has the frog land, with y up, and how far from there its feet are in the drawing. */
const LANDINGS = [
  [176, 115],
  [317, 143],
  [438, 136],
  [572, 180],
  [716, 193],
  [840, 139],
];
const FROG_FEET = [40, -26];

/** A mass of leaves with a lit top and a fringe of single leaves below. */
function foliage(x, y, radius, tone) {
  const sprig = (random) => leaf(0, 0, random.between(20, 30), random.between(120, 240), lighten(tone, 0.18));
  const fringe = times(11, (index) => {
    const angle = 100 + index * 16;
    const [left, top] = polar(radius * 0.86, angle);
    return leaf(left, top * 0.66, index % 2 ? 34 : 44, 180 + (angle - 180) * 0.6, darken(tone, index % 2 ? 0.12 : 0));
  });
  return place(x, y, [
    fringe,
    path(puffPath(radius, radius * 0.66, 13, x), linear([tone[0], tone[1]])),
    place(
      -radius * 0.12,
      -radius * 0.1,
      path(puffPath(radius * 0.72, radius * 0.44, 10, y), fade(lighten(tone[0]), 0.7)),
    ),
    scatter(x, 9, [-radius * 0.7, -radius * 0.3, radius * 1.4, radius * 0.7], sprig),
  ]);
}

const canopy = [
  [
    [-150, 170, 140],
    [70, 160, 130],
    [200, 90, 110],
    [350, 10, 120],
    [1510, 180, 140],
    [1340, 150, 120],
    [1200, 100, 110],
    [1020, 10, 120],
  ].map((spot) => foliage(...spot, darken(LEAF, 0.08))),
  [
    [-140, 50, 140],
    [50, 50, 120],
    [210, -10, 110],
    [1480, 60, 140],
    [1310, 40, 120],
    [1150, -4, 110],
  ].map((spot) => foliage(...spot, [GRASS[0], LEAF[1]])),
];

const grain = (data) => line(data, darken(BARK[1], 0.2), 4, { opacity: 0.3 });
const trunk = (data) => path(data, linear([BARK[0], BARK[1], darken(BARK[1], 0.25)], { to: [1, 0] }));

/** The bough that the hamster stands on. */
export const bough = [
  path(
    "M1250 360Q1190 392 1100 386Q1010 382 950 398Q938 406 952 410Q1020 410 1090 424Q1180 440 1250 440Z",
    linear(BARK),
  ),
  line("M975 398Q1040 389 1110 394Q1170 396 1206 386", lighten(BARK[0], 0.4), 4, { opacity: 0.7 }),
  grain("M1050 406q50 8 96 8"),
  [leaf(956, 404, 46, -112), leaf(964, 406, 40, -168), leaf(1010, 412, 36, 170), blossom(958, 404, 13, PINK)],
];

const roundWindow = (x, y, radius) => [
  circle(x, y, radius, ball(["#fffbd0", "#ffb52e"]), { stroke: "#b9794d", strokeWidth: 7 }),
  line(`M${x - radius} ${y}h${2 * radius}M${x} ${y - radius}v${2 * radius}`, "#b9794d", 4),
];
const windows = [roundWindow(1290, 290, 30), roundWindow(1276, 492, 15), roundWindow(50, 290, 24)];

const oak = [
  contactShadow(1290, 572, 400),
  trunk("M1130 576Q1196 548 1204 440Q1212 280 1170 120H1410Q1372 300 1384 440Q1392 548 1460 578Q1290 596 1130 576Z"),
  grain("M1232 200q12 70 6 130M1350 190q-12 120-4 210M1356 450q4 60 26 100M1216 480q-4 44-26 74"),
  place(1276, 580, [
    path(archPath(104, 132), darken(BARK[1], 0.15)),
    path(archPath(86, 123), ["#ff9fb0", "#d9527c"]),
    line("M-18-2V-66M18-2V-66", "#b83c68", 2.5, { opacity: 0.5 }),
    circle(29, -48, 5.5, ball(GOLD)),
    slab(0, 4, 124, 16, 8, SAND),
  ]),
];

const beech = [
  trunk("M-70 520Q-14 490-10 400Q-4 260-40 120H150Q108 270 112 400Q116 490 170 520Z"),
  grain("M14 190q10 60 4 150M88 200q-10 60-6 170"),
];

function lilyPad([x, y], index) {
  const pad = path("M0 2L52 15A62 20 0 1 1 61 4Z", ["#b5ee86", "#3fae66"], { stroke: "#2f9460", strokeWidth: 2 });
  const ripple = ellipse(0, 3, 72, 24, "none", { stroke: "#fff", strokeWidth: 2.5, opacity: 0.55 });
  const veins = line("M0 2L-44-6M0 2L-30 14M0 2L-8-14M0 2L32-11", "#dfffc0", 1.6, { opacity: 0.7 });
  return place(x + FROG_FEET[0], flipY(y) + FROG_FEET[1], [ripple, pad, veins], { flip: index % 2 === 1, scale: 0.92 });
}

const rush = (x, y, height, lean) => [
  line(`M${x} ${y}q0 ${-height / 2} ${lean} ${-height}`, LEAF[1], 4),
  place(x + lean, y - height, slab(0, 0, 12, 34, 6, BARK), { rotate: lean }),
  grassTuft(x, y + 4, 44),
];

const SHORE = [
  [90, 625],
  [230, 566],
  [480, 540],
  [760, 518],
  [940, 548],
  [990, 610],
  [860, 662],
  [560, 672],
  [240, 682],
];
const pond = [
  path(curve(SHORE, { closed: true }), linear(["#5fc0f0", "#b5f0f5"]), { stroke: SAND[0], strokeWidth: 10 }),
  line("M420 566h70m16 0h20M560 632h90m18 0h22M700 606h60M280 652h70M840 556h50", "#fff", 3.5, { opacity: 0.7 }),
  LANDINGS.map(lilyPad),
  [rock(985, 640, 64), rock(1030, 634, 38), rock(400, 690, 48), rush(968, 570, 84, 8), rush(990, 584, 64, 14)],
];

const track = (points, width) => [
  line(curve(points), SAND[1], width + 8, { opacity: 0.6 }),
  line(curve(points), SAND[0], width),
];

const steppingStones = times(9, (index) =>
  place(
    690 + index * 92,
    730 + (index % 2) * 8,
    [ellipse(0, 4, 40, 15, darken(SAND[1], 0.15)), ellipse(0, 0, 40, 14, SAND)],
    { rotate: (index % 3) - 1 },
  ),
);

const MUSHROOMS = [
  [1120, 590, 78, RED],
  [1072, 596, 46, PINK],
  [250, 478, 56, VIOLET],
  [292, 482, 34, SKY],
  [540, 752, 62, SKY],
  [586, 758, 38, PINK],
  [1490, 600, 70, VIOLET],
];
const mushrooms = (glowing) => MUSHROOMS.map((spot) => mushroom(...spot, { glowing }));
const lanterns = [fairyLights([150, 170], [640, 0], 70), fairyLights([700, 0], [1190, 110], 44)];

const land = [
  hills(380, far(["#c9b8f5", "#a9c8f0"], 0.3), { heights: [10, 40, 0, -14, 30, 6, 40, 0], depth: 100 }),
  castle(790, 362, 150, { haze: 0.35 }),
  treeLine(420, far(MINT, 0.3), { size: 34 }),
  [
    [210, 210],
    [430, 150],
    [500, 110],
    [900, 150],
    [1150, 220],
    [-130, 240],
    [1500, 250],
  ].map(([x, height]) => pine(x, 450, height, far(LEAF, 0.28))),
  hills(440, ["#c8f08f", "#55b96a"], { swell: 10, depth: 330 }),
  [tree(335, 458, 230, far(CHERRY, 0.1)), bush(620, 456, 120, GRASS, { blossoms: PINK })],
  flowerField([SCREEN.left, 462, SCREEN.box[2], 300], 190, { seed: "clearing" }),
  track(
    [
      [-230, 500],
      [200, 494],
      [520, 492],
      [820, 488],
      [1040, 506],
      [1200, 540],
    ],
    24,
  ),
  steppingStones,
  [beech, pond, bough, oak, windows, canopy, lanterns, mushrooms(false)],
  [frond(-190, 790, 280, 10), frond(1560, 790, 280, -24), flowerBed(200, 786, 300, { height: 96 })],
];

/** What the hedgehog and the frog hide behind, and the tortoise. */
export const thickets = {
  left: [
    bush(10, 540, 330, LEAF, { blossoms: PINK }),
    bush(-20, 620, 290, darken(LEAF, 0.05)),
    bush(10, 700, 320, GRASS, { blossoms: GOLD }),
  ],
  right: bush(1370, 772, 330, LEAF, { blossoms: VIOLET }),
};

/** These shine by night as by day. */
export const moonflowers = [
  [1040, 782, 92, SKY],
  [1082, 786, 70, VIOLET],
  [1128, 784, 84, PINK],
].map(([x, y, height, tone]) => [
  glow(x + 5, y - height * 0.76, 54, tone[0], 0.55),
  flower(x, y, height, lighten(tone, 0.25), { kind: "tulip" }),
]);

export const woodAtSunrise = [
  sky(["#9fd8ff", "#d9ecff", "#ffeede", "#fff0b8"], 400),
  sun(590, 300, 54),
  [cloud(430, 190, 190, { shade: "#ffdfe8" }), cloud(850, 200, 160, { shade: "#ffdfe8" })],
  land,
];

const MOONLIGHT = define(`<filter color-interpolation-filters="sRGB">
  <feColorMatrix values=".2 0 .03 0 -.02  0 .27 .02 0 -.02  .04 .2 .2 0 .15  0 0 0 1 0"/></filter>`);

export const woodByNight = [
  sky(["#080544", "#18127a", "#3a2496", "#6a3aa8"], 420),
  starfield(360, 150),
  moon(600, 190, 58),
  group([land, thickets.left, thickets.right], { filter: MOONLIGHT }),
  [glow(1290, 290, 120, "#ffc45e", 0.5), glow(1276, 492, 70, "#ffc45e", 0.5), glow(50, 290, 100, "#ffc45e", 0.5)],
  windows,
  group([lanterns, mushrooms(true)], { opacity: 0.8 }),
  line("M570 600h60M556 616h90M580 632h44M592 648h22", "#d9d0ff", 3.5, { opacity: 0.4 }),
  motes([SCREEN.left, 260, SCREEN.box[2], 440], 34, "#fff3a6"),
];
