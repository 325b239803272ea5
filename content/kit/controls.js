// Buttons, panels and dialogs, each drawn round the origin.
import { define } from "../builder/core/svg.js";
import { gem, heart, pearl, sparkle } from "./effects.js";
import { darken, fade, GOLD, INK, LILAC, lighten, linear, mix, pattern, PINK, radial, SNOW, toneOf } from "./paint.js";
import { blossom, leaf, rose } from "./plants.js";
import { circle, ellipse, group, line, markup, mirrored, path, place, slab, text } from "./shapes.js";

/** A soft shadow under a rounded box, from three faint layers instead of a blur. */
const boxShadow = (width, height, radius, drop = 4) =>
  markup(
    [0, 2, 4].map((spread) => slab(0, drop, width + spread, height + spread, radius + spread, INK, { opacity: 0.09 })),
  );

/** A white sign with a shadow in the deep colour of what it lies on. */
function embossed(sign, tone) {
  const shadow = `<feDropShadow dy="2.5" dx="0" stdDeviation=".8" flood-color="${darken(tone[1], 0.35)}" flood-opacity=".6"/>`;
  return group(sign, {
    filter: define(
      `<filter x="-.2" y="-.2" width="1.4" height="1.5" color-interpolation-filters="sRGB">${shadow}</filter>`,
    ),
  });
}

/** A glossy round button, which with its shadow fits a square of `size`. `sign` is drawn for a size of 100. */
export function roundButton(sign, tone = PINK, size = 100) {
  const [light, shade] = toneOf(tone);
  const drawing = [
    boxShadow(90, 90, 45, 2.5),
    circle(0, 0, 45.5, linear(SNOW)),
    circle(0, 0, 39.5, darken(shade, 0.1)),
    circle(0, -1, 38, radial([lighten(light, 0.1), mix(light, shade, 0.55), shade], { at: [0.42, 0.2], radius: 0.85 })),
    ellipse(0, -20, 28, 16.5, fade("#fff", 0.6, 0.04)),
    line("M-22 26Q0 40 22 26", lighten(light, 0.4), 2.5, { opacity: 0.55 }),
    embossed(sign, [light, shade]),
  ];
  return place(0, 0, drawing, { scale: size / 100 });
}

/** A glossy wide button; `label` is words or a drawing. It needs 14 points more than its size. */
export function pillButton(label, width = 220, height = 84, tone = PINK) {
  const [light, shade] = toneOf(tone);
  const sign = /^</.test(markup(label)) ? label : text(0, -1, label, { size: height * 0.44, fill: "#fff" });
  return markup([
    boxShadow(width, height, height / 2),
    slab(0, 0, width, height, height / 2, linear(SNOW)),
    slab(0, 0, width - 12, height - 12, height / 2, darken(shade, 0.1)),
    slab(0, -1.5, width - 14, height - 16, height / 2, linear([light, shade])),
    slab(0, -height * 0.2, width - height * 0.5, height * 0.32, height, fade("#fff", 0.55, 0.04)),
    label && embossed(sign, [light, shade]),
  ]);
}

/** A padded board with a white rim and a stitched border. */
export function panel(width, height, tone = LILAC, { radius = 36, opacity = 1 } = {}) {
  const inset = (by, fill, style) => slab(0, 0, width - 2 * by, height - 2 * by, Math.max(4, radius - by), fill, style);
  const dots = pattern(36, 36, [circle(9, 9, 3, "#fff"), circle(27, 27, 3, "#fff")]);
  return markup([
    boxShadow(width, height, radius, 5),
    inset(7, linear([tone[0], mix(...tone, 0.75)]), { opacity }),
    inset(7, dots, { opacity: 0.3 }),
    inset(8, "none", { stroke: tone[1], strokeWidth: 3 }),
    inset(3.5, "none", { stroke: "#fff", strokeWidth: 7 }),
    inset(17, "none", { stroke: "#fff", strokeWidth: 2.5, strokeDasharray: "8 8", opacity: 0.9 }),
  ]);
}

/** The cell of a menu or a calendar; a `selected` one is golden. */
export function tile(width, height, { selected = false, tone = LILAC, radius = 26 } = {}) {
  const [rim, face] = selected
    ? [
        ["#ffd95e", "#ffa726"],
        ["#fffef2", "#fff0a0"],
      ]
    : [
        [mix(...tone, 0.6), tone[1]],
        ["#ffffff", tone[0]],
      ];
  return markup([
    boxShadow(width - 2, height - 2, radius, 2),
    slab(0, 0, width, height, radius, linear(rim)),
    slab(0, -0.5, width - 9, height - 10, radius - 4, radial(face, { at: [0.5, 0.42], radius: 0.72 })),
    selected && sparkle(width / 2 - 17, 17 - height / 2, 12),
  ]);
}

