// The three crystals, each dull and split, and whole and shining.
import { picture } from "#pack";
import { clipped, darken, glow, lighten, line, mix, pad, path, place, polygon, sparkle, tint } from "#kit";
import { FOLDER } from "./plan.js";

/** The right half of each outline, from top to bottom. */
const KINDS = [
  {
    tone: ["#ffd0e8", "#ee3f97"],
    half: [
      [0, -36],
      [22, -58],
      [48, -56],
      [66, -30],
      [60, 6],
      [0, 70],
    ],
  },
  {
    tone: ["#d2f6ff", "#2f93ee"],
    half: [
      [0, -52],
      [38, -52],
      [68, -16],
      [0, 70],
    ],
  },
  {
    tone: ["#fff8b8", "#ff9a1f"],
    half: [
      [0, -78],
      [36, -30],
      [56, 12],
      [50, 48],
      [22, 70],
      [0, 72],
    ],
  },
];
const CRACK = "M10-90L-8-34L14-12L-12 16L8 38L-4 90";
const SIZE = { size: [170, 180] };

function cut(half, [light, shade]) {
  const outline = [
    ...half,
    ...half
      .filter(([x]) => x)
      .map(([x, y]) => [-x, y])
      .reverse(),
  ];
  const table = outline.map(([x, y]) => [x * 0.54, y * 0.54 - 2]);
  const facet = (corner, index) => {
    const next = (index + 1) % outline.length;
    const away = (corner[0] + outline[next][0] + corner[1] + outline[next][1]) / 380 + 0.5 + (index % 2 ? 0.14 : -0.06);
    const color = mix(light, shade, Math.min(1, Math.max(0, away)));
    return path(polygon([corner, outline[next], table[next], table[index]]), color);
  };
  const ridges = outline.map((corner, index) => `M${corner}L${table[index]}`).join("") + polygon(table);
  return [
    line(polygon(outline), lighten(light, 0.6), 7),
    outline.map(facet),
    path(polygon(table), [lighten(light, 0.4), mix(light, shade, 0.6)]),
    clipped(path(polygon(table)), line("M-50 20L20-50M-36 36L36-36", "#fff", 8, { opacity: 0.4 })),
    line(ridges, "#fff", 1.8, { opacity: 0.65 }),
  ];
}

function broken({ half, tone }) {
  const dull = tint(tone, "#c9c2e0", 0.3);
  const stone = [cut(half, dull), line("M-8-34l-24 6l-8 14M14-12l22 2l10-14M8 38l16-12", darken(dull[1], 0.5), 2.5)];
  const piece = (side) => place(side * 5, 0, clipped(path(`${CRACK}H${side * 90}V-90Z`), stone), { rotate: side * 4 });
  return [piece(-1), piece(1)];
}

const whole = ({ half, tone }) => [
  glow(0, 0, 85, lighten(tone[0], 0.3), 1),
  cut(half, tone),
  sparkle(-32, -32, 22),
  sparkle(44, 34, 13),
  sparkle(56, -60, 10, "#fff3a6"),
];

export const BROKEN_CRYSTALS = KINDS.map((kind, index) =>
  picture(`${FOLDER}/crystal${pad(index + 1)}.png`, broken(kind), SIZE),
);

export default [
  BROKEN_CRYSTALS,
  KINDS.map((kind, index) => picture(`${FOLDER}/crystal${pad(index + 1)}_g.png`, whole(kind), SIZE)),
];
