// How a style is drawn: bare, painted, and as the mask that keeps paint off its rims and its clasp.
import { circle, clipped, darken, gem, GOLD, lighten, line, linear, masked, mirrored, path, pearl, PINK } from "#kit";
import { place, polar, rect, times } from "#kit";

/** Of one wing's pictures, which show the left wing with its root in the middle of the right edge. */
export const WING_SIZE = [390, 640];
export const WING_BOX = [-WING_SIZE[0], -WING_SIZE[1] / 2, ...WING_SIZE];

const RIM = 13;
const CLASP = 34;

const eachLobe = (style, draw) => style.lobes.map((lobe) => place(...lobe.from, draw(lobe), { rotate: lobe.turn }));

/** A gradient from a lobe's root to its tip. */
export const along = ({ length }, colors) => linear(colors, { from: [0, 0], to: [0, -length], absolute: true });

const VEINS = {
  curls: ({ length: l, width: w }) => [
    `M0 0V${-0.8 * l}`,
    ...[-1, 1].flatMap((side) =>
      [0.3, 0.52].map((at) => {
        const reach = side * w * (0.1 + at * 0.42);
        return `M0 ${-at * l}q${reach * 0.2} ${-0.1 * l} ${reach * 0.8} ${-0.14 * l}c${reach * 0.4} -6 ${reach * 0.2} -34 ${-reach * 0.1} -26`;
      }),
    ),
  ],
  rays: ({ length: l, width: w }) =>
    [-0.29, 0, 0.27].map((x) => `M0 0Q${x * w * 0.3} ${-0.5 * l} ${x * w} ${-0.93 * l}`),
  quill: ({ length: l, width: w }) => [`M0 0Q${0.12 * w} ${-0.5 * l} ${-0.12 * w} ${-0.86 * l}`],
  facets: ({ length: l, width: w }) => [`M0 0V${-l}`, `M${-w / 2} ${-0.72 * l}L0 ${-0.6 * l}L${w / 2} ${-0.72 * l}`],
};

function veins(style, lobe, color, opacity) {
  if (style.veins !== "echo") return line(VEINS[style.veins](lobe).join(""), color, 4, { opacity });
  return [0.74, 0.46].map((scale) =>
    place(0, -lobe.length * (1 - scale) * 0.56, line(lobe.data, color, 4 / scale, { opacity }), { scale }),
  );
}

const gloss = ({ data, length, width }) =>
  clipped(path(data), place(width * 0.07, length * 0.035, line(data, "#fff", 9, { opacity: 0.45 }), { scale: 0.99 }));

const rim = ({ rim: tone }, lobe) => [
  line(lobe.data, darken(tone[1], 0.1), RIM),
  line(lobe.data, along(lobe, [tone[1], tone[0]]), RIM - 4),
  line(lobe.data, "#fff", 4, { strokeDasharray: "0.1 13", opacity: 0.95 }),
];

const clasp = ({ jewel = PINK }) => [
  circle(0, 0, CLASP - 6, GOLD[1]),
  mirrored(times(6, (index) => pearl(...polar(CLASP - 7, 15 + index * 30), 7))),
  mirrored(clipped(rect(0, -CLASP, CLASP, 2 * CLASP), gem(0, 0, 20, jewel))),
];

const paintedLobe = (style, lobe, pattern) => [
  path(lobe.data, along(lobe, pattern.colors)),
  veins(style, lobe, "#fff", 0.6),
  clipped(path(lobe.data), pattern.motifs(lobe)),
  gloss(lobe),
];

const bareLobe = (style, lobe) => [
  path(lobe.data, along(lobe, [lighten(style.rim[0], 0.45), "#ffffff", lighten(style.rim[0], 0.78)])),
  veins(style, lobe, style.rim[1], 0.35),
];

/** The right wing, bare or in a pattern. */
export const wing = (style, pattern) => [
  eachLobe(style, (lobe) => [pattern ? paintedLobe(style, lobe, pattern) : bareLobe(style, lobe), rim(style, lobe)]),
  clasp(style),
];

export const pair = (style, pattern) => mirrored(clipped(rect(0, -400, 500, 800), wing(style, pattern)));

export const wingMask = (style) =>
  masked(
    [eachLobe(style, ({ data }) => [path(data, "#fff"), line(data, "#000", RIM - 2)]), circle(0, 0, CLASP, "#000")],
    rect(0, -400, 500, 800, "#fff"),
  );
