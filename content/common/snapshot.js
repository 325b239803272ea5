import { BLUSH, bow, GOLD, heart, INK, LILAC, linear, mirrored, pattern, pearl, PINK, place, posy, slab } from "#kit";
import { sparkle, star } from "#kit";
import { picture, SCREEN } from "#pack";

// The frame is stretched over the screen, and the photo lies on it in a box of these measures.
const PHOTO = { y: 367, width: 1072, height: 595 };
const MIDDLE = SCREEN.centerX;

const mat = (border, fill, style) =>
  slab(MIDDLE, PHOTO.y, PHOTO.width + 2 * border, PHOTO.height + 2 * border, border, fill, style);
const board = (inset, fill, style) =>
  slab(MIDDLE, SCREEN.centerY, SCREEN.width - 2 * inset, SCREEN.height - 2 * inset, 52 - inset, fill, style);

const charms = [
  heart(70, 190, 20),
  star(76, 290, 24),
  heart(66, 390, 16, LILAC),
  star(78, 480, 17),
  sparkle(48, 245, 13),
  sparkle(100, 345, 10),
  sparkle(44, 445, 11),
];

const frame = [
  board(4, linear([PINK[0], BLUSH[1], LILAC[1]]), { stroke: "#fff", strokeWidth: 8 }),
  board(8, pattern(56, 56, [heart(14, 14, 6, ["#ffffff", "#ffffff"]), pearl(42, 42, 3)]), { opacity: 0.4 }),
  board(20, "none", { stroke: "#fff", strokeWidth: 3, strokeDasharray: "12 11" }),
  place(0, 6, mat(20, INK, { opacity: 0.14 })),
  mat(20, "none", { stroke: "#fff", strokeWidth: 22, strokeDasharray: "0 20" }),
  mat(20, "#fff"),
  mat(8, BLUSH[0], { stroke: GOLD[1], strokeWidth: 3 }),
  mirrored([charms, posy(82, 690, 170, 40)], MIDDLE),
  posy(72, 66, 130, -40),
  bow(MIDDLE, 30, 84),
];

export default [
  picture("snapshotBg.png", frame, { box: [0, 0, SCREEN.width, SCREEN.height] }),
  picture("snapshotEffect.png", slab(0, 0, 8, 8, 0, "#fff"), { size: 8 }),
];
