// The castle's tea room, and the layout of the party in it.
import { backdrop, layer, layout, marker, picture, SCREEN, sprite } from "#pack";
import { archWindow, ball, blossom, BLUSH, bow, bunting, chandelier, circle, clipped, contactShadow } from "#kit";
import { CREAM, crown, curtains, darken, ellipse, flipY, floor, flowerBed, frond, garland, glow, GOLD } from "#kit";
import { heart, heartPath, INK, lighten, LILAC, line, linear, MINT, mirrored, motes, pad, path, pearl } from "#kit";
import { PINK, place, radial, rect, rose, shelf, shine, SKY, slab, SNOW, teacup, times, tube, vignette } from "#kit";
import { VIOLET, wall } from "#kit";
import { DESSERTS, LIFT } from "./desserts.js";

/**
 * The party keeps left of the screen's middle, where even the narrowest screen has it clear of the open menu, and its
 * left guest far enough right that her wings stay clear of the star bar on the screen's left edge.
 */
const MIDDLE = 630;
/** A seat is just over a drop's reach from the heroine, so that a guest dropped on her never takes it. */
const SEATS = [MIDDLE - 215, MIDDLE + 215];
const TABLE = { y: 606, radiusX: 610, radiusY: 118 };
const PLATES = [
  [-180, 578],
  [20, 574],
  [225, 602],
  [-285, 666],
  [-85, 682],
  [115, 682],
].map(([x, y]) => [MIDDLE + x, y]);

/**
 * For each size, a scale and how high the feet are. People stand behind the table, and animals sit on the cushion.
 * Small and big are the same steps for both, so that a big pet is as big beside a big heroine as a normal one beside her.
 */
const PERSON = { small: [0.56, 123], normal: [0.76, 48], big: [0.98, -48] };
const ANIMAL = { small: [0.86, 295], normal: [1.15, 294], big: [1.48, 291] };

// Things in the room

const teapot = (x, y, scale, tone) =>
  place(
    x,
    y,
    [
      line("M48-78C104-96 98-22 46-26", tone[1], 11),
      path("M-48-24C-84-30-74-66-98-86Q-86-96-76-86C-66-72-66-64-48-66Z", tone),
      [slab(0, -4, 70, 12, 6, GOLD), ellipse(0, -52, 62, 48, ball(tone))],
      [path("M-32-94Q0-124 32-94Z", ball(tone)), slab(0, -94, 72, 7, 4, GOLD), pearl(0, -116, 9, GOLD)],
      [circle(0, -48, 26, "#fff"), rose(0, -48, 19), shine(-34, -72, 26, -42)],
    ],
    { scale },
  );

function chair(x, tone, top) {
  const back = (radius, fill) => place(0, top + 104, path(heartPath(radius), fill));
  const buttons = [
    [-48, 66],
    [48, 66],
    [0, 106],
    [-40, 140],
    [40, 140],
  ];
  return place(x, 0, [
    mirrored([slab(72, (top + 640) / 2, 14, 400 - top, 7, tube(GOLD))]),
    [back(124, linear(GOLD)), back(111, ball(tone))],
    buttons.map(([dx, dy]) => [glow(dx, top + dy, 20, tone[1], 0.7), pearl(dx, top + dy, 6)]),
    mirrored([slab(104, 480, 14, 90, 7, tube(GOLD)), pearl(104, 432, 14, GOLD)]),
    [slab(0, 486, 204, 62, 28, linear(tone)), ellipse(0, 470, 90, 14, lighten(tone[0], 0.4))],
  ]);
}

const balloon = (x, y, tone, [knotX, knotY]) => [
  line(`M${x} ${y + 50}Q${x} ${y + 130} ${knotX} ${knotY}`, "#fff", 2),
  path(`M${x - 7} ${y + 58}l7-12l7 12Z`, tone[1]),
  ellipse(x, y, 41, 50, ball(tone)),
  shine(x - 16, y - 24, 24, -50),
];
const balloons = (x) => [
  [
    [-46, 250, GOLD],
    [44, 236, VIOLET],
    [0, 176, PINK],
    [4, 296, MINT],
  ].map(([dx, y, tone]) => balloon(x + dx, y, tone, [x, 600])),
];

const sideboard = (x) => [
  contactShadow(x, 600, 260),
  place(x, 0, [
    mirrored([slab(96, 586, 18, 34, 8, tube(GOLD))]),
    slab(0, 510, 240, 140, 14, linear(SNOW)),
    mirrored([slab(56, 514, 96, 104, 14, linear(BLUSH)), pearl(20, 514, 6, GOLD), heart(62, 514, 14)]),
    slab(0, 440, 264, 18, 9, linear(CREAM)),
  ]),
  [teapot(x - 40, 432, 0.72, PINK), teacup(x + 76, 428, 0.7, MINT)],
  [shelf(x, 290, 230), [SKY, PINK, VIOLET].map((tone, i) => teacup(x + (i - 1) * 72, 284, 0.66, tone))],
];

const urn = (x, y) => [
  contactShadow(x, y, 150),
  [-34, 0, 34].map((turn) => frond(x, y - 110, 210, turn)),
  flowerBed(x, y - 104, 130, { height: 120 }),
  place(x, y, path("M-66-120H66C66-60 30-50 16-34L40 0H-40L-16-34C-30-50-66-60-66-120Z", tube(LILAC))),
  slab(x, y - 120, 148, 16, 8, linear(GOLD)),
];

