// The place of the finale: a wisteria arbour by a lake in the evening sun, with three armchairs and a laid table.

import { ball, BLUSH, bow, bush, castle, CHERRY, circle, clipped, clouds, contactShadow, darken, ellipse } from "#kit";
import { fairyLights, flowerBed, flowerField, glow, GOLD, GRASS, heart, heartPath, hills, INK, leaf, LEAF } from "#kit";
import {
  lighten,
  line,
  linear,
  MINT,
  motes,
  path,
  pearl,
  PINK,
  place,
  prop,
  rect,
  rose,
  scallops,
  scatter,
} from "#kit";
import { seeded, shine, sky, SKY, slab, SNOW, sun, times, tint, tree, treeLine, tube, VIOLET, wisteria } from "#kit";
import { SCREEN } from "#pack";

/** Each place at the table has an x, where its chair and its plate stand. */
export const PLACES = [400, 700, 1000];
export const SEAT_Y = 462;
export const PLATE_Y = 684;

const TABLE_Y = 606;
const SHORE_Y = 392;
const [LEFT, , WIDTH] = SCREEN.box;
const far = (tone, amount) => tint(tone, "#ffe4e0", amount);

const lake = [
  sky(["#a9c8fa", "#f6cdea", "#fff0cc"], 340),
  sun(850, 236, 44),
  clouds({ shade: "#f8cfe8", opacity: 0.75 }),
  hills(322, far(VIOLET, 0.55), { heights: [10, 44, 20, 34, 0, -4, 40, 16], depth: 80 }),
  castle(550, 300, 150, { haze: 0.35, hazeColor: "#ffe4f0" }),
  treeLine(338, far(MINT, 0.4), { size: 20 }),
  rect(LEFT, 338, WIDTH, 90, linear(["#ffeede", "#aee0f7"])),
  scatter("ripples", 46, [LEFT, 344, WIDTH, 44], (random) =>
    slab(0, 0, random.between(24, 70), 2.5, 2, "#fff", { opacity: 0.7 }),
  ),
];

const lawn = [
  hills(SHORE_Y, ["#cdf09a", "#62c273"], { heights: [14, 20, 4, -6, -8, 2, 18, 12], depth: 240 }),
  flowerField([LEFT, SHORE_Y + 24, WIDTH, 190], 110, { seed: "arbour" }),
  tree(-90, 470, 400, far(CHERRY, 0.1), { blossoms: SNOW }),
  tree(1470, 470, 400, far(CHERRY, 0.1), { blossoms: SNOW }),
  [90, 1300].map((x) => bush(x, 470, 220, far(GRASS, 0.1), { blossoms: PINK })),
];

function post(x) {
  const twine = times(9, (i) => [x + (i % 2 ? 12 : -12), 110 + 50 * i]);
  return [
    contactShadow(x, 566, 110),
    rect(x - 19, 0, 38, 560, tube(SNOW)),
    slab(x, 554, 62, 26, 8, tube(SNOW)),
    line(`M${x} 60${twine.map(([tx, y]) => `Q${x + 4 * (tx - x)} ${y - 25} ${x} ${y}`).join("")}`, LEAF[1], 4),
    twine.map(([tx, y], i) => [
      leaf(tx, y - 20, 34, i % 2 ? 60 : -60),
      i % 3 !== 1 && rose(tx, y - 24, 15, i % 2 ? PINK : BLUSH),
    ]),
    flowerBed(x, 586, 170, { height: 76 }),
  ];
}

function roof() {
  const random = seeded("wisteria");
  const along = (step, draw) =>
    times(Math.ceil(WIDTH / step) + 1, (i) => draw(LEFT + i * step + random.between(-10, 10), i));
  const hang = (x) => 46 + Math.min(120, ((x - PLACES[1]) / 52) ** 2) + random.between(0, 36);
  return [
    along(58, (x) => wisteria(x, 44, hang(x), far(VIOLET, 0.35))),
    [170, 530, 890].map((x) => fairyLights([x, 56], [x + 346, 56], 64)),
    rect(LEFT, 30, WIDTH, 24, linear(SNOW)),
    along(74, (x, i) => wisteria(x, 40, 0.8 * hang(x), i % 3 ? VIOLET : PINK)),
    along(24, (x) => leaf(x, random.between(-14, 8), 58, random.between(130, 230), darken(LEAF, 0.08))),
    along(34, (x) => leaf(x, random.between(-20, 14), 46, random.between(110, 250), GRASS)),
  ];
}

/** A buttoned armchair whose seat's middle is the origin. */
function armchair(tone) {
  const back =
    "M-98 0C-104-60-126-110-112-156C-102-188-66-192-50-190C-34-222 34-222 50-190C66-192 102-188 112-156C126-110 104-60 98 0Z";
  const soft = lighten(tone, 0.42);
  const frame = { stroke: "#f5c25a", strokeWidth: 9 };
  const buttons = times(15, (i) => [((i % 5) - 2) * 44, -160 + 50 * Math.floor(i / 5)]);
  const sides = (draw) => [place(0, 0, draw, { flip: true }), draw];
  return [
    contactShadow(0, 100, 250),
    sides(path("M68 44H96Q100 70 88 88Q98 100 84 102Q70 100 76 86Q78 66 68 44Z", tube(GOLD))),
    path(back, soft, frame),
    clipped(
      path(back, "#fff"),
      buttons.map(([x, y]) => [
        line(`M${x - 22} ${y - 25}l44 50m0-50l-44 50`, tone[1], 1.5, { opacity: 0.25 }),
        pearl(x, y, 4),
      ]),
    ),
    path(back, "none", { stroke: GOLD[0], strokeWidth: 3 }),
    heart(0, -220, 17, GOLD),
    sides([
      slab(110, -6, 36, 86, 18, ball(lighten(tone, 0.15))),
      circle(112, -44, 23, ball(lighten(tone, 0.2))),
      pearl(112, -44, 7, GOLD),
    ]),
    path(`M-110 20V50${scallops(220, 8, 12)}V20Z`, lighten(tone, 0.6)),
    slab(0, 10, 226, 52, 26, lighten(tone, 0.1)),
    ellipse(0, -2, 104, 17, lighten(tone[0], 0.4)),
    line("M-96 36H96", "#f5c25a", 5),
    bow(0, 42, 46, tone),
  ];
}

