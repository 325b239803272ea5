// The bag show: a marble terrace under rose arches, with a carpet that runs out from the castle.
import { backdrop, layout, marker, SCREEN, sprite } from "#pack";
import {
  archPath,
  ball,
  blossom,
  BLUSH,
  bush,
  castle,
  CHERRY,
  clouds,
  contactShadow,
  floor,
  garland,
  GOLD,
  GRASS,
  hills,
  LEAF,
  leaf,
  line,
  linear,
  MINT,
  mirrored,
  motes,
  mountains,
  nearCorners,
  path,
  pearl,
  petalPath,
  PINK,
  place,
  polar,
  puffPath,
  rect,
  RED,
  rose,
  scatter,
  sky,
  slab,
  SNOW,
  sun,
  times,
  tint,
  tree,
  treeLine,
  tube,
} from "#kit";

const MIDDLE = SCREEN.centerX;
const TERRACE_Y = 540;
const ROSES = [PINK, BLUSH, RED, BLUSH];
const far = (tone, amount) => tint(tone, "#eaf4ff", amount);

const distance = [
  sky("day", 450),
  sun(60, 120),
  clouds(),
  mountains(440, { seed: "promenade" }),
  hills(440, far(MINT, 0.4)),
  castle(MIDDLE + 400, 440, 270, { haze: 0.2 }),
  treeLine(478, far(CHERRY, 0.2), { size: 32 }),
  hills(495, far(GRASS, 0.15), { swell: 10 }),
  mirrored([tree(-90, 540, 430, CHERRY, { blossoms: SNOW }), tree(110, 520, 250, far(GRASS, 0.15))], MIDDLE),
];

function balustrade(left, right) {
  const baluster = path("M-7-66H7Q4-50 12-30Q15-14 6-8V0H-6V-8Q-15-14-12-30Q-4-50-7-66Z", tube(["#ffffff", "#d9cdf3"]));
  return [
    times(Math.floor((right - left) / 38), (index) => place(left + 19 + index * 38, TERRACE_Y - 8, baluster)),
    [-78, -4].map((y) => slab((left + right) / 2, TERRACE_Y + y, right - left, 14, 5, linear(SNOW))),
  ];
}

function roseArch(x, y, width, height) {
  const radius = width / 2;
  const onCurve = times(21, (index) => polar(radius, index * 9 - 90)).map(([across, up]) => [
    across,
    up + radius - height,
  ]);
  const onPosts = times(Math.floor((height - radius) / 44), (index) =>
    [-1, 1].map((side) => [side * radius + (index % 2 ? 7 : -7), radius - height + 44 * (index + 1) - 8]),
  ).flat();
  const spots = [...onCurve, ...onPosts];
  return place(x, y, [
    mirrored(contactShadow(radius, 2, 90)),
    line(archPath(width, height).replace("Z", ""), SNOW[1], 26),
    line(archPath(width, height).replace("Z", ""), "#fff", 17),
    spots.map((spot, index) => [0, 130, 240].map((turn) => leaf(...spot, 40, index * 47 + turn, turn ? LEAF : GRASS))),
    spots.map((spot, index) => (index % 3 === 1 ? blossom(...spot, 16, SNOW) : rose(...spot, 21, ROSES[index % 4]))),
  ]);
}

const topiary = (x, y) =>
  place(x, y, [
    contactShadow(0, 0, 110),
    line("M0-60V-130", "#b9794d", 9),
    place(0, -160, [
      path(puffPath(62, 58, 12, 4), ball(LEAF)),
      scatter("topiary", 8, [-40, -40, 80, 76], () => rose(0, 0, 11, BLUSH)),
    ]),
    path("M-40-66H40Q38-24 12-16L26 0H-26L-12-16Q-38-24-40-66Z", tube(["#ffffff", "#cdbdf0"])),
    slab(0, -68, 92, 13, 6, linear(GOLD)),
  ]);

const carpet = (inset, fill) =>
  path(
    `M${MIDDLE - 130 + inset} ${TERRACE_Y}H${MIDDLE + 130 - inset}L${MIDDLE + 270 - inset * 1.6} 768H${MIDDLE - 270 + inset * 1.6}Z`,
    fill,
  );
const petal = (random) =>
  place(0, 0, path(petalPath(17, 14), random.pick([PINK, BLUSH])), { rotate: random.between(0, 360), scale: [1, 0.7] });

export const promenade = [
  distance,
  floor(TERRACE_Y, ["#f6ecff", "#d9c4f5"], { tiles: true }),
  mirrored([bush(390, 530, 190, GRASS, { blossoms: PINK }), balustrade(SCREEN.left, MIDDLE - 210)], MIDDLE),
  carpet(0, linear(GOLD)),
  carpet(9, linear([PINK[0], "#f77fb6"])),
  mirrored(
    [
      garland([-214, 150], [130, 210], 60),
      garland([130, 210], [MIDDLE - 205, 250], 70),
      rect(124, 200, 12, 350, tube(SNOW)),
      pearl(130, 196, 15, GOLD),
    ],
    MIDDLE,
  ),
  roseArch(MIDDLE, TERRACE_Y + 14, 440, 430),
  mirrored([topiary(290, 590), topiary(-40, 620)], MIDDLE),
  scatter("strewn", 60, [SCREEN.left, 570, SCREEN.box[2], 190], petal),
  nearCorners(),
  motes([SCREEN.left, 220, SCREEN.box[2], 360], 20),
];

export default layout("game/json/p002_flowerbagshow.json", [
  sprite("bg", backdrop("game/03_minigame/p002/bg003.png", promenade)),
  marker("yonna", { at: [MIDDLE, 57] }),
]);
