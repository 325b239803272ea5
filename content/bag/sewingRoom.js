// The room in which the bags are made: a work table before a quilted alcove, and a felt board for the loose pieces.
import { SCREEN } from "#pack";
import { archPath, archWindow, ball, BLUSH, bow, bunting, circle, contactShadow, CREAM, darken, ellipse } from "#kit";
import { flower, GOLD, heart, heartPath, INK, IVORY, lighten, line, linear, MINT, mirrored, motes, ORANGE } from "#kit";
import { path, pattern, pearl, petalPath, PINK, place, polar, radial, rug, scatter, shelf, shine, SILVER } from "#kit";
import { SKY, slab, soft, tabletop, times, tube, vignette, VIOLET, wall, WOOD } from "#kit";
import { pincushion, sewingButton, spool, yarn } from "./notions.js";

const TABLE_Y = 575;
const THREADS = [PINK, SKY, GOLD, MINT, VIOLET, ORANGE];

const spoolShelf = (x, y, first) => [
  shelf(x, y, 250),
  times(4, (index) => spool(x - 87 + index * 58, y, index % 2 ? 58 : 70, lighten(THREADS[(first + index) % 6], 0.15))),
];

function clothBolts(x, y) {
  const bolt = (tone, index) => {
    const area = [x + (index % 2) * 10, y - 16 - index * 31, 190 - index * 12, 31, 15];
    return (
      slab(...area, lighten(tone, 0.2)) + slab(...area, pattern(22, 22, circle(11, 11, 3, "#fff")), { opacity: 0.7 })
    );
  };
  return [shelf(x, y, 250), [VIOLET, MINT, PINK].map(bolt)];
}

const vase = (x, y, tone) => [
  contactShadow(x, y, 110),
  [
    [-22, "tulip", PINK, 150],
    [24, "daisy", BLUSH, 160],
    [0, "rose", VIOLET, 190],
  ].map(([rotate, kind, petals, height]) => place(x, y - 60, flower(0, 0, height, petals, { kind }), { rotate })),
  place(x, y, [
    path("M-26-100H26Q18-80 38-56Q54-20 28 0H-28Q-54-20-38-56Q-18-80-26-100Z", tube(tone)),
    place(0, -40, path(heartPath(15), "#fff", { opacity: 0.8 })),
  ]),
];

/** It stands on the table until its last piece is on the bag. */
export const feltBoard = (x) => [
  contactShadow(x, 712, 290),
  slab(x + 6, 424, 264, 590, 40, INK, { opacity: 0.12 }),
  slab(x, 416, 264, 590, 40, WOOD),
  slab(x, 416, 240, 566, 30, ["#e6dbfc", "#c3b0f0"]),
  slab(x, 416, 240, 566, 30, pattern(56, 56, line("M0 28L28 0L56 28L28 56Z", "#fff", 2)), { opacity: 0.4 }),
  slab(x, 416, 218, 544, 22, "none", { stroke: "#fff", strokeWidth: 3, strokeDasharray: "10 10" }),
  [-1, 1].map((side) => [160, 672].map((y) => pearl(x + side * 94, y, 8, GOLD))),
];

const loosePetal = (random) =>
  place(0, 0, path(petalPath(26, 20), lighten(random.pick([PINK, VIOLET, GOLD]), 0.3)), {
    rotate: random.between(0, 360),
    scale: [1, 0.7],
  });

/** Deep and plain, so that any bag, and the white outline of its handle, stands out against it. */
function alcove(x) {
  const arch = archPath(690, TABLE_Y + 20);
  const quilting = pattern(72, 72, [
    line("M0 36L36 0L72 36L36 72Z", "#fff", 2, { strokeDasharray: "6 6" }),
    circle(36, 36, 3.5, "#fff"),
  ]);
  const frill = times(37, (index) => polar(350, index * 5 - 90)).map(([across, up]) =>
    circle(across, up - 250, 19, "#fff"),
  );
  return place(x, TABLE_Y + 40, [
    [frill, mirrored(times(8, (index) => circle(350, index * 31 - 219, 19, "#fff")))],
    path(arch, radial(["#8fe3d6", "#3fb0b8", "#2f8fae"], { at: [0.5, 0.62], radius: 0.7 })),
    path(arch, quilting, { opacity: 0.22 }),
    line(arch, PINK[0], 16),
    line(arch, "#fff", 3, { strokeDasharray: "10 10" }),
    [-52, 52].map((degrees) => place(0, -250, place(0, 0, bow(0, -346, 84), { rotate: degrees }))),
  ]);
}

const sewingMachine = (x, y) =>
  place(x, y, [
    contactShadow(0, 0, 230),
    line("M-66-60V-22", SILVER[1], 5),
    spool(40, -146, 40, SKY),
    slab(104, -108, 20, 70, 9, tube(GOLD)),
    path(
      "M-90-62V-122Q-90-148-62-148H66Q96-148 96-118V-16H38V-82Q38-100 18-100H-26Q-42-100-42-84V-62Q-66-52-90-62Z",
      ball(PINK),
    ),
    line("M40-170L-66-152V-60", SKY[1], 1.5),
    [heart(66, -64, 15, IVORY), shine(-54, -132, 40, -6, 0.6)],
    slab(0, -10, 230, 22, 9, linear(CREAM)),
  ]);

export const sewingRoom = [
  wall(TABLE_Y + 20, ["#fff6e3", "#ffd3b8"], { paper: "flowers", panelling: 110 }),
  archWindow(1420, 400, 190, 270),
  alcove(622),
  bunting(
    [SCREEN.left, 40],
    [330, 20],
    46,
    THREADS.map((tone) => lighten(tone[0], 0.1)),
  ),
  bunting(
    [920, 20],
    [SCREEN.right, 40],
    46,
    THREADS.map((tone) => lighten(tone[0], 0.1)),
  ),
  spoolShelf(130, 250, 0),
  clothBolts(130, 410),
  spoolShelf(-150, 330, 3),
  spoolShelf(1140, 250, 4),
  clothBolts(1140, 410),
  tabletop(TABLE_Y, ["#fbe0bb", "#e0aa78"], { wooden: true }),
  rug(630, 684, 720, ["#fffdf5", "#ffe9a8"]),
  ellipse(626, 698, 250, 34, soft(darken(WOOD[1], 0.4), 0.4)),
  scatter("petals", 26, [SCREEN.left, 610, SCREEN.box[2], 150], loosePetal),
  vase(40, 640, SKY),
  sewingMachine(1400, 640),
  vase(1080, 640, PINK),
  pincushion(222, 716, 104),
  spool(110, 742, 96, VIOLET),
  yarn(-110, 730, 54, PINK),
  yarn(1270, 716, 48, SKY),
  spool(1370, 748, 100, PINK),
  [
    [318, 744, PINK],
    [356, 756, SKY],
    [880, 748, GOLD],
    [1215, 748, MINT],
  ].map(([x, y, tone]) => place(x, y, sewingButton(0, 0, 19, tone), { scale: [1, 0.62] })),
  motes([300, 120, 640, 380], 12),
  vignette(0.12),
];
