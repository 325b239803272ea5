// The small animals of the places. Each sits on its origin and is about 110 high.

import { BLUSH, CREAM, GOLD, INK, ORANGE, PINK, ball, circle, contactShadow, darken, ellipse, line } from "#kit";
import { mirrored, path, place, soft } from "#kit";
import { sway } from "../puppet.js";

const EYE = "#452a6b";

export const eyes = (y, apart, size = 5.5) => [
  mirrored(ellipse(apart, y, size, size * 1.2, EYE)),
  [-apart, apart].map((x) => circle(x - size * 0.3, y - size * 0.45, size * 0.42, "#fff")),
];
export const shutEyes = (y, apart, size = 5.5) =>
  mirrored(line(`M${apart - size} ${y + 1}q${size} ${-size * 1.3} ${2 * size} 0`, EYE, 2.4));
export const cheeks = (y, apart, size = 10) => mirrored(ellipse(apart, y, size, size * 0.75, soft("#ff6fa5", 0.85)));
export const smile = (y, half = 6) => path(`M${-half} ${y}q${half} ${half * 1.9} ${2 * half} 0Z`, "#d9447a");
export const happyFace = (y, size = 1) =>
  place(0, y, [cheeks(7, 17, 8), eyes(-2, 10, 4), smile(6, 5)], { scale: size });

const edge = (fur) => ({ stroke: darken(fur[1], 0.14), strokeWidth: 1.5 });

function furry(fur, ears, markings = []) {
  return {
    body: [
      contactShadow(0, 0, 76),
      ellipse(0, -27, 30, 28, ball(fur), edge(fur)),
      ellipse(0, -22, 18, 19, CREAM[0]),
      mirrored([ellipse(18, -4, 13, 7.5, ball(fur), edge(fur)), ellipse(19, -32, 7, 10, ball(fur), edge(fur))]),
    ],
    head: [
      mirrored(ears),
      ellipse(0, -74, 38, 32, ball(fur), edge(fur)),
      markings,
      cheeks(-63, 25),
      smile(-62, 4.5),
      ellipse(0, -67, 4, 3, PINK[1]),
    ],
    eyes: [-75, 16],
  };
}

const SNOWY = ["#ffffff", "#eadcf7"];
const GINGER = ["#ffe0a8", "#ffab5c"];
const HONEY = ["#ffd596", "#ee9a4d"];

export const bunny = furry(
  SNOWY,
  place(15, -96, [ellipse(0, -24, 12, 30, ball(SNOWY), edge(SNOWY)), ellipse(0, -22, 6, 21, BLUSH[1])], { rotate: 12 }),
);

export const kitten = furry(
  GINGER,
  [path("M8-102Q22-118 35-119Q40-102 35-86Z", GINGER, edge(GINGER)), path("M18-102L31-112L31-94Z", PINK[0])],
  [line("M0-104v11M-10-102l2 8M10-102l-2 8", ORANGE[1], 3.5), ellipse(0, -60, 15, 11, CREAM[0])],
);

export const hamster = furry(
  HONEY,
  [circle(27, -100, 13, ball(HONEY), edge(HONEY)), circle(27, -100, 7.5, PINK[0])],
  [mirrored(ellipse(17, -59, 20, 15, CREAM[0])), ellipse(0, -74, 7, 24, CREAM[0])],
);

const PLUM = ["#d9b8ff", "#9a6be0"];

export const owl = {
  body: [
    ellipse(0, -32, 33, 32, ball(PLUM)),
    ellipse(0, -26, 20, 22, CREAM),
    mirrored([ellipse(30, -32, 9, 21, darken(PLUM, 0.12)), ellipse(11, 0, 8, 4, GOLD[1])]),
  ],
  head: [
    mirrored(path("M12-98L36-114L35-84Z", PLUM)),
    ellipse(0, -74, 38, 30, ball(PLUM)),
    mirrored(circle(16, -75, 15, CREAM[0], { stroke: INK, strokeOpacity: 0.15, strokeWidth: 2 })),
    path("M-6-67H6L0-55Z", GOLD[1]),
  ],
  eyes: [-75, 16, 7],
};

/** The parts of an animal that breathes, tilts its head, and blinks `blinkAt` seconds into the loop. */
export function seated(name, animal, x, y, { scale = 1, blinkAt = 1, motion } = {}) {
  const here = (drawing) => place(x, y, drawing, { scale });
  return {
    [name]: { art: here(animal.body), at: [x, y], motion: { scale: [1, [1.03, 0.97], 1, [1.03, 0.97], 1], ...motion } },
    [`${name}Head`]: { art: here(animal.head), at: [x, y - 48 * scale], parent: name, motion: sway(6) },
    [`${name}Eyes`]: {
      art: { open: here(eyes(...animal.eyes)), shut: here(shutEyes(...animal.eyes)) },
      parent: `${name}Head`,
      look: { show: { 0: "open", [blinkAt]: "shut", [blinkAt + 0.25]: "open" } },
    },
  };
}

export const portrait = (animal) => [animal.head, eyes(...animal.eyes)];
