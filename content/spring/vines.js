// The curtain of wisteria that unrolls from the top of the screen in spring, round the middle of that edge.
import { eased, skeleton } from "#pack";
import { ball, blossom, ellipse, leaf, line, PINK, place, times, VIOLET } from "#kit";
import { each, SKELETONS, swing, WHITE_BLOSSOM } from "./plan.js";

const TONES = [["#ecdcff", "#a377ea"], ["#ffe3f1", "#f78fc2"], WHITE_BLOSSOM];

/** Each strand's x and length. They are long at the sides, and leave the tree free. */
const STRANDS = [
  [-850, 300],
  [-780, 210],
  [-705, 330],
  [-630, 240],
  [-560, 290],
  [-490, 200],
  [-420, 140],
  [310, 120],
  [375, 190],
  [440, 270],
  [505, 220],
  [570, 320],
  [640, 230],
  [710, 330],
  [780, 220],
  [850, 300],
];

function strand([x, length], index) {
  const ROWS = 8;
  const tone = TONES[index % TONES.length];
  const top = length - 116;
  const row = (step) => {
    const fullness = 1 - step / (ROWS + 1);
    const petal = (side) => ellipse(side * 15 * fullness, side ? 0 : 6, 5 + 7 * fullness, 7 + 6 * fullness, ball(tone));
    return place(step % 2 ? 2 : -2, top + 10 + step * 14, [-1, 1, 0].map(petal));
  };
  return place(x, 0, [
    line(`M0-10Q8 ${top / 2} 0 ${top + 10}`, "#45a86a", 4),
    times(Math.ceil(top / 26), (step) => leaf(3, step * 26, 36, step % 2 ? 128 : -128)),
    times(ROWS, row).reverse(),
    [-110, 110].map((turn) => leaf(0, top, 34, turn)),
    [-100, -140, 180, 140, 100].map((turn) => leaf(0, -6, 62, turn)),
    blossom(0, 14, 17, [PINK, WHITE_BLOSSOM, VIOLET][index % 3], { rotate: x }),
  ]);
}

const unrollsAt = ([x]) => Math.round(Math.abs(x) / 10) / 100;

export const VINES = skeleton(`${SKELETONS}/curtain`, {
  bones: each("strand", STRANDS, ([x]) => ({ at: [x, 0] })),
  slots: each("strand", STRANDS, strand),
  animations: {
    aniCurtain1: {
      duration: 2,
      bones: each("strand", STRANDS, (spot) => ({
        scale: { 0: 0, [unrollsAt(spot)]: 0, [unrollsAt(spot) + 1]: eased(1, "back") },
      })),
    },
    aniCurtain2: { duration: 4.4, bones: each("strand", STRANDS, (_, index) => ({ rotate: swing(2.5, index) })) },
  },
});