const plate = (tone) => [
  contactShadow(0, 22, 230, 0.3),
  ellipse(0, 6, 118, 43, "#dcd2f3"),
  ellipse(0, 0, 120, 43, "#fff", { stroke: "#f5c25a", strokeWidth: 3 }),
  ellipse(0, 0, 106, 36, "none", { stroke: tone[0], strokeWidth: 6, strokeDasharray: "0 14" }),
  ellipse(0, 2, 90, 28, linear([lighten(tone[0], 0.55), "#ffffff"])),
];

const posyJar = (x, y) => [
  contactShadow(x, y, 70),
  [-50, 50, 0].map((turn) => leaf(x, y - 48, 52, turn)),
  path(`M${x - 16} ${y - 52}h32q-6 10 4 20q12 32-20 32t-20-32q10-10 4-20Z`, ball(SKY)),
  shine(x - 10, y - 24, 16, -70),
  rose(x - 19, y - 64, 16, BLUSH),
  rose(x + 19, y - 64, 16, GOLD),
  rose(x, y - 78, 18, PINK),
];

/** A bunch of balloons tied low to an arbour post, leaning out into the garden. */
function balloons(x, lean) {
  const knot = [x, 520];
  const balloon = ([dx, y, tone]) => {
    const [bx, by] = [x + lean * dx, y];
    return [
      line(`M${bx} ${by + 46}Q${bx} ${(by + knot[1]) / 2} ${knot[0]} ${knot[1]}`, "#fff", 2),
      path(`M${bx - 7} ${by + 54}l7-12l7 12Z`, tone[1]),
      ellipse(bx, by, 38, 46, ball(tone)),
      shine(bx - 15, by - 22, 22, -50),
    ];
  };
  return [
    [62, 320, GOLD],
    [132, 296, VIOLET],
    [96, 236, PINK],
    [172, 370, MINT],
  ].map(balloon);
}

/** A two-tier stand of fruit and sweets, at the table's ends, where only the wide screens show it. */
function fruitStand(x, fruit) {
  const tier = (y, radius) => [
    ellipse(x, y + 6, radius, radius * 0.3, "#dcd2f3"),
    ellipse(x, y, radius, radius * 0.3, "#fff", { stroke: "#f5c25a", strokeWidth: 3 }),
  ];
  return [
    contactShadow(x, 700, 200, 0.3),
    slab(x, 648, 14, 104, 7, tube(GOLD)),
    ellipse(x, 698, 44, 12, ball(GOLD)),
    tier(690, 80),
    fruit.slice(0, 3).map((name, i) => prop(name, x + (i - 1) * 46, 660 - (i % 2) * 10, 66)),
    tier(604, 62),
    fruit.slice(3).map((name, i) => prop(name, x + (i - 0.5) * 50, 576, 56)),
    pearl(x, 540, 10, GOLD),
  ];
}

function table() {
  const top = `M-200 768L-100 ${TABLE_Y + 30}Q-86 ${TABLE_Y} -40 ${TABLE_Y}H1440Q1486 ${TABLE_Y} 1500 ${TABLE_Y + 30}L1600 768Z`;
  const check = { opacity: 0.2 };
  const along = (i) => path(`M${700 + 64 * i} ${TABLE_Y}h32L${700 + 78 * i + 39} 768h-39Z`, PINK[0], check);
  return [
    path(top, linear(["#fffaf2", "#ffeef4"]), {
      stroke: INK,
      strokeOpacity: 0.12,
      strokeWidth: 8,
      paintOrder: "stroke",
    }),
    clipped(path(top, "#fff"), [
      times(31, (i) => along(i - 15)),
      times(4, (i) => rect(LEFT, TABLE_Y + 20 + 36 * i + 2 * i * i, WIDTH, 16 + 3 * i, PINK[0], check)),
      path(`M-110 ${TABLE_Y}v12${scallops(1620, 58, 11)}v-12Z`, "#fff"),
    ]),
    [130, 1270].map((x) => posyJar(x, 690)),
    fruitStand(-88, ["red-apple", "cupcake", "tangerine", "strawberry", "grapes"]),
    fruitStand(1452, ["peach", "lollipop", "pear", "cherries", "doughnut"]),
    [550, 850].map((x) => place(x, 736, path(heartPath(11), PINK[0]), { scale: [1, 0.7] })),
  ];
}

const TONES = [PINK, MINT, SKY];

export const arbour = [
  lake,
  lawn,
  glow(850, 270, 300, "#fff6d8", 0.35),
  [
    [190, -1],
    [1210, 1],
  ].map(([x, lean]) => balloons(x, lean)),
  [190, 1210].map(post),
  roof(),
  motes([LEFT, 180, WIDTH, 360], 24),
  PLACES.map((x, i) => place(x, SEAT_Y, armchair(TONES[i]))),
  [-120, 1500].map((x) => flowerBed(x, 770, 260, { height: 150 })),
  table(),
  PLACES.map((x, i) => place(x, PLATE_Y, plate(TONES[i]))),
];
