// The two places: the cottage kitchen where the jam is cooked, and the baking corner where the pie is made.
import { SCREEN } from "#pack";
import {
  archPath,
  archWindow,
  ball,
  blossom,
  BLUSH,
  bunting,
  circle,
  clipped,
  contactShadow,
  CREAM,
  curtains,
  darken,
  ellipse,
  fade,
  flower,
  GOLD,
  heart,
  heartPath,
  INK,
  leaf,
  LILAC,
  lighten,
  line,
  linear,
  MINT,
  mix,
  ORANGE,
  path,
  pattern,
  PINK,
  place,
  polar,
  polygon,
  prop,
  RED,
  rect,
  scallops,
  shelf,
  shine,
  SILVER,
  SKY,
  slab,
  SNOW,
  soft,
  starPath,
  tabletop,
  times,
  tube,
  vignette,
  VIOLET,
  wall,
  WOOD,
} from "#kit";

const { left: LEFT, height: HEIGHT, centerX: MIDDLE } = SCREEN;
const WIDTH = SCREEN.box[2];
const COUNTER = 276;
const COPPER = ["#ffd2ad", "#e08a5c"];

const gingham = (color, size) =>
  pattern(size * 2, size * 2, [
    rect(0, 0, size * 2, size * 2, "#fff"),
    rect(0, 0, size, size * 2, color, { opacity: 0.45 }),
    rect(0, 0, size * 2, size, color, { opacity: 0.45 }),
  ]);

/** These stand on (x, y). */
const preserve = (x, y, height, tone) =>
  place(
    x,
    y,
    [
      slab(0, -40, 68, 80, 18, "#f0faff", { opacity: 0.9 }),
      slab(0, -34, 60, 60, 15, tube(tone)),
      slab(0, -34, 34, 26, 7, CREAM[0]),
      heart(0, -34, 8, tone),
      path(`M-30-94H30L40-72${scallops(-80, 5, 5)}Z`, gingham(tone[1], 7)),
      line("M-32-82H32", GOLD[1], 3),
    ],
    { scale: height / 94 },
  );

const canister = (x, y, height, tone) =>
  place(
    x,
    y,
    [
      contactShadow(0, -2, 80),
      slab(0, -42, 74, 84, 12, tube(tone)),
      times(6, (index) => circle(-22 + (index % 3) * 22, index < 3 ? -56 : -24, 5, "#fff", { opacity: 0.8 })),
      circle(0, -100, 9, ball(WOOD)),
      slab(0, -87, 82, 14, 7, tube(WOOD)),
    ],
    { scale: height / 108 },
  );

const pottedFlowers = (x, y, height, tone) =>
  place(
    x,
    y,
    [
      contactShadow(0, -2, 60),
      flower(-16, -36, 66, tone, { lean: -16 }),
      flower(16, -36, 60, GOLD, { lean: 16, kind: "daisy" }),
      flower(0, -36, 84, tone, { kind: "tulip" }),
      path(
        polygon(
          [
            [-28, -42],
            [28, -42],
            [20, 0],
            [-20, 0],
          ],
          5,
        ),
        tube(COPPER),
      ),
      slab(0, -40, 64, 14, 5, tube(COPPER)),
    ],
    { scale: height / 120 },
  );

const china = (x, y, radius, tone) => [
  circle(x, y - radius, radius, ball(SNOW), { stroke: tone[0], strokeWidth: 5 }),
  blossom(x, y - radius, radius * 0.45, tone),
];

function fruitBasket(x, y) {
  const weave = times(9, (index) => line(`M${index * 20 - 80}-50l${(4 - index) * 4} 50`, WOOD[1], 3, { opacity: 0.6 }));
  const basket = path("M-92-50H92Q84 0 58 0H-58Q-84 0-92-50Z", tube(WOOD));
  const fruit = [
    ["pear", 44, -80],
    ["grapes", -50, -72],
    ["red-apple", -4, -78],
    ["peach", 24, -58],
  ];
  return place(x, y, [
    contactShadow(0, 0, 170),
    fruit.map(([name, ...at]) => prop(name, ...at, 68)),
    basket,
    clipped(basket, [weave, line("M-90-32H90M-90-15H90", "#fbdcb0", 3)]),
    slab(0, -50, 194, 14, 7, WOOD),
  ]);
}

