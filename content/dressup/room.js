// The dressing room: a tower chamber whose great window opens on the valley, with a stage in front of it.
import { SCREEN } from "#pack";
import { archPath, archWindow, balustrade, bow, chandelier, CHERRY, clipped, cloud, curtains, ellipse } from "#kit";
import { fade, floor, garland, gilt, glow, GOLD, GRASS, hills, INK, IVORY, LILAC, line, linear, MINT } from "#kit";
import { mirrored, motes, mountains, path, pearlString, PINK, place, podium, rainbow, rect, rug, SNOW } from "#kit";
import { soft, times, tint, tree, treeLine, vignette, VIOLET, wall } from "#kit";
import { cabinet, column, hatBoxes, kitten, pouf, roseVase, vanity } from "./furniture.js";

const FLOOR = 560;
/** Where Yonna's feet are. With the menu open on the narrowest screen, her wings still have room. */
export const STAGE = [650, 700];
const [MIDDLE] = STAGE;
const ARCH = { width: 480, height: 500 };

const haze = (tone) => tint(tone, "#e9f3ff", 0.35);

const valley = [
  rect(MIDDLE - 300, 0, 600, FLOOR, linear(["#74c6fa", "#bfe6ff", "#fff0f6"])),
  rainbow(MIDDLE, 420, 250, 0.5),
  [cloud(MIDDLE - 150, 200, 150), cloud(MIDDLE + 160, 250, 170)],
  mountains(440),
  [hills(440, haze(MINT), { count: 12, swell: 14 }), treeLine(478, haze(CHERRY), { size: 28 })],
  hills(490, haze(GRASS), { count: 10, swell: 10 }),
  mirrored(tree(MIDDLE - 235, 540, 230, CHERRY), MIDDLE),
];

function greatWindow() {
  const arch = archPath(ARCH.width, ARCH.height);
  return place(MIDDLE, FLOOR, [
    glow(0, -260, 440, "#fff", 0.7),
    clipped(path(arch), [place(-MIDDLE, -FLOOR, valley), balustrade(-ARCH.width / 2, ARCH.width / 2, 0)]),
    line(arch, SNOW[1], 26) + line(arch, "#fff", 18),
    gilt(arch, 6),
  ]);
}

const drapes = [
  place(MIDDLE, 10, curtains(0, 0, 920, 556, PINK), { scale: [0.64, 1] }),
  [-1, 1].map((side) => garland([MIDDLE, 30], [MIDDLE + side * 296, 30], 26, [IVORY, ["#ffe3f1", "#ff9cc8"], GOLD])),
  mirrored(bow(MIDDLE - 276, 356, 56, GOLD), MIDDLE),
];

const sideWindow = (x) => archWindow(x, 392, 170, 260) + curtains(x, 104, 250, 330, VIOLET);
const sunlight = path(
  `M${MIDDLE - 200} ${FLOOR}H${MIDDLE + 200}L${MIDDLE + 420} 768H${MIDDLE - 420}Z`,
  fade("#fff", 0.6, 0),
);

export const room = [
  wall(FLOOR, ["#e6d2ff", "#ad86ee"], { paper: "lattice" }),
  floor(FLOOR, ["#ffd0e6", "#e994c6"], { tiles: true }),
  sunlight,
  times(8, (index) => pearlString([SCREEN.left + index * 224, 34], [SCREEN.left + (index + 1) * 224, 34], 30, 5)),
  [sideWindow(-110), sideWindow(1520)],
  column(70, FLOOR),
  [greatWindow(), drapes],
  [chandelier(1075, 88), chandelier(232, 190)],
  [place(1026, 600, cabinet(0, 0), { scale: 0.84 }), vanity(1275, 614), pouf(1270, 706)],
  [rug(MIDDLE, 716, 720, LILAC), podium(...STAGE, 390), ellipse(...STAGE, 130, 20, soft(INK, 0.3))],
  [roseVase(-120, 640, 1.2), hatBoxes(88, 690), kitten(282, 752), roseVase(1470, 720, 1.3)],
  motes([MIDDLE - 330, 80, 660, 480], 22),
  vignette(0.12),
];
