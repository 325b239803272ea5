// What the pens put on the wings: six patterns, which follow the lobes of any style, and nine kinds of glitter.
import { around, blossom, bubble, circle, gem, glow, GOLD, heart, heartPath, INK, line, MINT, mirrored } from "#kit";
import { outlined, path, PINK, place, prop, RAINBOW, RED, seeded, SKY, sparkle, star, starPath, times } from "#kit";
import { VIOLET } from "#kit";
import { WING_BOX } from "./wing.js";

/** Staggered rows of `draw(size, row)` across a lobe, which grow towards its tip. */
const rows = (step, draw) => (lobe) =>
  times(Math.ceil(lobe.length / step), (row) => {
    const size = step * (0.16 + (0.2 * row * step) / lobe.length);
    return times(9, (column) => place((column - 4 + (row % 2) / 2) * step * 1.1, -(row + 1) * step, draw(size, row)));
  });

/** Arcs round a lobe's root, as `draw(radius, index)`. */
const arcs = (count, draw) => (lobe) =>
  times(count, (index) => draw((lobe.length * 1.06 * (count - index)) / count, index));

const scale = (size) => line(`M-24 0a24 ${18 + size} 0 0 1 48 0`, "#fff", 3.5, { opacity: 0.75 });
const sunSpot = (size) => [circle(0, 0, size, "#fff8d6"), circle(0, 0, size * 0.58, "#ff7a59")];
const nightLight = (size, row) =>
  row % 2 ? sparkle(0, 0, size * 0.8) : [glow(0, 0, size * 2, "#fff", 0.3), path(starPath(size), GOLD[0])];

/** A pattern's `tone` and `sign` are those of its pen. */
export const PATTERNS = [
  {
    tone: PINK,
    colors: ["#ffd9ec", "#ff97c8", "#f7569f"],
    motifs: rows(52, (size, row) => path(heartPath(size), "#fff", { opacity: row % 2 ? 0.55 : 0.9 })),
  },
  { tone: SKY, colors: ["#d9fbff", "#6fd4fb", "#3f97f0"], motifs: rows(44, scale) },
  { tone: ["#ffe46b", "#ffa52e"], colors: ["#fff7b0", "#ffd84d", "#ff9a3d"], motifs: rows(58, sunSpot) },
  {
    tone: MINT,
    colors: ["#f0ffc9", "#8fe8a8", "#2fc4a8"],
    motifs: rows(62, (size, row) => blossom(0, 0, size * 1.1, row % 2 ? ["#fff", "#ffeef7"] : ["#ffe0ef", "#ffa3cd"])),
  },
  {
    tone: RAINBOW,
    colors: [...RAINBOW].reverse(),
    motifs: arcs(7, (radius, index) => [
      circle(0, 0, radius, RAINBOW[index % 6]),
      circle(0, 0, radius, "none", { stroke: "#fff", strokeWidth: 6, strokeDasharray: "0.1 14", opacity: 0.9 }),
    ]),
  },
  { tone: ["#a97ff5", "#5b46c9"], colors: ["#f0a8f0", "#9468ea", "#4a3cb8"], motifs: rows(50, nightLight) },
];

const snowflake = (radius) =>
  [
    ["#58b6f2", 0.3],
    ["#fff", 0.15],
  ].map(([color, width]) =>
    around(
      6,
      line(
        `M0 0V${-radius}M${-radius * 0.26} ${-radius * 0.8}L0 ${-radius * 0.55}L${radius * 0.26} ${-radius * 0.8}`,
        color,
        radius * width,
      ),
    ),
  );
const butterflyWing = "M0 0C6 -34 42 -38 36 -12Q33 0 20 3C38 14 22 40 8 26Q2 18 0 0Z";
const butterfly = [
  mirrored([line(butterflyWing, "#fff", 8), path(butterflyWing, ["#8fe3ff", "#6d7fe8"]), circle(21, -14, 6, "#fff")]),
  line("M0 -12V16", INK, 7),
];
const edged = (data, drawing) => [line(data, "#fff", 5), drawing];

/** Each kind's `motif` takes a radius, and its `tone` is that of its wand. */
export const GLITTERS = [
  { tone: GOLD, motif: (radius) => edged(starPath(radius), star(0, 0, radius)) },
  { tone: RED, motif: (radius) => edged(heartPath(radius * 0.85), heart(0, 0, radius * 0.85, RED)) },
  { tone: SKY, motif: snowflake },
  { tone: PINK, motif: (radius) => [blossom(0, 0, radius + 2, ["#fff", "#fff"]), blossom(0, 0, radius, PINK)] },
  { tone: VIOLET, motif: (radius) => [circle(0, 0, radius * 0.85, "#fff"), gem(0, 0, radius * 0.75, VIOLET)] },
  {
    tone: MINT,
    motif: (radius) => [circle(0, 0, radius * 0.9, MINT[1], { opacity: 0.55 }), bubble(0, 0, radius * 0.9)],
  },
  { tone: ["#ffe9a8", "#f0a35e"], motif: (radius) => outlined(prop("crescent-moon", 0, 0, radius * 2), "#fff", 2) },
  { tone: ["#b3c4ff", "#6d7fe8"], motif: (radius) => place(0, 0, butterfly, { scale: radius / 36 }) },
  {
    tone: ["#ffc2f0", "#c96be0"],
    motif: (radius) =>
      edged(
        starPath(radius * 1.1),
        RAINBOW.slice(0, 5).map((color, i) => path(starPath(radius * (1.1 - i * 0.2)), color)),
      ),
  },
];

/** Motifs so close together that any stroke finds some, with twinkles between them. */
export function glitterSheet({ motif }, seed) {
  const STEP = 58;
  const random = seeded(`glitter ${seed}`);
  const [left, top, width, height] = WING_BOX;
  return times(Math.ceil(height / STEP), (row) =>
    times(Math.ceil(width / STEP) + 1, (column) =>
      place(left + (column + (row % 2) / 2) * STEP + random.between(-8, 8), top + row * STEP + random.between(-8, 8), [
        place(0, 0, motif(random.between(11, 19)), { rotate: random.between(-30, 30) }),
        sparkle(STEP / 2, random.between(4, 20), random.between(5, 9)),
      ]),
    ),
  );
}
