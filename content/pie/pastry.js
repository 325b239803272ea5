// The pie, from a sheet of pastry to its filling. All is drawn round the middle of its top.
import { skeleton } from "#pack";
import { ball, circle, clipped, curve, ellipse, GOLD, heart, line, linear, path, PINK, place, polar } from "#kit";
import { polygon, radial, scatter, shine, SILVER, SKY, slab, soft, sparkle, times, tube, WOOD } from "#kit";
import { JAM, jamBit } from "./fruit.js";

/** Radii: of the crust's outer edge, and of the hollow that takes the jam. */
export const RIM = [280, 110];
export const HOLLOW = [232, 82];
export const DOUGH = ["#fff0cc", "#f7cf8f"];
export const CRUST = ["#ffe2a3", "#e8a04e"];

const onOval = ([radiusX, radiusY], degrees) =>
  polar(1, degrees).map((value, axis) => value * [radiusX, radiusY][axis]);

/** `count` points at equal distances round an oval, clockwise from its top. */
export function roundOval(radii, count) {
  const points = times(721, (index) => onOval(radii, index / 2));
  let length = 0;
  const lengths = points.map(
    ([x, y], index) => (length += index && Math.hypot(x - points[index - 1][0], y - points[index - 1][1])),
  );
  return times(count, (index) => points[lengths.findIndex((reached) => reached >= (length * index) / count)]);
}

/** Back to front. */
export const byDepth = (points) => [...points].sort((a, b) => a[1] - b[1]);

export function dish() {
  const side = "M-276 0L-244 70A244 86 0 0 0 244 70L276 0Z";
  const flute = (index) => {
    const degrees = 96 + index * 8;
    const [top, foot] = [onOval([276, 108], degrees), onOval([244, 86], degrees)];
    return line(`M${top}L${foot[0]} ${foot[1] + 70}`, "#fff", 7, { opacity: 0.3 });
  };
  return [
    path(side, tube(SKY)),
    clipped(path(side, "#000"), [times(22, flute), ellipse(0, 14, 280, 110, "#3c6fc2", { opacity: 0.22 })]),
    ellipse(0, 0, 278, 108, ball(["#e6f7ff", SKY[0]]), { stroke: "#fff", strokeWidth: 4 }),
    ellipse(0, 0, 246, 90, linear([SKY[1], SKY[0]])),
    clipped(ellipse(0, 0, 246, 90, "#000"), [
      ellipse(0, 34, 216, 76, linear(["#d6f0ff", "#ffffff"])),
      place(0, 30, heart(0, 0, 50), { scale: [1, 0.5] }),
    ]),
  ];
}

const flourOn = (seed, box) =>
  scatter(seed, 26, box, (random) => ellipse(0, 0, random.between(10, 34), random.between(5, 12), soft("#fff", 0.7)));

const SHEET = curve(
  times(22, (index) => {
    const [x, y] = onOval(index % 2 ? [330, 138] : [346, 152], (index * 360) / 22 + 5);
    return [x, y + 12];
  }),
  { closed: true },
);
const DOUGH_FILL = radial([DOUGH[0], DOUGH[0], DOUGH[1]], { at: [-30, -20], radius: 420, absolute: true });

export const sheet = [
  place(0, 9, path(SHEET, "#e3ae68")),
  path(SHEET, DOUGH_FILL, { stroke: "#f2c785", strokeWidth: 3 }),
  flourOn("sheet", [-250, -80, 500, 180]),
];

/** Flour on the table, where the pastry will be trimmed. */
export const dusting = flourOn("table", [-260, -10, 520, 170]);

export const crust = [
  ellipse(0, 6, ...RIM, "#d9954a"),
  ellipse(0, 0, ...RIM, linear([CRUST[0], "#f7c678"], { from: [0.3, 0], to: [0.6, 1] })),
  ellipse(0, 0, ...HOLLOW, linear(["#dd9c52", "#f7cf8f"]), { stroke: "#fff0cc", strokeWidth: 4 }),
  clipped(ellipse(0, 0, ...HOLLOW, "#000"), ellipse(0, 24, 216, 76, ball(DOUGH))),
  scatter("pricks", 15, [-160, -22, 320, 76], () => [-9, 0, 9].map((x) => ellipse(x, 0, 2.4, 1.8, "#dba45f"))),
];

/** The overhang is cut away in this order. Each piece has the way it falls, and the corners of its share. */
const FLAPS = [
  {
    away: [1, 0],
    corners: [
      [420, -170],
      [420, 190],
    ],
  },
  {
    away: [0, -1],
    corners: [
      [-420, -170],
      [420, -170],
    ],
  },
  {
    away: [-1, 0],
    corners: [
      [-420, -170],
      [-420, 190],
    ],
  },
  {
    away: [0, 1],
    corners: [
      [-420, 190],
      [420, 190],
    ],
  },
];

const rollingPin = place(
  0,
  0,
  [
    slab(0, 0, 24, 400, 12, tube(PINK)),
    slab(0, 0, 68, 280, 18, tube(["#fbdfb2", WOOD[1]])),
    line("M-14-116V116", "#fff", 6, { opacity: 0.5 }),
  ],
  { rotate: 12 },
);