const room = [
  wall(560, ["#c9ecff", "#7cc0f5"], { paper: "stripes" }),
  floor(560, ["#fff6ea", "#f7cfa8"]),
  [MIDDLE - 290, MIDDLE + 290].map((x) => archWindow(x, 400, 200, 290)),
  archWindow(MIDDLE, 420, 270, 370),
  curtains(MIDDLE, -6, 940, 470, ["#fff6c9", "#ffc95e"]),
  [bunting([SCREEN.left, 20], [140, 20], 60), bunting([1060, 20], [SCREEN.right, 20], 60)],
  garland([130, 30], [MIDDLE, 30], 34) + garland([MIDDLE, 30], [1070, 30], 34),
  [
    chandelier(1240, 160),
    chandelier(-50, 160),
    sideboard(1260),
    sideboard(-70),
    balloons(1480),
    balloons(130),
    balloons(1075),
  ],
  urn(1480, 730),
  [chair(SEATS[0], MINT, 236), chair(SEATS[1], VIOLET, 236), chair(MIDDLE, PINK, 200), crown(MIDDLE, 210, 70)],
  motes([SCREEN.left, 60, SCREEN.box[2], 380], 20),
  vignette(0.12),
];

// The table

const onRim = (degrees, inset = 0) => [
  MIDDLE + (TABLE.radiusX - inset * 2.4) * Math.cos((degrees * Math.PI) / 180),
  TABLE.y + (TABLE.radiusY - inset) * Math.sin((degrees * Math.PI) / 180),
];
const top = (inset, fill, style) =>
  ellipse(MIDDLE, TABLE.y, TABLE.radiusX - inset * 2.4, TABLE.radiusY - inset, fill, style);
const plate = ([x, y]) => [
  ellipse(x + 2, y + 7, 92, 29, INK, { opacity: 0.14 }),
  ellipse(x, y, 90, 29, SNOW, { stroke: GOLD[1], strokeWidth: 2.5 }),
  ellipse(x, y, 78, 23, "none", { stroke: PINK[0], strokeWidth: 4, strokeDasharray: "0 11" }),
  ellipse(x, y + 1, 64, 17, linear(["#efe8fb", "#ffffff"])),
];
const skirt = rect(MIDDLE - TABLE.radiusX, TABLE.y, TABLE.radiusX * 2, 170, linear(PINK));
const table = [
  skirt,
  times(35, (i) => line(`M${onRim(5 + i * 5)}v170`, darken(PINK[1], 0.1), 7, { opacity: 0.3 })),
  times(61, (i) => {
    const [x, y] = onRim(i * 3);
    return [circle(x, y + 10, 7 + 11 * Math.sin((i * Math.PI) / 60), "#fff"), circle(x, y + 18, 3, PINK[0])];
  }),
  top(0, radial(["#e3d0ff", "#b08cf2"], { at: [0.45, 0.3], radius: 0.65 }), { stroke: "#fff", strokeWidth: 5 }),
  top(11, "none", { stroke: "#fff", strokeWidth: 5, strokeDasharray: "0 15" }),
  [20, 48, 72, 108, 132, 160].map((degrees) => place(0, 14, bow(...onRim(degrees), 52, GOLD))),
  [teacup(MIDDLE - 310, 550, 0.8, MINT), teacup(MIDDLE + 330, 540, 0.72, PINK), teacup(MIDDLE - 500, 622, 0.9, PINK)],
  [contactShadow(MIDDLE + 480, 636, 130), teapot(MIDDLE + 480, 634, 0.95, SKY)],
  [
    [350, 672, PINK],
    [385, 658, SNOW],
    [-395, 650, SNOW],
    [-385, 594, GOLD],
  ].map(([x, y, tone]) => blossom(MIDDLE + x, y, 13, tone)),
  PLATES.map(plate),
];

// The layout

const sizesOf = (name, x, sizes) =>
  Object.entries(sizes).map(([size, [scale, y]]) => marker(`${name}_${size}`, { at: [x, y], scale }));
const seat = (x, index) =>
  layer(`sit_layer_${index + 1}`, {}, [
    sizesOf(`guest_${index + 1}`, x, PERSON),
    sizesOf(`animal_${index + 1}`, x, ANIMAL),
  ]);
const shadowPair = ({ dessert, shadow }, index) => [
  sprite(`dessert_${index + 1}_s`, shadow, { at: [0, -LIFT - 4] }),
  sprite(`dessert_${index + 1}`, dessert, { at: [0, 0] }),
];

export default layout("game/json/p005_takephoto.json", [
  sprite("bg", backdrop("game/03_minigame/p005/teaRoom.jpg", room)),
  ["left", "right"].map((name, index) => sprite(name, "base/none.png", { at: [SEATS[index], 340] })),
  sizesOf("yonna", MIDDLE, PERSON),
  SEATS.map(seat),
  sprite("table", picture("game/03_minigame/p005/table.png", clipped(rect(...SCREEN.box), table))),
  PLATES.map(([x, y], index) => sprite(`dessert${pad(index + 1)}`, DESSERTS[3].dessert, { at: [x, flipY(y) + LIFT] })),
  layer("shadow_layer", { hidden: true }, DESSERTS.map(shadowPair)),
]);
