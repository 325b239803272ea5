import { circle, darken, GOLD, line, linear, path, PINK, polygon, radial, raised, shine, slab, star } from "#kit";
import { picture } from "#pack";

/** The game holds the hand by the point three tenths along its top edge, so the fingertip is drawn just there. */
const HAND_BOX = [-36, -6, 120, 150];
const GLOVE = linear(["#ffffff", "#ffffff", "#ecdffb"], { from: [0.2, 0], to: [0.8, 1] });
const SEAM = "#a57fdc";

/** A gloved hand whose fingertip is `bend` points below the origin. */
function hand(bend) {
  const outline = `M-12 ${12 + bend}a12 12 0 0 1 24 0V46C16 36 32 38 33 50C38 42 52 45 52 57C58 51 70 55 70 68C71 90 66 102 56 114H4
    C-6 102-20 92-29 76C-35 64-22 56-12 72Z`;
  return raised(
    [
      path(outline, GLOVE, { stroke: SEAM, strokeWidth: 3.5 }),
      line("M12 46V62M33 50V65M52 57V69M-12 72V80", SEAM, 3),
      slab(30, 119, 68, 22, 11, PINK, { stroke: darken(PINK[1], 0.1), strokeWidth: 2.5 }),
      star(30, 119, 9),
    ],
    { lift: 3, blur: 2 },
  );
}

const ripple = [
  circle(
    0,
    0,
    68,
    radial([
      [0.45, "#ffffff", 0],
      [0.8, "#fff3a6", 0.75],
      [1, "#fff3a6", 0],
    ]),
  ),
  circle(0, 0, 54, "none", { stroke: GOLD[1], strokeWidth: 11 }),
  circle(0, 0, 54, "none", { stroke: "#fff", strokeWidth: 6 }),
];

const arrow = [
  path(
    polygon(
      [
        [-19, -46],
        [19, -46],
        [19, -4],
        [46, -4],
        [0, 52],
        [-46, -4],
        [-19, -4],
      ],
      10,
    ),
    GOLD,
    { stroke: "#fff", strokeWidth: 6 },
  ),
  shine(-6, -24, 26, 90),
];

export default [
  picture("game/01_common/ui/finger_001.png", hand(0), { box: HAND_BOX }),
  picture("game/01_common/ui/finger_002.png", [hand(12), line("M-20 12l-9-6M20 12l9-6M0 4V-2", GOLD[1], 4)], {
    box: HAND_BOX,
  }),
  picture("game/01_common/ui/tips.png", ripple, { size: 140 }),
  picture("game/01_common/ui/arrow.png", raised(arrow, { lift: 3, blur: 2 }), { size: [104, 116] }),
];
