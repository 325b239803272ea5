// The tiles of the board, and the numbers in the animals' wishes.
import { around, ball, circle, darken, GOLD, INK, LEAF, lighten, line, linear, mirrored, outlined, pad } from "#kit";
import { path, PINK, place, polygon, prop, RAINBOW, rays, shine, slab, sparkle, star, text, times } from "#kit";
import { picture } from "#pack";
import { FOLDER, PITCH } from "./plan.js";

/** No two are alike in shape or in colour. */
export const FOODS = [
  { name: "red-apple", color: "#ff6b7d", size: 54 },
  { name: "carrot", color: "#ff9a3d", size: 58 },
  { name: "cheese-wedge", color: "#ffd21f", size: 57 },
  { name: "broccoli", color: "#45cf7c", size: 57 },
  { name: "fish", color: "#4db8ff", size: 60 },
  { name: "grapes", color: "#a273f0", size: 62 },
  { name: "cupcake", color: "#ff80c8", size: 58 },
  { name: "doughnut", color: "#c08a62", size: 55 },
];

const CELL = PITCH - 5;

export const food = ({ name, size }, scale = 1) => outlined(prop(name, 0, 0, size * scale), "#fff", 2);

/** Pale, so that the food stands out; it is what pulses behind a special tile. */
export const border = ({ color }) => [
  slab(0, 1.5, CELL, CELL, 17, darken(lighten(color, 0.35), 0.08)),
  slab(0, -0.5, CELL, CELL - 1, 17, linear([lighten(color, 0.9), lighten(color, 0.62)])),
];

/** The food on a bold arrow that points both ways along the line that it clears. */
function clearer(kind, rotate) {
  const half = [
    [14, -17],
    [14, -30],
    [37, 0],
    [14, 30],
    [14, 17],
  ];
  const outline = polygon([...half, ...half.map(([x, y]) => [-x, -y])], 4);
  const edge = darken(kind.color, 0.25);
  const arrow = [
    path(outline, "#fff", { stroke: "#fff", strokeWidth: 7 }),
    path(outline, ball(["#ffffff", GOLD[0]]), { stroke: edge, strokeWidth: 3.5 }),
    mirrored(line("M23-7L29 0L23 7", edge, 4)),
  ];
  return [place(0, 0, arrow, { rotate }), food(kind, 0.76), sparkle(-26, -26, 8, GOLD[1]), sparkle(26, 26, 7, GOLD[1])];
}

const bomb = [
  circle(-2, 5, 31, linear(RAINBOW, { to: [1, 1] })),
  line("M13-17C18-27 23-22 25-26", "#8a5a44", 3.5),
  outlined(
    [place(13, -16, slab(0, 0, 16, 12, 3, GOLD), { rotate: 38 }), circle(-2, 5, 25, ball(["#8f6be8", "#2c1a66"]))],
    "#fff",
    2,
  ),
  star(-2, 7, 14),
  shine(-13, -9, 15, -42),
  star(25, -26, 9, ["#fff3a6", "#ff8a47"]),
];

const bombBorder = [
  slab(0, 0, CELL + 2, CELL + 2, 18, linear(RAINBOW, { to: [1, 1] }), { stroke: "#fff", strokeWidth: 2 }),
  rays(0, 0, 40, { count: 10, opacity: 1 }),
  around(4, sparkle(0, -35, 5), 45),
];

/** Special tiles reach beyond their cells. The others are cut close, since a hundred of them are drawn each frame. */
const [PLAIN, SPECIAL] = [68, 80];
const tilePicture = (name, drawing, size) => picture(`${FOLDER}/food/${name}.png`, drawing, { size });
const numberPicture = (name, drawing) => picture(`${FOLDER}/number/${name}.png`, drawing, { size: 64 });

const digit = (value) => text(0, -2, String(value), { size: 58, fill: PINK[1], outline: [darken(PINK[1], 0.3), 1.5] });

export default [
  FOODS.map((kind, index) => [
    tilePicture(pad(index + 1), food(kind), PLAIN),
    tilePicture(`${pad(index + 1)}_a`, clearer(kind, 0), SPECIAL),
    tilePicture(`${pad(index + 1)}_b`, clearer(kind, 90), SPECIAL),
    tilePicture(`${pad(index + 1)}_c`, border(kind), PLAIN),
  ]),
  tilePicture("boom", bomb, SPECIAL),
  tilePicture("boom_c", bombBorder, SPECIAL),

  times(9, (index) => numberPicture(pad(index + 1), digit(index + 1))),
  // The tenth is shown when nothing is left to wish for.
  numberPicture(pad(10), line("M-13 1L-3 13L15-14", LEAF[1], 9)),
  numberPicture("x", line("M-12-6L0 6M0-6L-12 6", lighten(INK, 0.25), 4.5)),
];
