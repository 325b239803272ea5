import { checkKeys } from "../builder/core/check.js";
import { pair } from "../builder/core/matrix.js";
import { define, escapeXml, markup } from "../builder/core/svg.js";
import { INK, lit } from "./paint.js";

export { markup };

const dashed = (name) => name.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`);
const paintOf = (paint) => (Array.isArray(paint) ? lit(paint) : paint);
const rounded = (value) => Math.round(value * 100) / 100;
const coordinates = (point) => point.map(rounded).join(" ");

/** SVG attributes from `{ strokeWidth: 2 }`. A tone given as fill or stroke is lit from the top left. */
function attributes(style) {
  const given = Object.entries(style).filter(([, value]) => value !== undefined);
  return given
    .map(([name, value]) => `${dashed(name)}="${/^(fill|stroke)$/.test(name) ? paintOf(value) : value}"`)
    .join(" ");
}

function shape(tag, geometry, fill, style) {
  const ends = style?.stroke ? { strokeLinejoin: "round", strokeLinecap: "round" } : {};
  return `<${tag} ${geometry} ${attributes({ fill, ...ends, ...style })}/>`;
}

export const circle = (x, y, radius, fill, style) => shape("circle", `cx="${x}" cy="${y}" r="${radius}"`, fill, style);
export const ellipse = (x, y, radiusX, radiusY, fill, style) =>
  shape("ellipse", `cx="${x}" cy="${y}" rx="${radiusX}" ry="${radiusY}"`, fill, style);
/** A rectangle from its top left corner. */
export const rect = (x, y, width, height, fill, style) =>
  shape("rect", `x="${x}" y="${y}" width="${width}" height="${height}"`, fill, style);
/** A rounded rectangle round its middle. */
export const slab = (x, y, width, height, radius, fill, style) =>
  rect(x - width / 2, y - height / 2, width, height, fill, { rx: Math.min(radius, width / 2, height / 2), ...style });
export const path = (data, fill, style) => shape("path", `d="${data}"`, fill, style);
/** A stroke with round ends. A level or upright one has no area, so it takes a colour or an absolute gradient. */
export const line = (data, stroke, strokeWidth = 4, style) => path(data, "none", { stroke, strokeWidth, ...style });

export const group = (drawing, style = {}) => `<g ${attributes(style)}>${markup(drawing)}</g>`;

/** Mirrors (`flip`), scales, turns clockwise, and then moves a drawing's origin to (x, y). */
export function place(x, y, drawing, options = {}) {
  checkKeys(options, ["scale", "rotate", "flip", "opacity"], "place");
  const { scale = 1, rotate = 0, flip = false, opacity } = options;
  const [scaleX, scaleY] = pair(scale);
  const transform = `translate(${coordinates([x, y])}) rotate(${rounded(rotate)}) scale(${flip ? -scaleX : scaleX} ${scaleY})`;
  return group(drawing, { transform, opacity });
}

/** The drawing's mirror image in the upright line through `x`. */
export const flipped = (drawing, x = 0) => place(2 * x, 0, drawing, { flip: true });
/** The drawing together with its mirror image. */
export const mirrored = (drawing, x = 0) => markup(drawing) + flipped(drawing, x);
/** What lies of the drawing inside the given plain shapes (no groups). */
export const clipped = (shapes, drawing) =>
  group(drawing, { clipPath: define(`<clipPath>${markup(shapes)}</clipPath>`) });

/** The drawing, shown where the mask is white and hidden where it is black or empty. */
export function masked(mask, drawing) {
  const everywhere = 'maskUnits="userSpaceOnUse" x="-2048" y="-2048" width="4096" height="4096"';
  return group(drawing, { mask: define(`<mask ${everywhere}>${markup(mask)}</mask>`) });
}

/** The point at a distance from the origin, `degrees` clockwise from straight up. */
export function polar(distance, degrees) {
  const angle = (degrees * Math.PI) / 180;
  return [distance * Math.sin(angle), -distance * Math.cos(angle)];
}

/** Path data for a smooth line through points; `closed` makes it a blob. */
export function curve(points, { closed = false } = {}) {
  const count = points.length;
  const at = (index) => points[closed ? (index + count) % count : Math.max(0, Math.min(count - 1, index))];
  const handle = (index, sign) =>
    at(index).map((value, axis) => value + (sign * (at(index + 1)[axis] - at(index - 1)[axis])) / 6);
  const segment = (_, index) =>
    `C${[handle(index, 1), handle(index + 1, -1), at(index + 1)].map(coordinates).join(" ")}`;
  return `M${coordinates(points[0])}${points
    .slice(closed ? 0 : 1)
    .map(segment)
    .join("")}${closed ? "Z" : ""}`;
}

/** Path data for a polygon whose corners are rounded off over `rounding` points. */
export function polygon(points, rounding = 0) {
  const towards = (from, to) => {
    const share = Math.min(0.5, rounding / Math.hypot(to[0] - from[0], to[1] - from[1]) || 0);
    return coordinates(from.map((value, axis) => value + (to[axis] - value) * share));
  };
  const corner = (point, index) =>
    `${index ? "L" : "M"}${towards(point, points.at(index - 1))}Q${coordinates(point)} ${towards(point, points[(index + 1) % points.length])}`;
  return `${points.map(corner).join("")}Z`;
}

/** Path data for a plump star round the origin. */
export function starPath(radius, { points = 5, inner = 0.54, rounding = radius * 0.2 } = {}) {
  const corner = (_, index) => polar(index % 2 ? radius * inner : radius * 1.08, (180 * index) / points);
  return polygon(Array.from({ length: points * 2 }, corner), rounding);
}

/** Path data for a heart round the origin, about two radii wide. */
export function heartPath(radius) {
  const outline =
    "M0 -.5C.2 -1.05 1 -.95 1 -.27C1 .25 .4 .62 .1 .86Q0 .93 -.1 .86C-.4 .62 -1 .25 -1 -.27C-1 -.95 -.2 -1.05 0 -.5Z";
  return outline.replace(/-?[\d.]+/g, (value) => rounded(value * radius));
}

/** Path data for a petal or leaf that grows up from the origin; `pointed` runs from 0 (round) to 1. */
export function petalPath(length, width, pointed = 0) {
  const side = width * 0.66;
  const shoulder = -length * (1 - 0.38 * pointed);
  return `M0 0C${-side} ${-length * 0.3} ${-side} ${shoulder} 0 ${-length}C${side} ${shoulder} ${side} ${-length * 0.3} 0 0Z`;
}

/** Path data that goes on from the current point by `width` in `count` scallops; they hang down when going right. */
export function scallops(width, count, depth = Math.abs(width) / count / 2) {
  const step = width / count;
  return `a${Math.abs(step) / 2} ${Math.abs(depth)} 0 0 ${depth < 0 ? 1 : 0} ${step} 0`.repeat(count);
}

/** Words round (x, y), in the game's Latin or Chinese font. `outline` is a colour and a width. */
export function text(x, y, words, { size = 40, fill = INK, outline, align = "middle", ...style } = {}) {
  const fontFamily = /[\u2e80-\uffef]/.test(words) ? "ZCOOL KuaiLe" : "Fredoka";
  const edge = outline && {
    stroke: outline[0],
    strokeWidth: outline[1] * 2,
    strokeLinejoin: "round",
    paintOrder: "stroke",
  };
  const look = attributes({ fontFamily, fontSize: size, textAnchor: align, fill, ...edge, ...style });
  return `<text x="${x}" y="${y + size * 0.35}" ${look}>${escapeXml(words)}</text>`;
}

/** Path data for a round-topped door or window that stands on the origin. */
export const archPath = (width, height) =>
  `M${-width / 2} 0V${width / 2 - height}a${width / 2} ${width / 2} 0 0 1 ${width} 0V0Z`;