/** A rail whose middle is (x, y), with a pan, a whisk and a ladle. */
function utensils(x, y) {
  const handle = (length, tone) => slab(0, length / 2, 11, length, 5, tube(tone));
  const pan = [
    handle(56, WOOD),
    circle(0, 92, 44, ball(COPPER)),
    circle(0, 92, 33, "none", { stroke: "#fff", strokeWidth: 3, opacity: 0.5 }),
  ];
  const whisk = [
    [8, 20].map((radius) => ellipse(0, 88, radius, 38, "none", { stroke: SILVER[1], strokeWidth: 3.5 })),
    handle(56, PINK),
  ];
  const ladle = [
    handle(100, SILVER),
    path("M-26 96H26A26 26 0 0 1-26 96Z", ball(SILVER)),
    ellipse(0, 96, 26, 7, SILVER[1]),
  ];
  const mitt = [
    line("M0 0V24", "#fff", 3),
    slab(0, 70, 52, 92, 25, gingham(RED[0], 9)),
    ellipse(-28, 72, 12, 22, RED[0]),
    slab(0, 28, 56, 18, 6, RED),
  ];
  const hung = [
    [-100, pan],
    [-20, whisk],
    [40, ladle],
    [112, mitt],
  ];
  return place(x, y, [
    slab(0, 0, 310, 11, 5, linear(GOLD)),
    hung.map(([at, thing]) => [place(at, 4, thing), circle(at, 2, 6, ball(GOLD))]),
  ]);
}

/** A counter of stone slabs, which a fire does no harm. */
function stoneCounter() {
  const rows = [0, 62, 146, 256, 392, HEIGHT - COUNTER + 30];
  const corner = (column, depth) => [MIDDLE + column * (170 + depth * 0.26), COUNTER + depth];
  const flag = (row) => (index) => {
    const column = index - 7 + (row % 2) / 2;
    const [far, near] = [rows[row] + 2.5, rows[row + 1] - 2.5];
    const corners = [
      corner(column + 0.012, far),
      corner(column + 0.988, far),
      corner(column + 0.988, near),
      corner(column + 0.012, near),
    ];
    const color = ["#ffe6cc", "#ffdcc4", "#ffecd2"][(index * 2 + row) % 3];
    return path(polygon(corners, 12), linear([color, mix(color, "#eeb096", 0.45)]));
  };
  return [
    rect(LEFT, COUNTER, WIDTH, HEIGHT, "#e5ae98"),
    times(rows.length - 1, (row) => times(14, flag(row))),
    rect(LEFT, COUNTER, WIDTH, 46, fade(INK, 0.18, 0)),
    path(
      polygon([
        [560, COUNTER],
        [800, COUNTER],
        [900, HEIGHT],
        [260, HEIGHT],
      ]),
      fade("#fffbe0", 0.4, 0),
    ),
  ];
}

const towel = (x, y, rotate, color) =>
  place(x, y, [slab(4, 8, 250, 170, 14, INK, { opacity: 0.1 }), slab(0, 0, 250, 170, 14, gingham(color, 17))], {
    rotate,
  });

export const cottageKitchen = [
  wall(COUNTER, ["#e3fbef", "#a5e6cf"], { paper: "tiles", panelling: 0 }),
  archWindow(MIDDLE, 226, 250, 210),
  curtains(MIDDLE, 22, 360, 200, BLUSH),
  pottedFlowers(MIDDLE + 62, 224, 84, PINK),
  [
    shelf(380, 168, 230, WOOD),
    preserve(308, 160, 70, RED),
    preserve(380, 160, 82, VIOLET),
    preserve(452, 160, 70, ORANGE),
  ],
  utensils(1050, 84),
  [shelf(20, 168, 330, WOOD), china(-80, 160, 44, PINK), china(20, 160, 50, SKY), china(120, 160, 44, VIOLET)],
  [shelf(1420, 150, 270, WOOD), prop("teapot", 1370, 100, 104), pottedFlowers(1490, 142, 96, VIOLET)],
  stoneCounter(),
  [canister(-110, 326, 136, SKY), canister(-4, 330, 112, PINK), canister(86, 332, 88, GOLD)],
  fruitBasket(1400, 344),
  pottedFlowers(290, 318, 96, SKY),
  [towel(-40, 650, -14, SKY[1]), prop("spoon", -30, 640, 150), prop("lemon", 60, 700, 84)],
  [towel(1440, 660, 12, PINK[1]), prop("strawberry", 1400, 640, 76), prop("cherries", 1480, 676, 88)],
  vignette(0.12),
];

