// The five shapes of wing. Each is a right wing whose root is the origin, made of lobes from back to front.
import { GOLD, MINT, PINK, polygon, SKY } from "#kit";

/** An outline, given for a lobe one unit long and wide that grows up from the origin. */
const outline = (data) => (length, width) =>
  data.replace(/(-?[\d.]+) (-?[\d.]+)/g, (_, x, y) => `${(x * width).toFixed(1)} ${(-y * length).toFixed(1)}`);

const swept = outline(
  "M0 0 C-.2 .2 -.62 .4 -.5 .68 C-.42 .86 -.2 .9 -.14 1 C.3 .94 .58 .76 .5 .54 C.42 .32 .14 .18 0 0Z",
);
const drop = outline("M0 0 C-.12 .3 -.56 .52 -.5 .8 C-.42 1.07 .42 1.07 .5 .8 C.56 .52 .12 .3 0 0Z");
const fan = outline(
  "M0 0 C-.12 .22 -.42 .42 -.5 .7 C-.55 .88 -.42 .97 -.29 .92 C-.24 1.02 -.06 1.03 0 .95 " +
    "C.08 1 .24 .97 .27 .87 C.42 .88 .53 .76 .48 .62 C.4 .4 .14 .22 0 0Z",
);
const feather = outline(
  "M0 0 C-.4 .1 -.56 .4 -.5 .66 C-.46 .84 -.42 .94 -.3 1 C.3 .98 .56 .76 .52 .5 C.5 .26 .3 .08 0 0Z",
);
const shoulder = outline(
  "M0 0 C-.08 .22 -.5 .4 -.46 .7 C-.42 .92 -.1 .98 .16 1 C.3 .98 .34 .9 .28 .84 C.5 .84 .58 .72 .44 .64 " +
    "C.64 .6 .66 .46 .46 .41 C.6 .34 .56 .2 .34 .2 C.34 .08 .16 0 0 0Z",
);
const heart = outline(
  "M0 0 C-.14 .24 -.52 .46 -.5 .77 C-.48 1.02 -.12 1.08 0 .84 C.12 1.08 .48 1.02 .5 .77 C.52 .46 .14 .24 0 0Z",
);
const crystal = (length, width) =>
  polygon(
    [
      [0, 0],
      [-width / 2, -0.72 * length],
      [0, -length],
      [width / 2, -0.72 * length],
    ],
    16,
  );

const lobe = (shape, turn, length, width, from = [0, 0]) => ({ data: shape(length, width), turn, length, width, from });

/** `veins` names the lines that are drawn in each lobe. */
export const STYLES = [
  {
    rim: ["#ffd0fb", "#dd78e8"],
    veins: "curls",
    lobes: [lobe(drop, 147, 300, 150), lobe(drop, 104, 330, 165), lobe(swept, 53, 462, 250)],
  },
  { rim: ["#ffc978", "#ff8f5a"], veins: "rays", lobes: [lobe(fan, 133, 300, 270), lobe(fan, 60, 378, 316)] },
  {
    rim: GOLD,
    veins: "quill",
    lobes: [
      lobe(feather, 155, 235, 78, [12, 0]),
      lobe(feather, 141, 300, 96, [20, -20]),
      lobe(feather, 124, 305, 100, [44, -60]),
      lobe(feather, 107, 285, 100, [80, -96]),
      lobe(feather, 90, 265, 98, [106, -140]),
      lobe(feather, 73, 255, 96, [130, -184]),
      lobe(shoulder, 43, 345, 200),
    ],
  },
  { rim: PINK, veins: "echo", lobes: [lobe(heart, 134, 290, 255), lobe(heart, 56, 368, 330)] },
  {
    rim: SKY,
    jewel: MINT,
    veins: "facets",
    lobes: [
      lobe(crystal, 154, 280, 110),
      lobe(crystal, 27, 330, 125),
      lobe(crystal, 122, 335, 150),
      lobe(crystal, 88, 372, 165),
      lobe(crystal, 54, 462, 190),
    ],
  },
];
