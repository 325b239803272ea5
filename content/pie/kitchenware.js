// What stands and hangs about in both kitchens.
import { ball, blossom, circle, clipped, contactShadow, CREAM, ellipse, gingham, GOLD, heart, line } from "#kit";
import { linear, MINT, path, PINK, place, prop, RED, scallops, shine, SILVER, SKY, slab, SNOW, times } from "#kit";
import { tube, WOOD } from "#kit";

const COPPER = ["#ffd2ad", "#e08a5c"];

/** These stand on (x, y). */
export const preserve = (x, y, height, tone) =>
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

export const canister = (x, y, height, tone) =>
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

export const china = (x, y, radius, tone) => [
  circle(x, y - radius, radius, ball(SNOW), { stroke: tone[0], strokeWidth: 5 }),
  blossom(x, y - radius, radius * 0.45, tone),
];

export function fruitBasket(x, y) {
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
export function utensils(x, y) {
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

export const cakeStand = (x, y, name, size) =>
  place(x, y, [
    path("M-24 0Q-6-6-6-24H6Q6-6 24 0Z", tube(SKY)),
    slab(0, -26, size, 9, 4, SKY),
    prop(name, 0, -26 - size * 0.4, size * 0.9),
  ]);

export const flourSack = (x, y) =>
  place(x, y, [
    contactShadow(0, 0, 140),
    ellipse(0, -132, 46, 26, ball(SNOW)),
    path("M-52-120C-72-70-78 0-48 2H48C78 0 72-70 52-120Z", ball(["#fff3dc", "#e8c493"])),
    slab(0, -118, 122, 24, 12, ["#fff3dc", "#e8c493"]),
    prop("sheaf-of-rice", 0, -52, 70),
  ]);

export const eggBowl = (x, y) =>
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

export const cutter = (x, y, outline, tone) =>
  place(
    x,
    y,
    [place(0, 12, line(outline, tone[1], 9)), place(0, 6, line(outline, tone[1], 9)), line(outline, tone[0], 7)],
    { scale: [1, 0.72] },
  );