/** Round its middle. */
export function choppingBoard() {
  const board = polygon(
    [
      [-290, -140],
      [290, -140],
      [320, 130],
      [-320, 130],
    ],
    56,
  );
  const grain = (index) =>
    line(`M-330 ${index * 40 - 110}q160 ${index % 2 ? 16 : -14} 330 0t330 0`, "#d9a068", 2.5, { opacity: 0.4 });
  return [
    place(6, 34, path(board, INK, { opacity: 0.14 })),
    place(0, 22, path(board, linear(["#c98d58", "#b9794d"]))),
    path(board, linear(["#f1c690", "#fbdfb2"])),
    clipped(path(board, "#000"), times(7, grain)),
    place(0, 0, path(board, "none", { stroke: "#d9a068", strokeWidth: 5, opacity: 0.7 }), { scale: [0.93, 0.86] }),
    place(258, 84, path(heartPath(17), "#c98d58"), { scale: [1, 0.8] }),
  ];
}

function oven(x, y) {
  const brick = pattern(64, 52, [
    slab(32, 13, 59, 21, 5, "#fff"),
    slab(0, 39, 59, 21, 5, "#fff"),
    slab(64, 39, 59, 21, 5, "#fff"),
  ]);
  const flame = (dx, height) =>
    place(dx, -14, [leaf(0, 0, height, dx / 6, ORANGE), leaf(0, 0, height * 0.6, dx / 6, GOLD)]);
  return place(x, y, [
    rect(-50, -COUNTER, 100, 90, tube(["#ffc9c0", "#ee8f96"])),
    path(archPath(330, 226), ball(["#ffcfc4", "#ee8f96"])),
    path(archPath(330, 226), brick, { opacity: 0.3 }),
    path(archPath(190, 140), linear(["#7a4a72", "#d9705e"]), { stroke: CREAM[0], strokeWidth: 18 }),
    ellipse(0, -36, 90, 62, soft("#ffd75e", 0.9)),
    [flame(-36, 58), flame(36, 62), flame(0, 88)],
    slab(0, -14, 130, 18, 9, darken(WOOD)),
    slab(0, 0, 360, 18, 8, linear(SNOW)),
    heart(0, -186, 18, GOLD),
  ]);
}

const cakeStand = (x, y, name, size) =>
  place(x, y, [
    path("M-24 0Q-6-6-6-24H6Q6-6 24 0Z", tube(SKY)),
    slab(0, -26, size, 9, 4, SKY),
    prop(name, 0, -26 - size * 0.4, size * 0.9),
  ]);

const flourSack = (x, y) =>
  place(x, y, [
    contactShadow(0, 0, 140),
    ellipse(0, -132, 46, 26, ball(SNOW)),
    path("M-52-120C-72-70-78 0-48 2H48C78 0 72-70 52-120Z", ball(["#fff3dc", "#e8c493"])),
    slab(0, -118, 122, 24, 12, ["#fff3dc", "#e8c493"]),
    prop("sheaf-of-rice", 0, -52, 70),
  ]);

const eggBowl = (x, y) =>
  place(x, y, [
    contactShadow(0, 0, 130),
    [
      [-32, -62],
      [32, -62],
      [0, -72],
    ].map((at) => ellipse(...at, 23, 29, ball(CREAM))),
    path("M-74-56H74Q68 0 26 0H-26Q-68 0-74-56Z", ball(MINT)),
    line("M-62-38H62", "#fff", 6, { strokeDasharray: "1 14" }),
    shine(-44, -24, 22, 40, 0.5),
  ]);

const cutter = (x, y, outline, tone) =>
  place(
    x,
    y,
    [place(0, 12, line(outline, tone[1], 9)), place(0, 6, line(outline, tone[1], 9)), line(outline, tone[0], 7)],
    { scale: [1, 0.72] },
  );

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
export const bakingCorner = (x, y) => [
  wall(COUNTER, LILAC, { paper: "hearts", panelling: 0 }),
  archWindow(30, 226, 200, 190),
  archWindow(1380, 226, 200, 190),
  bunting([800, 40], [1260, 40], 34),
  [
    shelf(1010, 214, 330),
    cakeStand(905, 206, "shortcake", 84),
    cakeStand(1010, 206, "birthday-cake", 96),
    cakeStand(1115, 206, "cupcake", 78),
  ],
  tabletop(COUNTER, PINK),
  oven(x, COUNTER - 6),
  flourSack(40, 380),
  eggBowl(20, 500),
  pottedFlowers(330, 300, 130, PINK),
  [canister(1400, 340, 120, MINT), preserve(1496, 346, 84, RED)],
  doily(x, y),
  cutter(-40, 610, heartPath(44), RED),
  cutter(80, 690, starPath(46), GOLD),
  cutter(1420, 670, heartPath(40), SKY),
  vignette(0.12),
];