/** "aniPut" rolls the pastry out over the dish and presses it in; "aniCut01" to "aniCut04" each drop a piece of it. */
export function pastryOnDish(file, sheetScale) {
  const flapArt = ({ corners }) => {
    const share = polygon([[0, 0], ...corners]);
    const ring = `M-500-300H500V300H-500Z M-270 0a270 102 0 0 0 540 0a270 102 0 0 0-540 0Z`;
    return clipped(path(share, "#000"), clipped(path(ring, "#000", { clipRule: "evenodd" }), sheet));
  };
  const cut = ({ away: [x, y] }, index) => [
    `aniCut0${index + 1}`,
    {
      duration: index < 3 ? 0.9 : 0.5,
      bones: {
        [`flap${index}`]: {
          move: [
            [0, 0],
            [x * 34, y * 26 - 8],
            [x * 80, y * 50 + 40],
          ],
          rotate: [0, 2, x * 16 + y * 5],
        },
      },
      slots: { [`flap${index}`]: { alpha: [1, 1, 0] } },
    },
  ];
  const flaps = (make) => Object.fromEntries(FLAPS.map((flap, index) => [`flap${index}`, make(flap)]));
  const whileRolling = (name) => ({ show: { 0: name, 1.9: null } });
  return skeleton(file, {
    bones: {
      pastry: { at: [0, 0] },
      pin: { at: [0, 0] },
      ...flaps(({ away }) => ({ parent: "pastry", at: [away[0] * RIM[0], away[1] * RIM[1]] })),
    },
    slots: {
      dish: { bone: "root", art: dish() },
      ...flaps(flapArt),
      sheet: { bone: "pastry", art: sheet, show: null },
      crust: { bone: "pastry", art: crust },
      pin: { art: rollingPin, show: null },
    },
    animations: {
      aniPut: {
        duration: 2,
        bones: {
          pastry: { scale: { 0: sheetScale, 0.2: sheetScale, 0.6: 0.8, 1: 0.95, 1.3: 1.04, 1.6: 0.98, 1.9: 1 } },
          pin: {
            move: { 0: [-140, -70], 0.2: [-140, 0], 0.6: [190, 0], 1: [-230, 0], 1.3: [250, 0], 1.6: [330, -90] },
          },
        },
        slots: {
          sheet: whileRolling("sheet"),
          crust: { alpha: { 0: 0, 1.3: 0, 1.8: 1 } },
          pin: { ...whileRolling("pin"), alpha: { 0: 0, 0.15: 1, 1.3: 1, 1.6: 0 } },
        },
      },
      ...Object.fromEntries(FLAPS.map(cut)),
    },
  });
}

/** The twelve folds of the rim, each `{ at, drawing }`, from back to front. */
export function folds() {
  const pleats = roundOval([258, 96], 36);
  const pleat = ([x, y]) =>
    place(x, y, [ellipse(0, 5, 20, 27, "#cf8840"), ellipse(0, 0, 19, 26, ball(CRUST)), shine(-5, -9, 17, -70, 0.55)], {
      rotate: (((Math.atan2(x / 258 ** 2, -y / 96 ** 2) * 180) / Math.PI) % 180) + 16,
    });
  const fold = (index) => {
    const three = [-1, 0, 1].map((step) => pleats.at(index * 3 + step));
    return { at: three[1], drawing: byDepth(three).map(pleat) };
  };
  return times(12, fold).sort((a, b) => a.at[1] - b.at[1]);
}

export const filling = [
  ellipse(0, 0, HOLLOW[0] + 4, HOLLOW[1] + 2, radial([JAM[0], "#f2558c", JAM[1]], { at: [0.44, 0.5], radius: 0.6 })),
  scatter("filling", 16, [-170, -42, 340, 92], (random) => jamBit(0, 0, random.between(7, 14))),
  line("M-186-18Q-150-52-64-60", "#fff", 8, { opacity: 0.5 }),
  line("M120 54Q160 44 180 28", "#fff", 5, { opacity: 0.3 }),
];

/** Nothing at first; in "aniPull" the jam spreads while the jar's stream runs. */
export const spreadingJam = (file) =>
  skeleton(file, {
    bones: { jam: { at: [0, 0] } },
    slots: { jam: { art: filling, show: null } },
    animations: {
      aniPull: {
        duration: 2.8,
        bones: { jam: { scale: { 0: 0.05, 0.95: 0.05, 1.4: [0.5, 0.56], 1.9: [0.8, 0.76], 2.5: 1 } } },
        slots: { jam: { show: { 0: null, 0.95: "jam" } } },
      },
    },
  });

/** Scissors round their screw. Shut, their tip is 52 to the left of it and 64 above. */
export function scissors(file) {
  const half = (flip) =>
    place(
      0,
      0,
      place(
        0,
        0,
        [
          path("M-12 14C-20-27-12-63 0-82.4C8-54 10-18 10 14Z", linear(SILVER, { to: [1, 0] }), {
            stroke: "#8f9bc9",
            strokeWidth: 2.5,
          }),
          line("M0 6L18 44", PINK[1], 17),
          ellipse(29, 70, 23, 29, "none", { stroke: PINK[1], strokeWidth: 16 }),
          ellipse(28, 68, 23, 29, "none", { stroke: PINK[0], strokeWidth: 6 }),
        ],
        { flip },
      ),
      { rotate: -39 },
    );
  const snip = (duration, open) => ({
    duration,
    bones: { upper: { rotate: [open / 3, open, 0, open / 3] }, lower: { rotate: [-open / 3, -open, 0, -open / 3] } },
  });
  return skeleton(file, {
    bones: { upper: { at: [0, 0] }, lower: { at: [0, 0] } },
    slots: {
      upper: half(true),
      lower: half(false),
      screw: { bone: "root", art: [circle(0, 0, 12, ball(GOLD)), sparkle(0, 0, 8)] },
    },
    animations: { aniIdle: snip(1.4, 17), aniCut: snip(0.5, 26) },
  });
}

const alongRim = (color, width) =>
  ellipse(0, 3, RIM[0] + 12, RIM[1] + 12, "none", { stroke: color, strokeWidth: width, strokeDasharray: "20 22" });
export const cuttingLine = [alongRim("#fff", 13), alongRim(PINK[1], 7)];
