// The good bud, the bad bud, and the bowl that they are gathered in.
import { ball, bow, circle, clipped, contactShadow, darken, ellipse, GOLD, INK, leaf, LEAF, line, linear } from "#kit";
import { mirrored, path, pearl, PINK, place, polar, shine, soft, sparkle, times } from "#kit";

/** A bud's picture. Its lowest quarter never leaves the hole. */
export const BUD_BOX = [-80, -135, 160, 270];
const HEAD_Y = -56;

const CUP = "M0-40C30-62 62-56 64-50C80 8 56 64 0 64C-56 64-80 8-64-50C-62-56-30-62 0-40Z";
const ROSY = ["#ffc6e0", "#f9539f"];

const sepals = (tone) => [mirrored(leaf(0, 68, 50, 68, tone)), ellipse(0, 66, 15, 9, ball(tone))];
const cheeks = (color) => mirrored(ellipse(41, 24, 15, 11, soft(color, 0.95)));

export const goodHead = [
  mirrored(path("M0-10C-6-50 20-72 38-70C56-50 56-10 30 20Z", linear(["#ff9ccb", "#e23f8e"]))),
  path("M0-76C34-56 36-10 0 10C-36-10-34-56 0-76Z", linear(["#ffd9ea", "#f45fa6"])),
  path(CUP, ball(ROSY), { stroke: "#ec4f99", strokeWidth: 2 }),
  ellipse(0, 16, 54, 40, soft("#fff3f9", 0.9)),
  shine(-46, -30, 28, -62),
  cheeks("#ff4f8b"),
  mirrored(ellipse(23, 4, 9.5, 12.5, INK)),
  [-23, 23].map((x) => [circle(x - 3, -1, 4, "#fff"), circle(x + 3, 9, 2, "#fff")]),
  mirrored(line("M30-4l7-5", INK, 2.5)),
  path("M-14 24Q0 28 14 24C12 44-12 44-14 24Z", "#b8295f"),
  ellipse(0, 35, 7, 4, "#ff9db8"),
  sepals(LEAF),
];

export const goodBud = [
  line("M0 0Q6 60 0 128", LEAF[1], 13),
  line("M-2 10Q3 60-2 126", LEAF[0], 4),
  mirrored(leaf(2, 66, 76, 62)),
  place(0, HEAD_Y, goodHead),
  sparkle(60, -116, 13, "#fff3a6"),
  sparkle(-66, -12, 8),
];

const MURKY = ["#8b78c4", "#3d2d78"];
const WITHERED = ["#8c9a7a", "#4d5f5c"];
const SPIKED = "M0-74L17-42L44-68L47-34L72-42C80 14 56 64 0 64C-56 64-80 14-72-42L-47-34L-44-68L-17-42Z";

const badHead = [
  path(SPIKED, ball(MURKY), { stroke: MURKY[1], strokeWidth: 4 }),
  [
    [-52, -14, 7],
    [54, 20, 8],
    [4, -40, 6],
    [-44, 34, 5],
  ].map((blotch) => circle(...blotch, "#a8d65c", { opacity: 0.75 })),
  mirrored([
    path("M9-3L42-15C46 20 10 24 9-3Z", "#fff6b0"),
    ellipse(23, 3, 6, 7.5, "#2a1c58"),
    line("M7-6L44-20", "#2a1c58", 7),
  ]),
  path("M-24 44Q0 16 24 44Q0 38-24 44Z", "#2a1c58", { stroke: "#2a1c58", strokeWidth: 4 }),
  mirrored(path("M8 41L13 30L18 43Z", "#fff")),
  sepals(WITHERED),
];

export const badBud = [
  line("M0 0L-8 30L8 58L-4 92L0 128", WITHERED[1], 13),
  mirrored(path("M4 58L22 30L30 42L46 22L50 38L70 30C62 62 34 72 4 58Z", WITHERED)),
  place(0, HEAD_Y, badHead),
];

// The bowl lies round the middle of its mouth.
export const BOWL_BOX = [-200, -130, 400, 260];
const BOWL = "M-166 0C-160 70-90 104 0 104C90 104 160 70 166 0A166 40 0 0 1-166 0Z";
const CHINA = ["#ffffff", "#cfc2f7"];
const rim = (sweep) => [
  line(`M-166 0A166 40 0 0 ${sweep} 166 0`, GOLD[1], 13),
  line(`M-166-2A166 40 0 0 ${sweep} 166-2`, GOLD[0], 5),
];

export const bowlBack = [
  contactShadow(0, 108, 250, 0.5),
  ellipse(0, 0, 166, 40, linear(["#efe8ff", darken(CHINA[1], 0.2)])),
  rim(1),
];

export const bowlFront = [
  path("M-62 92H62L76 112Q0 128-76 112Z", linear([GOLD[1], GOLD[0], GOLD[1]], { to: [1, 0] })),
  path(BOWL, ball(CHINA)),
  clipped(path(BOWL, "#000"), [
    ellipse(0, 12, 176, 50, PINK[0]),
    times(17, (index) => {
      const [x, y] = polar(1, 100 + index * 10);
      return [circle(x * 172, 12 + y * 50, 14, PINK[0]), pearl(x * 172, 14 + y * 50, 4.5)];
    }),
  ]),
  rim(0),
  bow(0, 68, 84),
];
