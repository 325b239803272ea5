// The bag show: a marble terrace under rose arches, with a carpet that runs in from the park.
import { backdrop, layout, marker, SCREEN, sprite } from "#pack";
import { ball, balustrade, blossom, BLUSH, castle, CHERRY, clouds, contactShadow, curve, floor, garland } from "#kit";
import { GOLD, GRASS, hills, leaf, LEAF, line, linear, MINT, mirrored, motes, mountains, nearCorners } from "#kit";
import { path, pearl, petalPath, PINK, place, polar, puffPath, rect, RED, rose, scatter, sky, slab, SNOW } from "#kit";
import { sun, times, tint, tree, treeLine, tube } from "#kit";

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
  castle(MIDDLE + 410, 440, 230, { haze: 0.2 }),
  treeLine(478, far(CHERRY, 0.2), { size: 32 }),
  hills(495, far(GRASS, 0.15), { swell: 10 }),
  mirrored([tree(-90, 540, 430, CHERRY, { blossoms: SNOW }), tree(110, 520, 250, far(GRASS, 0.15))], MIDDLE),
];

/** The roses keep to the top: the columns stand behind the bags, and must not compete with them. */
function bower(x, y, width, height) {
  const [radius, shoulder] = [width / 2, -270];
  const rise = (height + shoulder) / radius;
  const spots = times(25, (index) => polar(radius, index * 7.5 - 90)).map(([across, up]) => [
    across,
    shoulder + up * rise,
  ]);
  const column = place(radius, 0, [
    contactShadow(0, 2, 100),
    rect(-19, shoulder, 38, -shoulder, tube(["#ffffff", "#d3c4f2"])),
    line(`M-8-30V${shoulder + 44}M7-30V${shoulder + 44}`, "#d3c4f2", 3),
    [-9, shoulder + 30].map((top) => slab(0, top, 60, 18, 6, linear(SNOW))),
  ]);
  return place(x, y, [
    mirrored(column),
    line(curve(spots), "#fff", 24),
    spots.map((spot, index) => [0, 130, 240].map((turn) => leaf(...spot, 42, index * 47 + turn, turn ? LEAF : GRASS))),
    spots.map((spot, index) => (index % 3 === 1 ? blossom(...spot, 17, SNOW) : rose(...spot, 22, ROSES[index % 4]))),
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
  mirrored([balustrade(SCREEN.left, MIDDLE - 250, TERRACE_Y)], MIDDLE),
  carpet(0, linear(GOLD)),
  carpet(9, linear(["#f78aa8", "#dc4a78"])),
  mirrored(
    [
      garland([-214, 150], [130, 210], 60),
      garland([130, 210], [MIDDLE - 260, 240], 70),
      rect(124, 200, 12, 350, tube(SNOW)),
      pearl(130, 196, 15, GOLD),
    ],
    MIDDLE,
  ),
  bower(MIDDLE, TERRACE_Y + 14, 540, 440),
  rect(
    SCREEN.left,
    300,
    SCREEN.box[2],
    250,
    linear([
      [0, "#fff", 0],
      [0.6, "#fff", 0.25],
      [1, "#fff", 0],
    ]),
  ),
  mirrored(topiary(10, 610), MIDDLE),
  scatter("strewn", 60, [SCREEN.left, 570, SCREEN.box[2], 190], petal),
  nearCorners(),
  motes([SCREEN.left, 220, SCREEN.box[2], 360], 20),
];

export default layout("game/json/p002_flowerbagshow.json", [
  sprite("bg", backdrop("game/03_minigame/p002/bg003.png", promenade)),
  marker("yonna", { at: [MIDDLE, 57] }),
]);
