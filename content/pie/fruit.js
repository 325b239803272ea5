// The banana and the plums, whole, peeled and cut, and the jam that they become. Each is drawn round its middle.
import { skeleton } from "#pack";
import { around, ball, circle, clipped, COCOA, curve, ellipse, leaf, line, linear, mix, path, petalPath } from "#kit";
import { place, radial, shine, slab } from "#kit";

const PEEL = ["#fff27a", "#ffc224"];
const FLESH = ["#fffbe0", "#ffe08c"];
const PLUM = ["#c77df0", "#6b2fb3"];
const PULP = ["#ffe58a", "#ffa53d"];
export const JAM = ["#ff7fa6", "#d62e6c"];

/** A point of the upright banana: `along` runs from its top to its tip, `across` from its left edge (-1) to its right. */
function onBanana(along, across = 0, girth = 45) {
  const angle = (along - 0.5) * 1.7;
  const radius = 200 + across * girth * Math.sin(Math.PI * (0.02 + 0.96 * along)) ** 0.45;
  return [radius * Math.cos(angle) - 172, radius * Math.sin(angle)];
}

const ALONG = [0, 0.03, 0.1, 0.22, 0.36, 0.5, 0.64, 0.78, 0.9, 0.97, 1];
const ridge = (across, girth) => ALONG.map((along) => onBanana(along, across, girth));
const band = (from, to, girth) => curve([...ridge(from, girth), ...ridge(to, girth).reverse()], { closed: true });
const across = (tone) => linear(tone, { to: [1, 0.25] });

export const banana = [
  place(...onBanana(0), [slab(0, -14, 23, 52, 7, ["#d5e86a", "#8fb83a"]), ellipse(0, -38, 12, 6, COCOA)], {
    rotate: -40,
  }),
  circle(...onBanana(1.005), 13, ball(COCOA)),
  path(band(-1, 1), across(PEEL)),
  path(band(0.42, 1), "#f5a21e", { opacity: 0.4 }),
  line(curve(ridge(-0.42).slice(1, -1)), "#f0b52a", 2.5, { opacity: 0.7 }),
  line(curve(ridge(0).slice(2, 6)), "#fff", 9, { opacity: 0.6 }),
  [
    [0.62, 0.1],
    [0.68, -0.1],
    [0.72, 0.2],
  ].map((at) => circle(...onBanana(...at), 2.4, COCOA[0], { opacity: 0.5 })),
];

const bare = [
  path(band(-1, 1, 37), across(FLESH), { stroke: "#e8bd5e", strokeWidth: 2.5 }),
  [-0.4, 0.4].map((at) => line(curve(ridge(at, 37).slice(1, -1)), "#e8bd5e", 2.5, { opacity: 0.7 })),
  line(curve(ridge(0, 37).slice(2, 6)), "#fff", 8, { opacity: 0.9 }),
];

/** The skin, spread open round the banana's foot. */
export function bananaPeel() {
  const strip = (rotate, length) =>
    place(
      0,
      0,
      [
        path(petalPath(length, 82, 0.7), PEEL, { stroke: "#f5ad22", strokeWidth: 2 }),
        place(0, -6, path(petalPath(length - 26, 52, 0.7), FLESH)),
      ],
      { rotate },
    );
  const strips = [strip(-58, 170), strip(62, 185), strip(-118, 185), strip(122, 195)];
  return place(...onBanana(0.95), place(0, 0, strips, { scale: [1, 0.7] }));
}

export const bananaSlice = (x, y, radius) =>
  place(
    x,
    y,
    [
      ellipse(0, 7, 30, 23, "#efc873"),
      ellipse(0, 0, 30, 23, ball(FLESH)),
      place(0, 0, around(6, ellipse(0, -9, 2, 4, "#c99a5b")), { scale: [1, 0.76] }),
    ],
    { scale: radius / 30 },
  );

/** The peeled banana is drawn lying down; turned by this it stands as the whole one does. */
export const BANANA_UPRIGHT = -90;

/**
 * "aniPull" chops the banana, and its slices drop by `fall` into a heap. `tilt` and `scale` are how the skeleton then
 * stands on the screen.
 */
