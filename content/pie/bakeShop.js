// The bake shop where the pie is made: a table in a checked cloth, before the oven and the shelves of cakes.
import { SCREEN } from "#pack";
import { archPath, archWindow, ball, BLUSH, bow, clipped, CREAM, curtains, darken, ellipse, fade, floor } from "#kit";
import { flowerpot, glow, GOLD, heart, heartPath, INK, leaf, lighten, LILAC, linear, lit, MINT, mirrored } from "#kit";
import { nosegay, ORANGE, path, pattern, PINK, place, polar, polygon, prop, rect, RED, scallops, SKY } from "#kit";
import { slab, SNOW, soft, starPath, times, tube, vignette, VIOLET, wall, WOOD } from "#kit";
import { cakeStand, canister, cutter, eggBowl, flourSack, preserve } from "./kitchenware.js";

const { left: LEFT, centerX: MIDDLE } = SCREEN;
const WIDTH = SCREEN.box[2];
const FLOOR = 470;
/** The table top's far and near edges: their y, and half their width. */
const [FAR, NEAR] = [
  { y: 292, half: 560 },
  { y: 706, half: 760 },
];
const BRICK = ["#ffc4b3", "#e8788a"];

function oven(x, y) {
  const bricks = pattern(
    64,
    52,
    [
      [32, 13],
      [0, 39],
      [64, 39],
    ].map((at) => slab(...at, 59, 21, 5, "#fff")),
  );
  const dome = archPath(370, 250);
  const flame = (dx, height) =>
    place(dx, -40, [leaf(0, 0, height, dx / 6, ORANGE), leaf(0, 0, height * 0.6, dx / 6, GOLD)]);
  const keystone = (index) => place(0, -82, place(0, 0, slab(0, -108, 36, 34, 7, CREAM), { rotate: (index - 4) * 21 }));
  return place(x, y, [
    glow(0, -110, 330, "#fff3c9", 0.7),
    [tube(BRICK), bricks].map((fill, index) => rect(-62, -y, 124, 110, fill, { opacity: index ? 0.3 : 1 })),
    place(6, 4, path(dome, INK, { opacity: 0.14 })),
    path(dome, ball(BRICK)),
    path(dome, bricks, { opacity: 0.3 }),
    path(archPath(196, 180), linear(["#5f3566", "#d9604e"])),
    ellipse(0, -62, 96, 74, soft("#ffd75e", 0.95)),
    [flame(-42, 66), flame(42, 70), flame(0, 102)],
    [-8, 8].map((rotate) => place(0, -40, slab(0, 0, 140, 18, 9, darken(WOOD)), { rotate })),
    [times(9, keystone), mirrored(slab(108, -48, 34, 44, 7, CREAM))],
    heart(0, -191, 12, PINK),
    slab(0, -20, 400, 20, 9, linear(SNOW)),
  ]);
}

/** Two shelves under a striped awning, down to the floor. `upper` and `lower` stand round the origin. */
function dresser(x, upper, lower) {
  const stripe = (index) => path(`M${index * 40 - 160} 0v44${scallops(40, 1, 16)}V0Z`, linear(index % 2 ? SNOW : PINK));
  return place(x, 0, [
    rect(-144, 0, 300, FLOOR + 6, INK, { opacity: 0.14 }),
    rect(-150, 0, 300, FLOOR + 10, lit(MINT)),
    rect(-134, 0, 268, 270, linear(["#3fae9f", "#c4f5e2"])),
    [place(0, 160, upper), place(0, 266, lower)],
    [160, 266].map((top) => path(`M-140 ${top}v8${scallops(280, 14, 7)}v-8Z`, "#fff")),
    times(8, stripe),
  ]);
}

const row = (names, size) => names.map((name, index) => prop(name, (index - 1) * 86, -size * 0.42, size));
const cakes = [
  cakeStand(-88, 0, "shortcake", 66),
  cakeStand(0, 0, "birthday-cake", 80),
  cakeStand(88, 0, "cupcake", 62),
];
const jams = [preserve(-80, 0, 70, RED), preserve(0, 0, 80, VIOLET), preserve(80, 0, 70, ORANGE)];

/** A point of the table top: `across` runs from -1 to 1, and `near` from 0 to 1. */
function onTable(across, near) {
  const share = near / (1 + (1 - near) * (NEAR.half / FAR.half - 1));
  const between = (key) => FAR[key] + (NEAR[key] - FAR[key]) * share;
  return [MIDDLE + across * between("half"), between("y")];
}

function checkedTable() {
  const patch = (left, right, far, near) => [
    onTable(left, far),
    onTable(right, far),
    onTable(right, near),
    onTable(left, near),
  ];
  const top = path(polygon(patch(-1, 1, 0, 1), 30), "#fff6fa");
  const band = (...edges) => path(polygon(patch(...edges)), "#ff8fbf", { opacity: 0.3 });
  const [left, width] = [MIDDLE - NEAR.half + 10, NEAR.half * 2 - 20];
  const hem = (drop) =>
    path(
      `M${left} ${NEAR.y - 16}V${NEAR.y + drop}${scallops(width, 25, 16)}V${NEAR.y - 16}Z`,
      drop > 30 ? "#fff" : linear([...PINK].reverse()),
    );
  return [
    rect(left + 20, NEAR.y, width - 40, 70, "#8a5a8c"),
    [hem(38), hem(26)],
    top,
    clipped(top, [
      times(13, (index) => band(index * 0.16 - 1, index * 0.16 - 0.92, 0, 1)),
      times(7, (index) => band(-1, 1, (index * 2) / 13, (index * 2 + 1) / 13)),
      rect(LEFT, FAR.y, WIDTH, 120, fade(VIOLET[1], 0.22, 0)),
    ]),
    [0.1, 0.3, 0.5, 0.7, 0.9].map((share) => bow(left + width * share, NEAR.y + 16, 56, GOLD)),
  ];
}

function doily(x, y) {
  const hole = (index) => {
    const [dx, dy] = polar(1, index * 7.5);
    return [ellipse(dx * 340, dy * 150, 23, 15, "#fff"), ellipse(dx * 340, dy * 150, 6, 4, BLUSH[1])];
  };
  return place(x, y, [
    ellipse(0, 8, 364, 164, INK, { opacity: 0.07 }),
    ellipse(0, 0, 340, 150, "#fff"),
    times(48, hole),
    ellipse(0, 0, 306, 130, linear(lighten(LILAC, 0.3)), {
      stroke: VIOLET[0],
      strokeWidth: 3,
      strokeDasharray: "10 9",
    }),
  ]);
}

/** The pie is made on the doily whose middle is (x, y). */
export const bakeShop = (x, y) => [
  wall(FLOOR, ["#e3d3ff", "#a98af0"], { paper: "hearts", panelling: 150 }),
  floor(FLOOR, ["#ffe3bd", "#e8a878"]),
  [-50, 1410].map((left) => archWindow(left, 290, 170, 210) + curtains(left, 60, 250, 250, GOLD)),
  dresser(x - 350, jams, row(["bread", "croissant", "pretzel"], 80)),
  dresser(x + 400, cakes, row(["doughnut", "custard", "cookie"], 72)),
  oven(x, FAR.y + 10),
  [flourSack(-130, 560), flowerpot(1500, 560, 1.2, nosegay("daisy", GOLD), SKY)],
  checkedTable(),
  doily(x, y),
  [eggBowl(110, 560), canister(1260, 520, 120, MINT)],
  cutter(70, 640, heartPath(40), RED),
  cutter(226, 660, starPath(34), GOLD),
  cutter(1290, 630, heartPath(40), SKY),
  vignette(0.12),
];
