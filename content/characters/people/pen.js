// The strokes that all people are drawn with. Every function returns SVG in the skeleton's space: the origin lies
// between the feet and y grows downwards, so the head is near y = -600.

import { clipped, linear, mix, soft } from "#kit";

export { mix };

export const WHITE = "#ffffff";
export const GOLD = "#ffc93f";
export const SILVER = "#d9e4fb";
export const PINK = "#ff7fbb";
export const LEAF = "#6fcf6f";
export const SKY = "#6cc4f8";
export const VIOLET = "#a47cf5";
export const RAINBOW = ["#ff8aa8", "#ffb168", "#ffe470", "#93e388", "#78cdfa", "#b596fa"];

const DUSK = "#6b3f9c";

const channels = (colour) => [1, 3, 5].map((at) => parseInt(colour.slice(at, at + 2), 16));
const toColour = (values) => "#" + values.map((v) => Math.round(v).toString(16).padStart(2, "0")).join("");

export const lerp = (from, to, t) => from + (to - from) * t;
export const radians = (degrees) => (degrees * Math.PI) / 180;
export const xy = ([x, y]) => `${+x.toFixed(1)} ${+y.toFixed(1)}`;
export const polygon = (points) => `M${points.map(xy).join("L")}Z`;

export const tint = (colour, t) => mix(colour, WHITE, t);

/** Shadows get richer and a little violet, never grey. */
export function shade(colour, t) {
  const richer = channels(colour).map((value) => 255 * (value / 255) ** (1 + 1.6 * t) * (1 - 0.1 * t));
  return mix(toColour(richer), DUSK, 0.26 * t);
}

/** Joins `draw(i, t)` for `count` things, t running from 0 to 1. */
export const times = (count, draw) =>
  Array.from({ length: count }, (_, i) => draw(i, count > 1 ? i / (count - 1) : 0.5)).join("");

export const each = (things, draw) => things.map(draw).join("");
export const layers = (...drawings) => drawings.filter(Boolean).join("");

export const at = (x, y, drawing, turn = 0, size = 1) =>
  `<g transform="translate(${xy([x, y])}) rotate(${turn}) scale(${size})">${drawing}</g>`;
export const stretch = (x, y, drawing) => `<g transform="scale(${x} ${y})">${drawing}</g>`;
export const mirror = (drawing) => stretch(-1, 1, drawing);
export const both = (drawing) => mirror(drawing) + drawing;
export const faint = (opacity, drawing) => `<g opacity="${opacity}">${drawing}</g>`;
export const around = (count, drawing, start = 0) => times(count, (i) => at(0, 0, drawing, start + (360 * i) / count));

export const clip = (d, drawing) => clipped(`<path d="${d}"/>`, drawing);

export const ovalPath = (x, y, rx, ry = rx) =>
  `M${x - rx} ${y}a${rx} ${ry} 0 1 1 ${2 * rx} 0a${rx} ${ry} 0 1 1 ${-2 * rx} 0Z`;

export const flat = (d, colour, opacity = 1) => `<path d="${d}" fill="${colour}" opacity="${opacity}"/>`;
export const dot = (x, y, r, colour = WHITE, opacity = 1) => flat(ovalPath(x, y, r), colour, opacity);

export const line = (d, colour, width = 2, opacity = 1) =>
  `<path d="${d}" fill="none" stroke="${colour}" stroke-width="${width}" opacity="${opacity}" ` +
  `stroke-linecap="round" stroke-linejoin="round"/>`;

/** The colour that stands for a fabric, which is one colour or a list of them from top to bottom. */
export const mainColour = (fabric) => (Array.isArray(fabric) ? fabric[Math.floor(fabric.length / 2)] : fabric);

/**
 * A shape lit from the top left, with a fine edge in its own darker tone. `span` is [x1, y1, x2, y2] for a gradient
 * that several shapes share.
 */
