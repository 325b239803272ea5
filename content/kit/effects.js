import { channels } from "../builder/core/color.js";
import { define } from "../builder/core/svg.js";
import { around, times } from "./arrange.js";
import { ball, darken, GOLD, INK, lighten, PINK, radial, SKY, soft, toneOf } from "./paint.js";
import { circle, ellipse, group, heartPath, line, markup, path, place, polar, polygon, starPath } from "./shapes.js";

/** Filters cost by the pixel: use them on things, not on backgrounds. `room` is a share of the drawing's size. */
function filtered(drawing, steps, room = 0.4) {
  const region = `x="${-room}" y="${-room}" width="${1 + 2 * room}" height="${1 + 2 * room}"`;
  return group(drawing, { filter: define(`<filter ${region} color-interpolation-filters="sRGB">${steps}</filter>`) });
}

function flood(color, opacity = 1) {
  const [red, green, blue] = channels(color).map((value) => value / 255);
  return `<feColorMatrix values="0 0 0 0 ${red} 0 0 0 0 ${green} 0 0 0 0 ${blue} 0 0 0 ${opacity} 0"/>`;
}

/** Widens the shape by about `width` with round corners: a blur, cut off where it has nearly faded. */
const swell = (width) =>
  `<feGaussianBlur in="SourceAlpha" stdDeviation="${width * 0.7}"/>
   <feComponentTransfer><feFuncA type="linear" slope="${Math.min(14, 3 + width * 2)}" intercept="-.4"/></feComponentTransfer>`;
const UNDER_SOURCE = '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>';

/** The drawing's shape in one colour. */
export const silhouette = (drawing, color = INK, opacity = 1) => filtered(drawing, flood(color, opacity), 0.1);
/** The drawing with an edge round its whole shape, like a sticker. */
export const outlined = (drawing, color = "#fff", width = 5) =>
  filtered(drawing, swell(width) + flood(color) + UNDER_SOURCE);
/** The empty place where the drawing belongs: a bright edge round a faint shape. */
export function hollow(drawing, { color = "#fff", width = 5, fill = INK, opacity = 0.28 } = {}) {
  const edge = `${swell(width)}${flood(color)}<feComposite in2="SourceAlpha" operator="out"/>`;
  return silhouette(drawing, fill, opacity) + filtered(drawing, edge);
}
/** The drawing with a halo. */
export const glowing = (drawing, color = "#fff3a6", radius = 10) =>
  filtered(drawing, `<feGaussianBlur stdDeviation="${radius * 0.6}"/>${flood(color, 1.8)}${UNDER_SOURCE}`, 0.6);
/** The drawing, lifted off what lies behind it by a soft shadow. */
export function raised(drawing, { lift = 5, blur = 4, opacity = 0.3 } = {}) {
  return filtered(
    drawing,
    `<feGaussianBlur stdDeviation="${blur}"/><feOffset dy="${lift}"/>${flood(INK, opacity)}${UNDER_SOURCE}`,
  );
}
export const blurred = (drawing, radius) => filtered(drawing, `<feGaussianBlur stdDeviation="${radius}"/>`, 0.6);
/** The drawing with its hues turned by `hue` degrees; a `saturation` of 0 makes it grey. */
export const recolored = (drawing, { hue = 0, saturation = 1 }) =>
  filtered(
    drawing,
    `<feColorMatrix type="hueRotate" values="${hue}"/><feColorMatrix type="saturate" values="${saturation}"/>`,
    0.1,
  );

/** The shadow where a thing of that width meets the ground. */
export const contactShadow = (x, y, width, opacity = 0.34) =>
  ellipse(x, y, width * 0.62, width * 0.13, soft(INK, opacity));
export const glow = (x, y, radius, color = "#fff", opacity = 0.8) => circle(x, y, radius, soft(color, opacity));
/** The highlight of a glossy thing. */
export const shine = (x, y, width, rotate = -30, opacity = 0.7) =>
  place(x, y, ellipse(0, 0, width / 2, width / 4.2, "#fff", { opacity }), { rotate });

/** A four-pointed twinkle. */
export function sparkle(x, y, radius, color = "#fff") {
  const [r, waist] = [radius, radius * 0.13];
  const points = `M0 ${-r}Q${waist} ${-waist} ${r} 0Q${waist} ${waist} 0 ${r}Q${-waist} ${waist} ${-r} 0Q${-waist} ${-waist} 0 ${-r}Z`;
  return place(x, y, [glow(0, 0, radius * 0.9, color, 0.55), path(points, color)]);
}

/** Beams that fan out from a point and fade. */
export function rays(x, y, radius, { count = 12, color = "#fff", opacity = 0.6 } = {}) {
  const fading = radial(
    [
      [0, color, opacity],
      [0.55, color, opacity * 0.55],
      [1, color, 0],
    ],
    { at: [0, 0], radius, absolute: true },
  );
  const beam = path(polygon([[0, 0], polar(radius, -90 / count), polar(radius, 90 / count)]), fading);
  return place(x, y, around(count, beam));
}

/** A plump, glossy star. */
export function star(x, y, radius, tone = GOLD) {
  const [light, shade] = toneOf(tone);
  return place(x, y, [
    path(starPath(radius), ball(tone), { stroke: darken(shade, 0.06), strokeWidth: radius * 0.06 }),
    place(0, -radius * 0.03, path(starPath(radius * 0.68), soft(lighten(light, 0.5), 0.9))),
    shine(-radius * 0.14, -radius * 0.5, radius * 0.36, -62, 0.85),
    circle(-radius * 0.52, -radius * 0.2, radius * 0.06, "#fff", { opacity: 0.85 }),
  ]);
}

export const heart = (x, y, radius, tone = PINK) =>
  place(x, y, [path(heartPath(radius), ball(tone)), shine(-radius * 0.52, -radius * 0.45, radius * 0.5, -42)]);

export const pearl = (x, y, radius, tone = ["#ffffff", "#e3d3f7"]) =>
  circle(x, y, radius, ball(tone)) +
  circle(x - radius * 0.32, y - radius * 0.36, radius * 0.26, "#fff", { opacity: 0.9 });

/** A round cut jewel. */
export function gem(x, y, radius, tone = SKY) {
  const corners = (reach) => times(8, (index) => polar(reach, 22.5 + index * 45));
  const facets = corners(radius).map((outer, index) => `M${outer}L${corners(radius * 0.55)[index]}`);
  return place(x, y, [
    path(polygon(corners(radius), radius * 0.1), darken(toneOf(tone), 0.08)),
    line(facets.join(""), "#fff", radius * 0.05, { opacity: 0.5 }),
    path(polygon(corners(radius * 0.58), radius * 0.06), lighten(toneOf(tone), 0.3)),
    sparkle(-radius * 0.32, -radius * 0.36, radius * 0.42),
  ]);
}

/** A soap bubble. */
export function bubble(x, y, radius, color = "#bfeaff") {
  const film = radial([
    [0.55, color, 0.08],
    [0.88, color, 0.45],
    [1, "#ffffff", 0.9],
  ]);
  const gleam = line(
    `M${polar(radius * 0.76, 110)}A${radius * 0.76} ${radius * 0.76} 0 0 1 ${polar(radius * 0.76, 165)}`,
    "#ffd3ec",
    radius * 0.07,
  );
  return place(
    x,
    y,
    markup([circle(0, 0, radius, film), gleam, shine(-radius * 0.42, -radius * 0.5, radius * 0.5, -40, 0.9)]),
  );
}