/** A ribbon with folded ends, for a title or a name. */
export function banner(width = 360, tone = PINK, height = 64) {
  const [half, top] = [width / 2, -height / 2];
  const end = [
    path(
      `M${half - 30} ${top + 16}h${30 + height * 0.7}l${-height * 0.3} ${height / 2}l${height * 0.3} ${height / 2}H${half - 30}Z`,
      darken(tone, 0.1),
      { stroke: "#fff", strokeWidth: 3 },
    ),
    path(`M${half - 30} ${top + height + 15}L${half} ${top + height}H${half - 30}Z`, darken(tone[1], 0.4)),
  ];
  const arc = (y) => `M${10 - half} ${y}Q0 ${y - 19} ${half - 10} ${y}`;
  const band = `M${-half} ${top}Q0 ${top - 20} ${half} ${top}v${height}Q0 ${top + height - 20} ${-half} ${top + height}Z`;
  const stitches = line(arc(top + 7) + arc(top + height - 9), "#fff", 1.8, { strokeDasharray: "6 6", opacity: 0.7 });
  return place(0, 8, [mirrored(end), path(band, linear(tone), { stroke: "#fff", strokeWidth: 3 }), stitches]);
}

/** A rose between two blossoms, for the corner of a frame. */
export const posy = (x, y, size = 100, rotate = 0) =>
  place(
    x,
    y,
    [
      [leaf(-26, 2, 40, -100), leaf(26, 2, 40, 100), leaf(-6, -6, 38, -35), leaf(6, 6, 36, 150)],
      [blossom(-30, 4, 17, ["#ffffff", "#e6d8ff"]), blossom(30, 2, 17, GOLD, { heart: PINK }), rose(0, 0, 25)],
    ],
    { scale: size / 120, rotate },
  );

export function crown(x, y, width = 100) {
  const points = [
    [-44, -26],
    [-23, -36],
    [0, -46],
    [23, -36],
    [44, -26],
  ];
  const body = path("M-36 18L-44-26Q-30-4-23-36Q-10-8 0-46Q10-8 23-36Q30-4 44-26L36 18Q0 26-36 18Z", GOLD, {
    stroke: "#f5a11f",
    strokeWidth: 2,
  });
  const band = path("M-38 12Q0 20 38 12L37 23Q0 31-37 23Z", linear(["#ffe27a", "#f5a11f"]));
  const jewels = [heart(0, 0, 11), mirrored(gem(23, 2, 5.5))];
  return place(x, y, [body, band, jewels, points.map((point) => pearl(...point, 5))], { scale: width / 100 });
}

/** A dialog's board: cream in a coloured frame, with flowers at its foot, and on top a crown or a banner with a `title`. */
export function dialog(width = 640, height = 420, { tone = PINK, title } = {}) {
  const heading = title
    ? [
        banner(Math.min(width * 0.6, 420), tone),
        text(0, -2, title, { size: 36, fill: "#fff", outline: [darken(tone[1], 0.15), 2.5] }),
      ]
    : crown(0, -8, 116);
  return markup([
    boxShadow(width, height, 56, 8),
    slab(0, 0, width, height, 56, linear(tone), { stroke: "#fff", strokeWidth: 6 }),
    slab(0, 0, width - 24, height - 24, 45, "none", {
      stroke: "#fff",
      strokeWidth: 6,
      strokeDasharray: "0 18",
      opacity: 0.9,
    }),
    slab(0, 0, width - 44, height - 44, 36, radial(["#ffffff", "#fffaf3", lighten(tone[0], 0.72)], { radius: 0.75 }), {
      stroke: GOLD[0],
      strokeWidth: 4,
    }),
    mirrored(posy(width / 2 - 34, height / 2 - 30, 140, -42)),
    place(0, -height / 2, heading),
  ]);
}

/** A speech bubble whose tail's tip is at `tail`, below it. */
export function speechBubble(width, height, tail = [-width * 0.25, height / 2 + 36], tone = PINK) {
  const [tipX, tipY] = tail;
  const [root, foot] = [tipX * 0.7, height / 2 - 8];
  const body = (fill, style) =>
    slab(0, 0, width, height, Math.min(48, height / 2), fill, style) +
    path(
      `M${root - 24} ${foot}Q${root - 16} ${tipY - 14} ${tipX} ${tipY}Q${root + 14} ${tipY - 8} ${root + 26} ${foot}Z`,
      fill,
      style,
    );
  const paper = linear(["#ffffff", lighten(tone[0], 0.85)], { from: [0, -height / 2], to: [0, tipY], absolute: true });
  return markup([
    place(0, 5, body(INK, { stroke: INK, strokeWidth: 10 }), { opacity: 0.16 }),
    body(tone[0], { stroke: tone[0], strokeWidth: 10 }),
    body(paper),
  ]);
}
