// The glasshouse in which the flowers are put into the pot.
import { SCREEN } from "#pack";
import {
  archPath,
  around,
  blossom,
  CHERRY,
  cloud,
  contactShadow,
  ellipse,
  fade,
  flower,
  frond,
  GOLD,
  GRASS,
  hills,
  INK,
  leaf,
  LEAF,
  line,
  linear,
  MINT,
  motes,
  path,
  PINK,
  place,
  polar,
  rect,
  rug,
  scatter,
  shine,
  sky,
  SKY,
  slab,
  tabletop,
  times,
  tint,
  tree,
  treeLine,
  tube,
  veil,
  VIOLET,
} from "#kit";
import { BLOOMS, petal } from "./common.js";

const SILL = 440;
const BENCH = 530;
const BAY = 340;
const CLAY = ["#ffc9a8", "#ee8f70"];
const bays = (draw) => times(7, (index) => place(SCREEN.centerX + (index - 3) * BAY, SILL, draw(index)));
const far = (tone, amount) => tint(tone, "#e4f8f6", amount);

const outside = [
  sky(["#86d3f7", "#c2efff", "#effcf6"], SILL),
  [60, 540, 900, 1380].map((x, index) => cloud(x, 170 + (index % 2) * 70, 220, { opacity: 0.8 })),
  hills(370, far(MINT, 0.4), { depth: 100 }),
  treeLine(415, far(LEAF, 0.45), { size: 30 }),
  [-60, 1420].map((x) => tree(x, 470, 330, far(CHERRY, 0.45))),
  hills(425, far(GRASS, 0.3), { swell: 8 }),
  veil(0.16),
];

function glazing() {
  const arch = archPath(BAY - 30, SILL - 30);
  const spring = (BAY - 30) / 2 - (SILL - 30);
  const spokes = [-45, 0, 45].map((degrees) => `M${polar(56, degrees)}L${polar(155, degrees)}`).join("");
  return [
    path(`M${-BAY / 2 - 1} 0V${-SILL}H${BAY / 2 + 1}V0Z${arch}`, "#a9e6d6", { fillRule: "evenodd" }),
    path("M-150-60L40-330h46L-150 0Z", "#fff", { opacity: 0.16 }),
    place(
      0,
      spring,
      line(`${spokes}M-56 0a56 56 0 0 1 112 0M-155 0H155M-56 0V255M56 0V255`, "#fff", 5, { opacity: 0.7 }),
    ),
    line(arch, "#7fcdbd", 17),
    line(arch, "#fff", 11),
  ];
}

const clayPot = (tone = CLAY) => [
  contactShadow(0, 0, 80),
  path("M-34-52H34L26-2Q0 5-26-2Z", tube(tone)),
  slab(0, -54, 80, 18, 7, tube(tone)),
];

function potted(x, y, scale, kind, tone, potTone) {
  const stems = [-20, 20, 0].map((lean) => flower(lean * 0.7, -54, lean ? 84 : 108, tone, { kind, lean }));
  return place(x, y, [stems, clayPot(potTone)], { scale });
}

function hangingPlant(x, drop, tone) {
  const vine = (left, count) =>
    times(count, (index) => leaf(left + Math.sin(index) * 4, index * 17, 27, index % 2 ? 130 : -130));
  return place(x, drop, [
    line(`M-48 0L0-90L48 0M0-90V${-drop}`, "#e0b070", 3),
    times(9, (index) => leaf((index - 4) * 9, 4, 54, (index - 4) * 21)),
    path("M-54 0H54C52 62-52 62-54 0Z", tube(CLAY)),
    [vine(-50, 7), vine(-20, 3), vine(46, 5)],
    scatter(x, 7, [-50, -34, 100, 36], () => blossom(0, 0, 14, tone)),
  ]);
}

const wateringCan = [
  contactShadow(0, 0, 170),
  line("M46-92C116-110 116-20 52-26", "#e87bb0", 12),
  path("M-48-22L-122-108L-110-118L-46-62Z", PINK),
  place(-120, -117, ellipse(0, 0, 24, 11, GOLD), { rotate: -42 }),
  path("M-48-108H48L58-6Q0 8-58-6Z", tube(PINK)),
  ellipse(0, -108, 48, 10, "#c9508f", { stroke: "#ffd0e6", strokeWidth: 4 }),
  blossom(0, -50, 24, ["#ffffff", "#ffe3f1"]),
  shine(-34, -70, 36, -84, 0.5),
];

const strayPetal = (random, index) =>
  place(0, 0, place(0, 0, petal(BLOOMS[index % 3], 26), { rotate: random.between(0, 360) }), {
    scale: [1, 0.6],
    opacity: 0.7,
  });

export const greenhouse = [
  outside,
  bays(glazing),
  bays(() => place(BAY / 2, -392, [around(4, leaf(0, 0, 40, 0, MINT), 45), blossom(0, 0, 22, ["#ffffff", "#dff7ef"])])),
  rect(SCREEN.left, SILL, SCREEN.box[2], BENCH - SILL, linear(["#b8ecde", "#86d2c1"])),
  bays(() => slab(0, 56, BAY - 50, 46, 10, "#fff", { fillOpacity: 0.2, stroke: "#fff", strokeWidth: 3 })),
  rect(SCREEN.left, SILL + 14, SCREEN.box[2], 16, fade(INK, 0.15, 0)),
  rect(SCREEN.left, SILL - 2, SCREEN.box[2], 16, linear(["#ffffff", "#e3f3f0"])),
  tabletop(BENCH, ["#ffe6c4", "#e6b27f"], { wooden: true }),
  rug(SCREEN.centerX, 684, 620, ["#fff1f8", "#ffbfdf"]),
  scatter("strays", 22, [SCREEN.left, 600, SCREEN.box[2], 160], strayPetal),
  [hangingPlant(2, 200, GOLD), hangingPlant(1362, 200, VIOLET)],
  [frond(-150, 560, 330, -8), frond(-120, 560, 260, 26), frond(1500, 560, 330, -24), frond(1530, 560, 280, 8)],
  [place(-135, 610, clayPot(SKY), { scale: 1.5 }), place(1515, 610, clayPot(GOLD), { scale: 1.5 })],
  potted(60, 600, 1.15, "tulip", PINK),
  potted(1290, 590, 1.1, "lupin", VIOLET),
  potted(320, 590, 0.8, "daisy", ["#ffffff", "#ffe3f1"], MINT),
  potted(240, 735, 1.1, "rose", PINK, VIOLET),
  place(1095, 700, wateringCan, { scale: 0.9 }),
  potted(1390, 740, 1.25, "daisy", GOLD, SKY),
  motes([SCREEN.left, 80, SCREEN.box[2], 380], 18),
];
