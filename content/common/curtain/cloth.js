// The curtain's velvet, as a scene drawing.
import { SCREEN } from "#pack";
import { BLUSH, circle, darken, fade, glow, GOLD, heart, INK, line, linear, path, pearl, PINK, place } from "#kit";
import { rect, scallops, scatter, seeded, star, starPath, times } from "#kit";

/** The curtain swings a little too far as it lands, so the cloth goes on above the screen. */
const HEADROOM = 96;
const WIDTH = SCREEN.right - SCREEN.left;
export const CLOTH_BOX = [SCREEN.left, -HEADROOM, WIDTH, SCREEN.height + HEADROOM];

const VELVET = { light: "#dcbcff", middle: "#bb92f7", shade: "#9468e2" };
const FOLDS = 16;
const SWAGS = 8;
const HEM = 712;

/** Where the cloth's `index`th of `count` equal parts begins, counted so that a seam runs down the middle. */
const seam = (index, count) => SCREEN.centerX + (index - count / 2) * (WIDTH / count);

function folds() {
  const random = seeded(7);
  const roll = linear(
    [
      [0, VELVET.shade],
      [0.16, VELVET.middle],
      [0.42, VELVET.light],
      [0.74, VELVET.middle],
      [1, VELVET.shade],
    ],
    { to: [1, 0] },
  );
  const edges = times(FOLDS + 1, (index) => seam(index, FOLDS) + (index % FOLDS ? random.between(-16, 16) : 0));
  return times(FOLDS, (index) =>
    rect(edges[index] - 1, -HEADROOM, edges[index + 1] - edges[index] + 2, CLOTH_BOX[3], roll),
  );
}

const embroidery = scatter(3, 64, [SCREEN.left, 130, WIDTH, 540], (random, index) =>
  index % 2
    ? circle(0, 0, random.between(2, 4), "#fff", { opacity: 0.6 })
    : place(0, 0, path(starPath(random.between(7, 13)), "#fff3c4", { opacity: 0.7 }), {
        rotate: random.between(0, 72),
      }),
);

function hem() {
  const ruffle = (top, count, fill, shift = 0) =>
    path(`M${SCREEN.left - shift} ${HEM}V${top}${scallops(WIDTH + 2 * shift, count, 17)}V${HEM}Z`, fill);
  return [
    rect(SCREEN.left, HEM - 120, WIDTH, 120, fade(INK, 0, 0.22)),
    rect(SCREEN.left, HEM, WIDTH, SCREEN.height - HEM, linear([darken(PINK[1], 0.15), PINK[1]])),
    ruffle(HEM + 36, 33, linear(PINK), 28),
    ruffle(HEM + 18, 32, linear(BLUSH)),
    times(32, (index) => circle(seam(index + 0.5, 32), HEM + 22, 4, PINK[0])),
    rect(SCREEN.left, HEM - 7, WIDTH, 14, linear(GOLD)),
  ];
}

function swag(width) {
  const droop = (depth) => `M0 20C${width * 0.16} ${depth} ${width * 0.84} ${depth} ${width} 20`;
  return [
    place(0, 12, path(`${droop(132)}Z`, INK, { opacity: 0.18 })),
    path(`${droop(132)}V0H0Z`, linear([PINK[1], PINK[0], PINK[1]])),
    [48, 88].map((depth) => line(droop(depth), darken(PINK[1], 0.1), 5, { opacity: 0.45 })),
    [64, 104].map((depth) => line(droop(depth), BLUSH[0], 5, { opacity: 0.45 })),
    line(droop(132), linear(GOLD), 9),
  ];
}

const pendant = (index) => [
  times(index % 2 ? 4 : 7, (bead) => pearl(0, 46 + bead * 12, 5)),
  index % 2 ? heart(0, 104, 17) : star(0, 144, 21),
  circle(0, 22, 19, GOLD),
  pearl(0, 22, 11),
];

const valance = [
  rect(SCREEN.left, -HEADROOM, WIDTH, HEADROOM + 22, linear(PINK)),
  times(SWAGS, (index) => place(seam(index, SWAGS), 0, swag(WIDTH / SWAGS))),
  rect(SCREEN.left, -6, WIDTH, 18, linear(GOLD)),
  times(SWAGS + 1, (index) => index !== SWAGS / 2 && place(seam(index, SWAGS), 0, pendant(index))),
  place(SCREEN.centerX, 22, [circle(0, 0, 19, GOLD), pearl(0, 0, 11)]),
];

export const cloth = [folds(), glow(SCREEN.centerX, 380, 560, "#fff1f8", 0.75), embroidery, hem(), valance];