export function shape(d, fabric, { edge = shade(mainColour(fabric), 0.6), width = 1.8, span, opacity = 1 } = {}) {
  const colours = Array.isArray(fabric) ? fabric : [tint(fabric, 0.36), fabric, shade(fabric, 0.2)];
  const [x1, y1, x2, y2] = span ?? [0.35, 0, 0.6, 1];
  const paint = linear(colours, { from: [x1, y1], to: [x2, y2], absolute: Boolean(span) });
  return (
    `<path d="${d}" fill="${paint}" fill-opacity="${opacity}" stroke="${edge}" ` +
    `stroke-width="${width}" stroke-linejoin="round"/>`
  );
}

export const oval = (x, y, rx, ry, fabric, options) => shape(ovalPath(x, y, rx, ry), fabric, options);

/** A rounded cord or band along a path. */
export const cord = (d, colour, width) =>
  line(d, shade(colour, 0.6), width + 2.6) + line(d, colour, width) + line(d, tint(colour, 0.6), width * 0.3, 0.8);

export const glow = (x, y, rx, ry, colour, opacity = 0.7) =>
  flat(ovalPath(x, y, 1.15 * rx, 1.15 * ry), soft(colour, opacity));

/** Places `draw(i, t)` along the arc from `from` to `to` whose middle hangs `sag` lower. */
export const strung = (count, from, to, sag, draw) =>
  times(count, (i, t) => at(lerp(from[0], to[0], t), lerp(from[1], to[1], t) + 4 * sag * t * (1 - t), draw(i, t)));

/** A smooth curve through points, as a function of t from 0 to 1; points may carry more numbers than x and y. */
export function spline(points) {
  const last = points.length - 1;
  return (t) => {
    const i = Math.min(Math.floor(t * last), last - 1);
    const u = t * last - i;
    const [a, b, c, d] = [i - 1, i, i + 1, i + 2].map((k) => points[Math.max(0, Math.min(last, k))]);
    return b.map((_, k) => {
      const cubic = 3 * (b[k] - c[k]) + d[k] - a[k];
      const square = 2 * a[k] - 5 * b[k] + 4 * c[k] - d[k];
      return b[k] + 0.5 * u * (c[k] - a[k] + u * (square + u * cubic));
    });
  };
}

/** The points that run beside a midline of [x, y, half width] points, at `side` (-1 to 1) of its width. */
export function beside(midline, side, from = 0, to = 1) {
  const curve = spline(midline);
  const steps = 10 * midline.length;
  return Array.from({ length: steps + 1 }, (_, i) => {
    const t = lerp(from, to, i / steps);
    const [x, y, half] = curve(t);
    const [back, ahead] = [curve(Math.max(0, t - 0.01)), curve(Math.min(1, t + 0.01))];
    const heading = Math.atan2(ahead[1] - back[1], ahead[0] - back[0]);
    return [x - Math.sin(heading) * half * side, y + Math.cos(heading) * half * side];
  });
}

/** The outline of a ribbon, lock or feather that swells and tapers along a midline. */
export const ribbonPath = (midline) => polygon([...beside(midline, 1), ...beside(midline, -1).reverse()]);
export const polyline = (points) => `M${points.map(xy).join("L")}`;

/** A ring of round bumps: a cloud, a pompom, a rosette. */
export function puffPath(x, y, rx, ry, bumps, swell = 0.6) {
  const point = (i) => [x + rx * Math.sin((2 * Math.PI * i) / bumps), y - ry * Math.cos((2 * Math.PI * i) / bumps)];
  const bump = (i) => {
    const radius = swell * Math.hypot(point(i + 1)[0] - point(i)[0], point(i + 1)[1] - point(i)[1]);
    return `A${xy([radius, radius])} 0 0 1 ${xy(point(i + 1))}`;
  };
  return `M${xy(point(0))}${times(bumps, bump)}Z`;
}
