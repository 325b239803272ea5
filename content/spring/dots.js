// The book's three dot pictures, each round the middle of its page: a star, a crown and a heart.
import { layer, picture, sprite } from "#pack";
import { ball, circle, gem, glow, GOLD, heart, INK, lighten, line, linear, mirrored, path, PINK, polar } from "#kit";
import { place, polygon, rect, shine, SKY, soft, sparkle, text, times, VIOLET } from "#kit";
import { FOLDER } from "./plan.js";

const PAGE = [380, 480];
const INKED = "#f25ca2";

const face = (y) =>
  place(0, y, [
    mirrored([line("M10-4q8-11 17 0", INK, 3.5), circle(30, 10, 11, soft("#ff6f9f", 0.7))]),
    line("M-9 10q9 10 18 0", INK, 3.5),
  ]);

/** The child draws the way through the `dots`; the `rest` of the outline, back to the first dot, is there already. */
const PICTURES = [
  { dots: times(5, (index) => polar(140, 216 + 144 * index)), tone: GOLD, trim: face(0) },
  {
    dots: [
      [-126, -92],
      [-62, 6],
      [0, -140],
      [62, 6],
      [126, -92],
    ],
    rest: [
      [102, 128],
      [-102, 128],
    ],
    tone: VIOLET,
    trim: [heart(0, 84, 24), gem(-60, 88, 15, SKY), gem(60, 88, 15, SKY)],
  },
  {
    dots: [
      [0, 146],
      [-130, -14],
      [-78, -108],
      [0, -56],
      [78, -108],
      [130, -14],
    ],
    shape: "M0-70C30-170 170-150 160-30C154 50 60 110 0 156C-60 110-154 50-160-30C-170-150-30-170 0-70Z",
    tone: PINK,
    trim: face(22),
  },
];

const through = (points) => `M${points.join("L")}`;

const sketch = ({ dots, rest = [], shape = polygon([...dots, ...rest]), tone, trim }) => [
  path(shape, lighten(tone, 0.45)),
  line(through(dots), "#b79be0", 5, { strokeDasharray: "1 13" }),
  line(through([dots.at(-1), ...rest, dots[0]]), INKED, 12),
  line(through([dots.at(-1), ...rest, dots[0]]), "#ffd3ec", 4),
  trim,
  [
    [-128, -178, 12],
    [132, -168, 9],
    [-140, 178, 9],
    [104, 184, 12],
  ].map((spot) => sparkle(...spot, "#ffcf5c")),
];

const bead = (number, tone, ink) => [
  circle(0, 3, 34, INK, { opacity: 0.2 }),
  circle(0, 0, 31, ball(tone), { stroke: "#fff", strokeWidth: 5 }),
  shine(-13, -18, 16),
  text(0, 0, String(number), { size: 42, fill: ink }),
];

const DOT = { size: 88 };
const DOTS = times(6, (index) => picture(`${FOLDER}/dot${index + 1}.png`, bead(index + 1, SKY, INK), DOT));

/** The nodes of all three pictures, for a page whose middle is at that point of the book's layer. */
export const dotPictures = (at) =>
  PICTURES.map((drawing, index) => {
    const number = index + 1;
    const dot = ([x, y], step) =>
      sprite(`line${number}_${step + 1}`, DOTS[step], { at: [PAGE[0] / 2 + x, PAGE[1] / 2 - y] });
    const underlay = picture(`${FOLDER}/sketch${number}.png`, sketch(drawing), { size: PAGE });
    return [
      sprite(`line_sketch_${number}`, underlay, { at, hidden: true }),
      layer(`line_layer_${number}`, { at, anchor: 0.5, size: PAGE, hidden: true }, drawing.dots.map(dot)),
    ];
  });

export default [
  times(6, (index) =>
    picture(`${FOLDER}/dot${index + 1}_s.png`, [glow(0, 0, 44, "#fff3a6", 1), bead(index + 1, GOLD, "#c22f86")], DOT),
  ),
  picture(
    `${FOLDER}/line.png`,
    rect(-6, -32, 12, 64, linear([INKED, INKED, "#ffd3ec", INKED, INKED], { to: [1, 0] })),
    {
      size: [16, 64],
    },
  ),
];