export function peeledBanana(file, { fall, tilt, scale }) {
  const heap = [
    [-118, -4],
    [-70, -26],
    [-14, -34],
    [44, -30],
    [96, -16],
    [128, 6],
  ];
  const start = (index) => {
    const [x, y] = onBanana(0.92 - index * 0.168);
    return [-y, x];
  };
  const [cos, sin] = [Math.cos, Math.sin].map((of) => of((-tilt * Math.PI) / 180));
  const drop = ([x, rest], index) => {
    const y = rest + fall;
    const move = [x * cos - y * sin, x * sin + y * cos].map((value, axis) => value / scale - start(index)[axis]);
    const leaves = 0.2 + index * 0.06;
    const keys = { 0: [0, 0], [leaves]: [0, -22], [leaves + 0.3]: move };
    return [`slice${index}`, { move: keys, rotate: [0, index % 2 ? 50 : -40, -tilt] }];
  };
  const each = (make) => Object.fromEntries(heap.map((_, index) => [`slice${index}`, make(index)]));
  return skeleton(file, {
    bones: { whole: { at: [0, 0] }, ...each((index) => ({ at: start(index) })) },
    slots: {
      whole: place(0, 0, bare, { rotate: -BANANA_UPRIGHT }),
      ...each((index) => ({ art: bananaSlice(...start(index), 38), show: null })),
    },
    animations: {
      aniPull: {
        duration: 0.85,
        bones: { whole: { scale: { 0: 1, 0.1: [1.1, 0.9] } }, ...Object.fromEntries(heap.map(drop)) },
        slots: {
          whole: { show: { 0: "whole", 0.1: null } },
          ...each((index) => ({ show: { 0: null, 0.1: `slice${index}` } })),
        },
      },
    },
  });
}

const PLUM_OUTLINE = "M0-66C34-92 88-62 86 0C84 52 42 84 0 86C-42 84-84 52-86 0C-88-62-34-92 0-66Z";

export const plum = (lean) => [
  path(PLUM_OUTLINE, ball(PLUM)),
  clipped(
    path(PLUM_OUTLINE, "#000"),
    ellipse(
      16,
      92,
      80,
      34,
      radial([
        [0, "#ff7fb8", 0.7],
        [1, "#ff7fb8", 0],
      ]),
    ),
  ),
  line("M0-62Q22 10 2 80", PLUM[1], 4, { opacity: 0.5 }),
  shine(-44, -34, 46, -52, 0.6),
  circle(-60, 0, 5, "#fff", { opacity: 0.5 }),
  line(`M0-62Q0-78 ${lean * 8}-90`, COCOA[1], 8),
  leaf(lean * 3, -74, 66, lean * 82),
];

export const plumHalf = [
  ellipse(4, 8, 60, 74, ball(PLUM)),
  ellipse(0, 0, 58, 72, mix(PLUM[1], JAM[1], 0.4)),
  ellipse(0, 0, 52, 66, radial([PULP[1], PULP[0], "#ffd066"])),
  place(0, 0, around(14, line("M0-34V-45", "#fff6c9", 2.5, { opacity: 0.8 })), { scale: [1, 1.27] }),
  ellipse(0, 0, 22, 31, linear(["#e8702e", "#ffb65c"], { to: [0.6, 1] })),
  shine(-28, -42, 22, -50),
];

export const pit = [
  path("M0-39C32-22 32 22 0 39C-32 22-32-22 0-39Z", ball(["#c98a5a", "#6e3a2a"])),
  line("M-8-20Q-16 0-8 20M3-24Q-1 0 3 24M12-12Q16 0 12 12", "#5e3024", 2.5, { opacity: 0.55 }),
  shine(-10, -16, 14, -60, 0.5),
];

export const plumPiece = (x, y, size) =>
  place(
    x,
    y,
    [path("M-24-6Q0 34 24-6Z", PLUM[1], { stroke: PLUM[1], strokeWidth: 5 }), path("M-21-8Q0 22 21-8Z", PULP)],
    {
      scale: size / 48,
      rotate: -12,
    },
  );

export const jamBit = (x, y, radius) => [
  ellipse(x, y, radius, radius * 0.66, ball(["#e0487f", "#a81d5c"])),
  shine(x - radius * 0.3, y - radius * 0.25, radius * 0.7, -10, 0.55),
];

export const fruitLabel = [place(10, 0, banana, { scale: 0.16, rotate: 24 }), place(-10, 6, plum(-1), { scale: 0.22 })];
