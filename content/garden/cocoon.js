// The caterpillar on its thread, and the cocoon that it spins. The origin is at the cocoon's lower tip.
import { eased, skeleton } from "#pack";
import { ball, bow, circle, clipped, ellipse, glow, INK, line, linear, mirrored, ORANGE, path, pearl } from "#kit";
import { PINK, shine, sparkle, times, VIOLET } from "#kit";
import { cheek, DOT_TONES, eye, RIM, SEGMENT_TONES, SKIN } from "./caterpillar.js";
import { SKELETONS } from "./kinds.js";

/** How far above the origin the thread is tied to the bough. */
export const THREAD_TOP = 372;
const FACE_Y = -196;
const SILK = ["#fffbe0", "#ffc24d"];
const SHELL = "M0-300C54-296 98-240 98-166C98-84 44-14 0 4C-44-14-98-84-98-166C-98-240-54-296 0-300Z";

const body = times(4, (index) => {
  const [x, y, radius] = [[6, -2, -5, 0][index], -36 - index * 35, 26 + index * 5];
  return [
    [-1, 1].map((side) => ellipse(x + side * (radius + 2), y + 6, 10, 8, ball(ORANGE))),
    circle(x, y, radius, ball(SEGMENT_TONES[(index + 1) % 2]), RIM),
    pearl(x, y + radius * 0.55, 7, DOT_TONES[index]),
  ];
});
const feelers = mirrored([line("M18-240Q24-264 38-272", "#8f62e0", 5), pearl(40, -274, 9, PINK)]);
const head = [circle(0, FACE_Y, 54, ball(SKIN), RIM), mirrored(cheek(34, FACE_Y + 17, 14))];
const faces = {
  awake: [
    [-20, 20].map((x) => eye(x, FACE_Y - 6, 16)),
    path(`M-14 ${FACE_Y + 20}q14 4 28 0c-2 22-26 22-28 0Z`, "#a32a5c"),
  ],
  asleep: [mirrored(line(`M10 ${FACE_Y - 2}q11 12 23 0`, INK, 4)), line(`M-9 ${FACE_Y + 22}q9 9 18 0`, "#a32a5c", 4)],
};

const WINDS = 5;
/** One turn of silk; the lowest is the first. */
function wind(index) {
  const y = -16 - index * 30;
  const tilt = index % 2 ? 14 : -14;
  const band = `M-110 ${y - 22 + tilt}Q0 ${y + 2} 110 ${y - 22 - tilt}V${y + 34}H-110Z`;
  const silk = path(band, linear(index % 2 ? ["#fff1f8", "#ff9cc9"] : ["#fffbe0", "#ffc24d"]), {
    stroke: "#f0a050",
    strokeWidth: 2.5,
  });
  return clipped(path(SHELL), [silk, line(`M-70 ${y + tilt * 0.6}Q0 ${y + 14} 70 ${y - tilt * 0.6}`, "#fff", 2.5)]);
}
const hood = [
  path(SHELL, ball(SILK), { stroke: "#ee9440", strokeWidth: 6 }),
  clipped(path(SHELL), line("M-80-262Q0-250 70-284M-90-240Q10-286 90-244M-100-200Q-60-260 0-270", "#fff", 3)),
  shine(-56, -244, 36, -56),
  circle(0, FACE_Y, 62, "#ee9440"),
];

const eachWind = (make) => Object.fromEntries(times(WINDS, (index) => [`wind${index}`, make(index)]));
const windsFrom = (index) => 1.3 + (WINDS - 1 - index) * 0.26;
const levelOf = (index) => WINDS - 1 - index;
const SPUN = 2.7;

export const cocoon = skeleton(`${SKELETONS}/cocoon/cocoon`, {
  bones: {
    thread: { at: [0, -THREAD_TOP] },
    bundle: { parent: "thread", at: [0, -290] },
    body: { parent: "bundle", at: [0, -160] },
    head: { parent: "bundle", at: [0, -160] },
    hood: { parent: "bundle", at: [0, -150] },
    bow: { parent: "bundle", at: [0, -126] },
    ...eachWind((index) => ({ parent: "bundle", at: [index % 2 ? 60 : -60, -16 - levelOf(index) * 30] })),
    shuaxiao: { at: [10, -90] },
  },
  slots: {
    halo: {
      bone: "bundle",
      alpha: 0,
      art: [
        glow(0, -150, 230, "#fffbd0", 0.95),
        sparkle(-132, -220, 20),
        sparkle(128, -110, 24),
        sparkle(-104, -50, 14),
        sparkle(116, -262, 13),
      ],
    },
    thread: [
      line(`M0 ${-THREAD_TOP}V-240`, "#c9a8ff", 7),
      line(`M0 ${-THREAD_TOP}V-240`, "#fff", 4),
      bow(0, 14 - THREAD_TOP, 54, VIOLET),
    ],
    hood: { art: hood, alpha: 0 },
    body,
    head: [feelers, head],
    face: { bone: "head", art: faces },
    // The highest turn lies at the back, so that each shows its own upper edge.
    ...eachWind((index) => ({ art: wind(levelOf(index)), alpha: 0 })),
    bow: { art: bow(0, -126, 84, VIOLET), alpha: 0 },
  },
  animations: {
    aniChange: {
      duration: 3.6,
      bones: {
        thread: { rotate: [0, 5, -5, 4, -4, 3, -2, 0] },
        body: { rotate: { 0: 0, 0.3: 14, 0.6: -14, 0.9: 12, 1.2: 0 } },
        head: { rotate: { 0: 0, 0.4: -9, 0.8: 9, 1.2: 0 } },
        bundle: { scale: { 0: 1, [SPUN]: 1, 3: [1.1, 0.94], 3.3: [0.96, 1.04], 3.6: 1 } },
        hood: { scale: { 0: 0.6, 2.5: 0.6, 2.9: eased(1, "back") } },
        bow: { scale: { 0: 0, 3: 0, 3.4: eased(1, "back") } },
        ...eachWind((index) => ({ scale: { 0: [0, 1], [windsFrom(index)]: [0, 1], [windsFrom(index) + 0.26]: 1 } })),
      },
      slots: {
        halo: { alpha: { 0: 0, [SPUN]: 0, 3.6: 0.6 } },
        hood: { alpha: { 0: 0, 2.5: 0, [SPUN]: 1 } },
        face: { show: { 0: "awake", 3.1: "asleep" } },
        bow: { alpha: 1 },
        ...eachWind(() => ({ alpha: 1 })),
      },
    },
    aniIdle: {
      duration: 3,
      bones: {
        thread: { rotate: [0, 3, 0, -3, 0] },
        bundle: { scale: [1, [1.04, 1.01], 1], rotate: { 0: 0, 2: 0, 2.15: 4, 2.3: -4, 2.45: 3, 2.6: 0 } },
      },
      slots: { halo: { alpha: [0.6, 1, 0.6] } },
    },
  },
});
