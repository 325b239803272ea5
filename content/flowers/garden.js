// The castle garden in the morning, and the round flower bed in it whose five pots the buds come out of.
import { SCREEN } from "#pack";
import { ball, blossom, bush, castle, CHERRY, circle, clipped, cloud, contactShadow, curve, darken } from "#kit";
import { ellipse, fence, flowerBed, flowerField, GOLD, GRASS, heart, hills, INK, IVORY, LEAF, lighten } from "#kit";
import { line, linear, MINT, motes, nearCorners, path, PINK, place, polar, puffPath, roseArch, scallops } from "#kit";
import { scatter, sky, SKY, slab, sun, times, tint, tree, treeLine, tube, VIOLET, WOOD } from "#kit";

/** The bed is a part of a disc round this point, far below the screen. */
const HUB = [702, 1400];
const RIM_RADIUS = 1000;
const POT_TONES = [SKY, GOLD, VIOLET, ["#ffc9a8", "#f58a6a"], MINT];

export const HOLE_ANGLES = times(5, (index) => (index - 2) * 9.8);
/** The point `depth` below the pots' rims, at an angle from the bed's middle. */
export const onBed = (degrees, depth = 0) => polar(RIM_RADIUS - depth, degrees).map((value, axis) => value + HUB[axis]);
const standing = (degrees, depth, drawing) => place(...onBed(degrees, depth), drawing, { rotate: degrees });

const potBack = (tone) => [
  ellipse(0, -8, 77, 19, lighten(tone[0], 0.3)),
  ellipse(0, -6, 66, 13, linear(["#5a3a44", "#8a5a48"])),
];

const potFront = (tone) => [
  contactShadow(0, 112, 150, 0.5),
  path("M-68 20H68L54 102Q0 122-54 102Z", tube(tone)),
  path("M-67 26H67L65 44Q0 66-65 44Z", INK, { opacity: 0.13 }),
  path("M-77-8A77 16 0 0 0 77-8V22A77 17 0 0 1-77 22Z", tube(lighten(tone, 0.12))),
  line("M-75-6A77 16 0 0 0 75-6", "#fff", 4, { opacity: 0.8 }),
  times(5, (index) => circle((index - 2) * 28, 24 - (index - 2) ** 2 * 2, 4.5, "#fff", { opacity: 0.85 })),
  heart(0, 78, 17, IVORY),
];

/** Where a terrace of the bed begins: an arc that drops to the ground at both ends. */
function terraceEdge(depth, reach) {
  const arc = times(9, (index) => onBed((index / 4 - 1) * reach, depth));
  const foot = (sign, [x, y]) => [x + sign * (800 - y) * 0.42, 800];
  return [foot(-1, arc[0]), ...arc, foot(1, arc.at(-1))];
}

function terrace(depth, reach, tone, plant) {
  const count = Math.round(((RIM_RADIUS - depth) * reach * Math.PI) / 90 / 62);
  const angle = (index) => ((2 * index) / count - 1) * reach;
  const shrub = (index) => path(puffPath(50, 36, 9, depth + index), linear([lighten(tone[0], 0.15), tone[1]]));
  return [
    path(`${curve(terraceEdge(depth + 10, reach))}Z`, linear([tone[1], darken(tone[1], 0.25)])),
    times(count + 1, (index) => standing(angle(index), depth + 24, shrub(index))),
    plant && times(count * 2 + 1, (index) => standing(angle(index / 2), depth + 12 + (index % 2) * 22, plant(index))),
  ];
}

const sprig = (tone) => (index) =>
  blossom(0, 0, 11 + ((index * 7) % 4), index % 3 ? tone : IVORY, { rotate: index * 31 });

/** All of the bed that lies in front of the buds. */
export const bedFront = [
  terrace(34, 27, ["#8fdc86", "#46ad6e"]),
  HOLE_ANGLES.map((degrees, index) => standing(degrees, 0, potFront(POT_TONES[index]))),
  terrace(118, 33, ["#a5e58a", "#52b96c"], sprig(lighten(VIOLET, 0.2))),
  terrace(184, 38, ["#7fd488", "#389f6c"]),
  path(`${curve(terraceEdge(254, 36))}Z`, linear(["#fff4dc", "#f3cfa0"])),
  times(23, (index) => standing((index - 11) * 3.9, 254, slab(0, 0, 50, 28, 12, ball(["#fffaf5", "#d9c3dd"])))),
  scatter("gravel", 40, [420, 720, 600, 44], (random) => ellipse(0, 0, random.between(3, 7), 2.5, "#e2b588")),
  flowerBed(205, 790, 190, { height: 120 }),
  flowerBed(1200, 790, 190, { height: 120 }),
];

const far = (tone, amount) => tint(tone, "#e6f4ff", amount);

function topiary(x, y, height, haze) {
  const crown = (top, radius) => place(0, top, path(puffPath(radius, radius, 13, top), ball(far(LEAF, haze))));
  const drawing = [slab(0, -70, 9, 140, 4, far(WOOD, haze)), crown(-74, 46), crown(-140, 33), crown(-186, 21)];
  return place(x, y, drawing, { scale: height / 200 });
}

const hedge = `M${SCREEN.left} 620V470${scallops(SCREEN.box[2], 28, -18)}V620Z`;

export const castleGarden = [
  sky(["#74c6fb", "#b3e4ff", "#e8f7ff", "#fff6e6"], 440),
  sun(1090, 130, 44),
  [
    [-70, 130, 300],
    [330, 170, 230],
    [1440, 110, 280],
  ].map((at) => cloud(...at)),
  [
    [640, 165, 150],
    [930, 200, 170],
  ].map((at) => cloud(...at, { opacity: 0.6 })),
  hills(410, far(MINT, 0.55), { heights: [10, 40, 20, -10, -16, 0, 30, 10], depth: 120 }),
  castle(1270, 384, 220, { haze: 0.3 }),
  treeLine(430, far(LEAF, 0.6), { size: 30 }),
  treeLine(420, far(CHERRY, 0.3), { size: 30, left: 1160 }),
  [215, 1190].map((x) => topiary(x, 480, 170, 0.35)),
  path(hedge, linear(far(LEAF, 0.25))),
  clipped(
    path(hedge, "#000"),
    scatter("hedge", 110, [SCREEN.left, 465, SCREEN.box[2], 90], () => blossom(0, 0, 6, IVORY)),
  ),
  hills(575, ["#b9ec88", "#62c26e"], { swell: 6 }),
  [fence(-200, 220, 590, 70), fence(1220, 1570, 590, 70)],
  flowerField([SCREEN.left, 600, SCREEN.box[2], 165], 90),
  roseArch(10, 640),
  tree(1540, 620, 500, CHERRY, { blossoms: IVORY }),
  bush(1340, 660, 210, GRASS, { blossoms: PINK }),
  nearCorners(),
  motes([SCREEN.left, 200, SCREEN.box[2], 300], 16),
  HOLE_ANGLES.map((degrees, index) => standing(degrees, 0, potBack(POT_TONES[index]))),
];
