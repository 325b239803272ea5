// The terrace under the wisteria, at nightfall, where the potion is cooked.
import { SCREEN } from "#pack";
import { balustrade, BLUSH, bush, castle, circle, cloud, contactShadow, ellipse, fairyLights, flowerField } from "#kit";
import { glow, GOLD, GRASS, hills, INK, IVORY, leaf, LEAF, LILAC, line, linear, mix, moon, motes } from "#kit";
import { mountains, mushroom, nearCorners, ORANGE, paperLantern, path, PINK, place, polar, rect, scallops } from "#kit";
import { seeded, sky, SKY, slab, SNOW, starfield, times, tint, treeLine, tube, VIOLET, wisteria } from "#kit";

const HAZE = "#f5a8cf";
const LAKE = 390;
const MOON = [1000, 200];
const dusky = (tone, amount) => tint(tone, "#2f5fc0", amount);

const swan = (x, y, scale, flip) =>
  place(
    x,
    y,
    [
      ellipse(0, 4, 52, 7, "#fff", { opacity: 0.3 }),
      line("M26-10C44-30 14-44 26-60Q34-68 41-58", "#fff", 9),
      path("M42-63L54-54L40-54Z", ORANGE[1]),
      circle(37, -61, 1.6, INK),
      path("M-46-30Q-20-14 10-20Q36-22 34-6Q30 3 0 3Q-40 3-46-30Z", SNOW),
      path("M14-10Q4-40-32-40Q-28-8 14-10Z", IVORY, { stroke: LILAC[1], strokeWidth: 1 }),
    ],
    { scale, flip },
  );

const glitter = (x, width, color) =>
  times(7, (index) =>
    slab(x + (index % 2 ? 12 : -10), LAKE + 8 + index * 12, width + index * 12, 3.5, 2, color, {
      opacity: 0.8 - index * 0.09,
    }),
  );

const lake = [
  rect(SCREEN.left, LAKE, SCREEN.box[2], 160, linear(["#e8a3dc", "#8f7ce0", "#5f62c9"])),
  [glitter(MOON[0], 60, "#fff8dc"), glitter(340, 90, "#ffe9a8")],
  line("M60 430h90m30 0h24M1180 420h90m-30 30h120M-120 450h110", "#fff", 3, { opacity: 0.35 }),
  [swan(1170, 440, 0.7, true), swan(1400, 452, 0.6, true), swan(-20, 450, 0.7, false)],
];

/** Rings of flagstones round the fireplace. */
function paving(x, y) {
  const random = seeded("paving");
  const ring = (inner, outer, count) =>
    times(count, (index) => {
      const [from, to] = [index, index + 1].map((step) => (360 * step) / count + inner);
      const outline = `M${polar(inner, from)}L${polar(outer, from)}A${outer} ${outer} 0 0 1 ${polar(outer, to)}
        L${polar(inner, to)}A${inner} ${inner} 0 0 0 ${polar(inner, from)}Z`;
      return path(outline, mix("#dcbfe6", "#bb9fd9", random.next()), { stroke: "#9479c2", strokeWidth: 7 });
    });
  const stones = [
    circle(0, 30, 612, INK, { opacity: 0.18 }),
    circle(0, 0, 600, "#d9b8dc"),
    [ring(210, 340, 12), ring(340, 470, 17), ring(470, 600, 23)],
    glow(-40, 0, 560, "#ffd08a", 0.95),
  ];
  return place(x, y, stones, { scale: [1, 0.25] });
}

function canopy() {
  const random = seeded("canopy");
  const cluster = (index) => {
    const x = SCREEN.left + index * 44 + random.between(-8, 8);
    const length = (56 + (Math.abs(x - SCREEN.centerX) / 900) ** 2 * 250) * random.between(0.6, 1.15);
    return wisteria(x, 30, length, index % 3 ? VIOLET : PINK);
  };
  const foliage = (index) =>
    leaf(
      SCREEN.left + index * 17,
      random.between(-14, 20),
      48,
      random.between(110, 250),
      dusky(LEAF, (index % 3) * 0.14),
    );
  return [times(42, cluster), rect(SCREEN.left, 0, SCREEN.box[2], 24, dusky(LEAF[1], 0.3)), times(108, foliage)];
}

const column = (x) =>
  place(x, 0, [
    slab(0, 300, 62, 620, 6, tube(["#fff6f6", "#d9bfe8"])),
    line("M-16 0V590M2 0V590M18 0V590", "#c9a8de", 3, { opacity: 0.5 }),
    slab(0, 600, 86, 20, 8, tube(SNOW)),
    slab(0, 622, 106, 30, 8, tube(SNOW)),
    times(24, (index) => leaf(Math.sin(index * 0.8) * 28, 40 + index * 23, 32, index % 2 ? 70 : -70, dusky(LEAF, 0.1))),
  ]);

/** The table at which the sugar, the dew and the wand are handed out. */
const sideTable = (x, y) =>
  place(x, y, [
    contactShadow(0, 152, 170, 0.5),
    path(
      "M-16 0H16C6 50 34 80 12 124Q20 140 56 150Q0 162-56 150Q-20 140-12 124C-34 80-6 50-16 0Z",
      tube(["#fff6f6", "#c4a8e3"]),
    ),
    path(`M-112 0V34${scallops(224, 7, 12)}V0Z`, tube(PINK)),
    ellipse(0, 0, 112, 27, linear(BLUSH), { stroke: "#fff", strokeWidth: 4 }),
  ]);

/** The tools wait over the point `table`. */
export const wisteriaTerrace = (table) => [
  sky(["#35308a", "#6a55c4", "#c47fdc", "#ffbfb8"], LAKE),
  starfield(280, 110),
  moon(...MOON, 50),
  [
    [470, 250, 200],
    [760, 300, 150],
    [1290, 270, 210],
  ].map((at) => cloud(...at, { light: "#f5c4ee", shade: "#b584dc", opacity: 0.55 })),
  mountains(LAKE, { height: 96, color: "#8f74d6", haze: HAZE }),
  glow(340, 310, 190, "#ffe9b8", 0.55),
  castle(340, LAKE, 210, { haze: 0.2, hazeColor: "#8f74d6", lit: true }),
  treeLine(LAKE, dusky(LEAF, 0.7), { size: 18, right: 270 }),
  treeLine(LAKE, dusky(LEAF, 0.7), { size: 18, left: 1130 }),
  lake,
  hills(546, dusky(GRASS, 0.5), { heights: [0, 0, 0] }),
  balustrade(SCREEN.left, SCREEN.right + 38, 550, ["#e9dcff", "#a58fd9"]),
  flowerField([SCREEN.left, 565, SCREEN.box[2], 200], 110, { grass: dusky(LEAF, 0.4) }),
  paving(660, 700),
  [column(70), column(1293)],
  [-90, 1450].map((x) => bush(x, 640, 260, dusky(GRASS, 0.4), { blossoms: PINK })),
  sideTable(...table),
  [mushroom(230, 640, 52, SKY, { glowing: true }), mushroom(272, 630, 32, PINK, { glowing: true })],
  [fairyLights([70, 130], [660, 30], 56), fairyLights([660, 30], [1293, 130], 40)],
  [
    paperLantern(230, 190, ORANGE, 28),
    paperLantern(1150, 190, PINK, 28),
    paperLantern(-70, 330, GOLD),
    paperLantern(1440, 340, PINK),
  ],
  canopy(),
  nearCorners({ leaves: dusky(LEAF, 0.35) }),
  motes([SCREEN.left, 220, SCREEN.box[2], 420], 30, "#fff3a6"),
];
