// The terrace under the wisteria, at sunset, where the potion is cooked.
import { SCREEN } from "#pack";
import {
  ball,
  bush,
  castle,
  circle,
  clipped,
  cloud,
  ellipse,
  flowerField,
  glow,
  GOLD,
  GRASS,
  hills,
  INK,
  leaf,
  LEAF,
  lighten,
  line,
  linear,
  mix,
  motes,
  mountains,
  mushroom,
  nearCorners,
  path,
  PINK,
  place,
  polar,
  rect,
  seeded,
  sky,
  slab,
  SNOW,
  sun,
  times,
  tint,
  treeLine,
  tube,
  VIOLET,
} from "#kit";

const HAZE = "#ffd9d0";
const LAKE = 400;
const dusky = (tone, amount) => tint(tone, "#b58fd6", amount);

const lake = [
  rect(SCREEN.left, LAKE, SCREEN.box[2], 140, linear(["#ffe0c4", "#e7b4e6", "#b3a5ee"])),
  times(7, (index) => slab(930 + (index % 2 ? 14 : -12), LAKE + 8 + index * 13, 70 + index * 20, 4, 2, "#fff8dc")),
  line("M60 430h90m30 0h24M330 460h70M1180 440h90m-30 30h120M-120 470h110", "#fff", 3, { opacity: 0.5 }),
];

/** Rings of flagstones round the fireplace. */
function paving(x, y) {
  const random = seeded("paving");
  const ring = (inner, outer, count) =>
    times(count, (index) => {
      const [from, to] = [index, index + 1].map((step) => (360 * step) / count + inner);
      const outline = `M${polar(inner, from)}L${polar(outer, from)}A${outer} ${outer} 0 0 1 ${polar(outer, to)}
        L${polar(inner, to)}A${inner} ${inner} 0 0 0 ${polar(inner, from)}Z`;
      return path(outline, mix("#ffeedd", "#f0c6cf", random.next()), { stroke: "#d9aec2", strokeWidth: 7 });
    });
  const stones = [
    circle(0, 30, 612, INK, { opacity: 0.18 }),
    circle(0, 0, 600, "#f6d9d2"),
    [ring(210, 340, 12), ring(340, 470, 17), ring(470, 600, 23)],
  ];
  return place(x, y, stones, { scale: [1, 0.25] });
}

function wisteria(x, y, length, tone) {
  const count = Math.round(length / 7);
  const floret = (index) => {
    const along = index / count;
    const sway = [-1, 1, 0][index % 3] * 15 * (1 - along);
    return ellipse(sway, along * length, 12 - along * 6, 10 - along * 4, ball(lighten(tone, 0.4 * (1 - along))));
  };
  return place(x, y, times(count, floret).reverse());
}

function canopy() {
  const random = seeded("canopy");
  const cluster = (index) => {
    const x = SCREEN.left + index * 44 + random.between(-8, 8);
    const length = (44 + (Math.abs(x - SCREEN.centerX) / 900) ** 2 * 250) * random.between(0.6, 1.15);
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

function lantern(x, y, tone) {
  const paper = ellipse(0, 0, 30, 34, ball(["#fffbe0", tone[1]]));
  const ribs = [10, 22].map((radius) => ellipse(0, 0, radius, 34, "none", { stroke: "#fff", strokeOpacity: 0.6 }));
  return place(x, y, [
    line(`M0 ${-y}V0`, "#fff0d0", 2),
    glow(0, 0, 90, "#fff3a6", 0.7),
    paper,
    clipped(paper, ribs),
    [-34, 34].map((top) => slab(0, top, 24, 8, 3, GOLD)),
  ]);
}

const balustrade = [
  times(41, (index) =>
    place(
      SCREEN.left + index * 45,
      484,
      path("M-6 0H6C2 16 20 34 7 56H-7C-20 34-2 16-6 0Z", tube(["#fff6f6", "#dcc3ea"])),
    ),
  ),
  [474, 536].map((top) => rect(SCREEN.left, top, SCREEN.box[2], 14, linear(["#fffaf7", "#e3cdef"]))),
];

export const wisteriaTerrace = [
  sky("sunset", LAKE),
  sun(930, 345, 50),
  [
    [330, 210, 240],
    [700, 150, 160],
    [1180, 230, 210],
  ].map((at) => cloud(...at, { light: "#ffeef0", shade: "#f5b5d8", opacity: 0.75 })),
  mountains(LAKE, { height: 96, color: "#c39fe6", haze: HAZE }),
  castle(330, LAKE, 150, { haze: 0.35 }),
  treeLine(LAKE, dusky(LEAF, 0.65), { size: 16, right: 250 }),
  treeLine(LAKE, dusky(LEAF, 0.65), { size: 16, left: 1130 }),
  lake,
  balustrade,
  hills(550, dusky(GRASS, 0.18), { heights: [0, 0, 0] }),
  flowerField([SCREEN.left, 565, SCREEN.box[2], 200], 110),
  paving(660, 700),
  [column(70), column(1293)],
  [
    bush(-90, 640, 260, dusky(GRASS, 0.15), { blossoms: PINK }),
    bush(1450, 640, 260, dusky(GRASS, 0.15), { blossoms: GOLD }),
  ],
  [mushroom(1215, 622, 48, PINK, { glowing: true }), mushroom(1180, 612, 32, PINK)],
  [lantern(385, 135, PINK), lantern(1040, 125, GOLD), lantern(-70, 330, GOLD), lantern(1440, 340, PINK)],
  canopy(),
  nearCorners({ leaves: dusky(LEAF, 0.15) }),
  motes([SCREEN.left, 160, SCREEN.box[2], 440], 26, "#fff3a6"),
];
