// The glasshouse in which the flowers are put into the pot.
import { SCREEN } from "#pack";
import { blossom, bush, CHERRY, CLAY, cloud, contactShadow, CREAM, fade, floor, flowerpot, frond, GOLD } from "#kit";
import { GRASS, hills, INK, IVORY, ivy, leaf, LEAF, line, linear, MINT, mirrored, motes, nosegay, path } from "#kit";
import { pattern, PINK, place, polar, rect, rug, scatter, sky, SKY, slab, times, tint, treeLine, tube } from "#kit";
import { VIOLET, wateringCan, WOOD } from "#kit";
import { BLOOMS, petal } from "./common.js";

const { left: LEFT, centerX: MIDDLE } = SCREEN;
const WIDTH = SCREEN.box[2];
const [SILL, FLOOR] = [470, 560];
/** The great window, before whose plain sky the three flowers hover: half its width, and the y of its round top's middle. */
const [VAULT, SPRING] = [450, 440];
const IRON = ["#6fd6c4", "#2b9c9c"];
const SHADE = ["#4fc48f", "#1f7f7a"];
const far = (tone, amount) => tint(tone, "#d6f1ff", amount);

const outside = [
  sky(["#3f9ff0", "#7cc9fb", "#d6f1ff"], SILL),
  [
    [40, 150, 220],
    [520, 350, 170],
    [860, 360, 150],
    [1340, 170, 220],
  ].map((at) => cloud(...at, { opacity: 0.6 })),
  hills(436, far(MINT, 0.4), { depth: 80, swell: 18 }),
  treeLine(466, far(CHERRY, 0.25), { size: 26 }),
];

const onVault = (radius, degrees) => polar(radius, degrees).map((value, axis) => value + [MIDDLE, SPRING][axis]);
const vault = (radius) => `M${MIDDLE - radius} ${SILL}V${SPRING}a${radius} ${radius} 0 0 1 ${2 * radius} 0V${SILL}`;
const girder = (data, width) => [
  line(data, IRON[1], width),
  line(data, IRON[0], width * 0.6),
  line(data, "#fff", 2, { opacity: 0.6 }),
];

/** Rings of tinted panes, which spread from the great window to the edges. */
function glazing() {
  const panes = (inner, outer, shift) =>
    times(14, (index) => {
      const [from, to] = [index * 15 - 105, index * 15 - 90];
      const outline = `M${onVault(inner, from)}L${onVault(outer, from)}A${outer} ${outer} 0 0 1 ${onVault(outer, to)}
        L${onVault(inner, to)}A${inner} ${inner} 0 0 0 ${onVault(inner, from)}Z`;
      const glass = ["#ffd0e6", "#fff6c9", "#d0fbe8", "#ead9ff"][(index + shift) % 4];
      return path(outline, glass, { fillOpacity: 0.88, stroke: IRON[1], strokeWidth: 7 });
    });
  const spokes = times(7, (index) => `M${onVault(120, index * 30 - 90)}L${onVault(VAULT, index * 30 - 90)}`);
  return [
    line([...spokes, vault(120), vault(300)].join(""), "#fff", 4, { opacity: 0.45 }),
    [panes(VAULT, 560, 0), panes(560, 740, 2), panes(740, 1040, 1)],
    [girder(vault(740), 16), girder(vault(560), 14), girder(vault(VAULT), 26)],
  ];
}

const climbingRoses = times(31, (index) => {
  const at = onVault(VAULT + 10 + (index % 2) * 12, index * 6 - 90);
  return [
    [0, 120, 240].map((turn) => leaf(...at, 36, index * 53 + turn, turn ? LEAF : SHADE)),
    index % 3 === 0 && blossom(...at, 12, IVORY),
  ];
});

const hangingBasket = (x, drop, tone) =>
  place(x, drop, [
    line(`M-48 0L0-90L48 0M0-90V${-drop}`, "#e0b070", 3),
    times(9, (index) => leaf((index - 4) * 9, 4, 54, (index - 4) * 21)),
    path("M-54 0H54C52 62-52 62-54 0Z", tube(CLAY)),
    [ivy(-50, 0, 110), ivy(46, 0, 80)],
    scatter(x, 7, [-50, -34, 100, 36], () => blossom(0, 0, 14, tone)),
  ]);

const fern = (length, tone) =>
  [-50, -26, 24, 0].map((rotate) => frond(0, 0, length * (1 - Math.abs(rotate) / 200), rotate, tone));

/** The bed that runs along under the glass, and its low wall. */
const border = [
  mirrored([place(-150, SILL + 30, fern(400, SHADE)), place(90, SILL + 30, fern(300, SHADE))], MIDDLE),
  times(13, (index) => bush(LEFT + index * 150, SILL + 34, 190, SHADE, { blossoms: index % 2 ? IVORY : undefined })),
  rect(LEFT, SILL + 26, WIDTH, FLOOR - SILL - 26, "#e8a28f"),
  rect(
    LEFT,
    SILL + 26,
    WIDTH,
    FLOOR - SILL - 26,
    pattern(
      76,
      44,
      [
        [38, 11],
        [0, 33],
        [76, 33],
      ].map((at) => slab(...at, 71, 18, 4, "#ffcdb5")),
    ),
  ),
  rect(LEFT, SILL + 36, WIDTH, 18, fade(INK, 0.22, 0)),
  rect(LEFT, SILL + 22, WIDTH, 15, linear(CREAM)),
  [-90, 150, 370, 990, 1210, 1460].map((x, index) => ivy(x, SILL + 20, 44 + (index % 2) * 20)),
];

/** Two steps of potted flowers. */
const plantStand = (x, y, tones) =>
  place(x, y, [
    contactShadow(0, 0, 230),
    mirrored([line("M100 0L76-130", WOOD[1], 10)]),
    [slab(0, -130, 190, 14, 6, WOOD), slab(0, -30, 240, 14, 6, WOOD)],
    [flowerpot(-46, -136, 0.8, nosegay("tulip", tones[0])), flowerpot(46, -136, 0.8, nosegay("lupin", tones[1]), SKY)],
    [-70, 0, 70].map((left, index) =>
      flowerpot(
        left,
        -36,
        0.66,
        bush(0, 6, 90, GRASS, { seed: left, blossoms: tones[index % 2] }),
        [MINT, CLAY, VIOLET][index],
      ),
    ),
  ]);

const strayPetal = (random, index) =>
  place(0, 0, place(0, 0, petal(BLOOMS[index % 3], 26), { rotate: random.between(0, 360) }), {
    scale: [1, 0.6],
    opacity: 0.7,
  });

export const greenhouse = [
  outside,
  glazing(),
  climbingRoses,
  floor(FLOOR, ["#ffe0c9", "#f0b9a5"], { tiles: true }),
  border,
  rug(MIDDLE, 688, 600, ["#fff1f8", "#ff9cc8"]),
  scatter("strays", 22, [LEFT, 600, WIDTH, 160], strayPetal),
  [hangingBasket(20, 190, GOLD), hangingBasket(1342, 190, PINK)],
  [plantStand(10, 690, [PINK, VIOLET]), plantStand(1370, 690, [GOLD, PINK])],
  flowerpot(270, 720, 1.15, nosegay("daisy", IVORY), VIOLET),
  wateringCan(1096, 716, 90),
  motes([LEFT, 80, WIDTH, 380], 14),
];

/** Where the snail sits, on the low wall. */
export const WALL_TOP = [1040, SILL + 24];
