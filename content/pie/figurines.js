// Seven little sugar figures, each on a biscuit, drawn round its middle.
import { ball, bow, circle, COCOA, ellipse, GOLD, heart, INK, line, mirrored, ORANGE, path, pearl, PINK } from "#kit";
import { place, polygon, RED, scallops, SKY, slab, SNOW, star, VIOLET } from "#kit";
import { CRUST } from "./pastry.js";

const SKIN = ["#fff0e3", "#ffcfb0"];
const FUR = ["#ffffff", "#e3d7f5"];
const HONEY = ["#e9b884", "#b9794d"];
const GINGER = ["#ffd9a0", "#f59b4a"];
const CHICK = ["#fff7a8", "#ffc933"];
const PENGUIN = ["#8f9cf0", "#4b4aa8"];

const biscuit = [ellipse(0, 55, 38, 12, CRUST[1]), ellipse(0, 51, 38, 12, ball(CRUST))];
const eyes = mirrored([
  ellipse(11, -17, 3.8, 5, INK),
  circle(10, -19, 1.5, "#fff"),
  ellipse(19, -8, 5.5, 3.5, PINK[0], { opacity: 0.8 }),
]);
const smile = line("M-5-7Q0-2 5-7", "#c2456f", 2);
const muzzle = [line("M-7-7Q-3-2 0-8Q3-2 7-7", INK, 1.6), ellipse(0, -10, 3.2, 2.3, PINK[1])];
const beak = path(
  polygon(
    [
      [-7, -13],
      [7, -13],
      [0, -3],
    ],
    2,
  ),
  ORANGE,
);
const head = (tone) => ellipse(0, -18, 30, 26, ball(tone));

/** A sitting animal that holds something. */
const animal = (tone, behind, face, held) => [
  biscuit,
  behind,
  ellipse(0, 26, 24, 26, ball(tone)),
  mirrored(ellipse(17, 47, 12, 8, ball(tone))),
  head(tone),
  face,
  eyes,
  held,
  mirrored(circle(16, 24, 7.5, ball(tone))),
];

const princess = [
  biscuit,
  path("M-32-22C-36-58 36-58 32-22C34 0 42 14 28 20H-28C-42 14-34 0-32-22Z", ball(["#ffe07a", "#f5a623"])),
  path(`M-10 6C-22 20-36 32-36 48${scallops(72, 6, 6)}C36 32 22 20 10 6Z`, ball(PINK)),
  path("M0 20L-13 52H13Z", "#fff", { opacity: 0.7 }),
  mirrored([line("M13 12L22 26", SKIN[1], 7), circle(12, 11, 7, ball(PINK))]),
  ellipse(0, -17, 27, 24, ball(SKIN)),
  mirrored(path("M0-44C18-46 32-34 29-14Q10-22 0-36Z", ball(["#ffe07a", "#f5a623"]))),
  eyes,
  smile,
  place(
    0,
    -52,
    path(
      polygon(
        [
          [-14, 9],
          [-18, -9],
          [-7, -1],
          [0, -13],
          [7, -1],
          [18, -9],
          [14, 9],
        ],
        2,
      ),
      GOLD,
      { stroke: "#f59b1e", strokeWidth: 1.5 },
    ),
  ),
  pearl(0, -49, 3.5, PINK),
];

const prince = [
  biscuit,
  path("M-14 6L-32 46H32L14 6Z", RED),
  mirrored([
    slab(8, 42, 13, 20, 5, SNOW),
    ellipse(9, 51, 9, 5, COCOA),
    line("M14 12L23 27", SKY[1], 9),
    circle(24, 30, 5, SKIN[1]),
  ]),
  slab(0, 21, 32, 34, 9, ball(SKY)),
  line("M-14 30H14", GOLD[1], 4),
  star(0, 18, 6),
  ellipse(0, -17, 27, 24, ball(SKIN)),
  path("M-28-14C-38-56 38-56 28-14Q24-28 12-32Q-8-22-22-28Z", ball(COCOA)),
  eyes,
  smile,
  place(
    6,
    -50,
    path(
      polygon(
        [
          [-13, 8],
          [-15, -9],
          [-6, -2],
          [0, -11],
          [6, -2],
          [15, -9],
          [13, 8],
        ],
        2,
      ),
      GOLD,
    ),
    { rotate: 10 },
  ),
];

const longEar = place(14, -48, [ellipse(0, 0, 9, 22, ball(FUR)), ellipse(0, 1, 4.5, 15, PINK[0])], { rotate: 12 });
const roundEar = [circle(23, -39, 11, ball(HONEY)), circle(23, -39, 6, "#ffdcc0")];
const pointedEar = [
  path(
    polygon(
      [
        [6, -40],
        [29, -58],
        [30, -24],
      ],
      5,
    ),
    GINGER,
  ),
  path(
    polygon(
      [
        [15, -39],
        [26, -49],
        [26, -32],
      ],
      3,
    ),
    PINK[0],
  ),
];
const whiskers = mirrored(line("M24-13L38-16M24-9L38-6", "#fff", 1.6));

const chick = [
  biscuit,
  mirrored(place(29, 8, ellipse(0, 0, 8, 16, ball(CHICK)), { rotate: 50 })),
  ellipse(0, 14, 28, 30, ball(CHICK)),
  line("M0-42Q-8-52-9-52M0-42V-56M0-42Q8-52 9-52", CHICK[1], 4),
  head(CHICK),
  eyes,
  beak,
  path("M-32 18L-21 27L-11 17L0 27L11 17L21 27L32 18C34 60-34 60-32 18Z", ball(SKY)),
  [-16, 0, 16].map((x) => circle(x, x ? 37 : 41, 3.5, "#fff")),
];

const penguin = [
  biscuit,
  mirrored([place(30, 16, ellipse(0, 0, 8, 19, ball(PENGUIN)), { rotate: -32 }), ellipse(13, 49, 11, 6, ORANGE)]),
  ellipse(0, 20, 27, 29, ball(PENGUIN)),
  ellipse(0, 25, 19, 22, ball(SNOW)),
  head(PENGUIN),
  mirrored(ellipse(10, -14, 15, 16, "#fff")),
  eyes,
  beak,
  bow(0, 9, 32, RED),
  path(
    polygon(
      [
        [-13, -41],
        [0, -68],
        [13, -41],
      ],
      3,
    ),
    VIOLET,
  ),
  pearl(0, -65, 5, GOLD),
];

export const FIGURINES = [
  princess,
  animal(FUR, mirrored(longEar), muzzle, heart(0, 25, 15)),
  prince,
  animal(HONEY, mirrored(roundEar), [ellipse(0, -7, 11, 8, "#ffe9d1"), muzzle], star(0, 25, 16)),
  animal(
    GINGER,
    [line("M20 42Q46 36 38 12", GINGER[1], 9), mirrored(pointedEar)],
    [muzzle, whiskers],
    bow(0, 13, 36, VIOLET),
  ),
  chick,
  penguin,
];
