import { channels } from "../builder/core/color.js";
import { define } from "../builder/core/svg.js";

// A tone is a pair of colours: its lit side and its shaded side.
export const PINK = ["#ffa3cd", "#f25ca2"];
export const BLUSH = ["#fff1f8", "#ffbfdf"];
export const LILAC = ["#f6eeff", "#c9a8ff"];
export const VIOLET = ["#c9a8ff", "#8f62e0"];
export const SKY = ["#9fe0ff", "#58b6f2"];
export const MINT = ["#b9f5dc", "#4fcfae"];
export const GRASS = ["#a6e37f", "#5cbf6b"];
export const LEAF = ["#7fd67a", "#35a06a"];
export const GOLD = ["#fff3a6", "#ffb52e"];
export const ORANGE = ["#ffc978", "#ff8a47"];
export const RED = ["#ff8f8f", "#e8435f"];
export const CREAM = ["#fffdf5", "#ffe6c2"];
export const WOOD = ["#e9b884", "#b9794d"];
export const COCOA = ["#b47d5c", "#7a4a3a"];
export const SILVER = ["#f7f9ff", "#b3bcdc"];
export const SNOW = ["#ffffff", "#e6e2fb"];
export const IVORY = ["#ffffff", "#ffe3f1"];
export const NIGHT = ["#4b4aa8", "#221d5e"];
export const INK = "#5b3a8c";
export const RAINBOW = ["#ff8fab", "#ffb86b", "#ffe97a", "#93e58f", "#7fd0ff", "#b79bff"];

/** The colour that lies `amount` of the way from one colour to another. */
export function mix(from, to, amount = 0.5) {
  const target = channels(to);
  const mixed = channels(from).map((value, index) => Math.round(value + (target[index] - value) * amount));
  return `#${mixed.map((value) => value.toString(16).padStart(2, "0")).join("")}`;
}

/** Moves a colour or a tone towards another colour; far things fade into the sky this way. */
export const tint = (paint, towards, amount) =>
  Array.isArray(paint) ? paint.map((color) => mix(color, towards, amount)) : mix(paint, towards, amount);
export const lighten = (paint, amount = 0.3) => tint(paint, "#ffffff", amount);
/** Shadows lean towards the ink's violet, never towards grey. */
export const darken = (paint, amount = 0.2) => tint(paint, INK, amount);
/** A tone round one colour. */
export const toneOf = (color) => (Array.isArray(color) ? color : [lighten(color, 0.35), darken(color, 0.08)]);

/** A stop is a colour, or `[offset, colour, opacity]`; plain colours are spread evenly. */
function stops(list) {
  const stop = (item, index) => {
    const [offset, color, opacity = 1] = Array.isArray(item) ? item : [index / (list.length - 1), item];
    return `<stop offset="${offset}" stop-color="${color}" stop-opacity="${opacity}"/>`;
  };
  return list.map(stop).join("");
}

const IN_DRAWING = 'gradientUnits="userSpaceOnUse"';

/** A gradient down the shape, or `from` and `to` fractions of it; `absolute` makes those points of the drawing. */
export function linear(colors, { from = [0, 0], to = [0, 1], absolute = false } = {}) {
  const line = `x1="${from[0]}" y1="${from[1]}" x2="${to[0]}" y2="${to[1]}"`;
  return define(`<linearGradient ${line} ${absolute ? IN_DRAWING : ""}>${stops(colors)}</linearGradient>`);
}

/** A gradient outwards from the shape's middle, or from `at`. */
export function radial(colors, { at = [0.5, 0.5], radius = 0.5, absolute = false } = {}) {
  const disc = `cx="${at[0]}" cy="${at[1]}" r="${radius}"`;
  return define(`<radialGradient ${disc} ${absolute ? IN_DRAWING : ""}>${stops(colors)}</radialGradient>`);
}

/** A flat thing, lit from the top left. */
export const lit = (tone) => linear(toneOf(tone), { from: [0.25, 0], to: [0.7, 1] });
/** A round thing, lit from the top left. */
export const ball = (tone) => radial(toneOf(tone), { at: [0.36, 0.28], radius: 0.82 });

/** An upright cylinder, lit from the left. */
export function tube(tone) {
  const [light, shade] = toneOf(tone);
  return linear(
    [
      [0, mix(light, shade, 0.45)],
      [0.28, light],
      [1, shade],
    ],
    { to: [1, 0] },
  );
}

/** A colour that fades to nothing at the shape's edge: a soft light or shadow at no cost of a blur. */
export const soft = (color, opacity = 1) =>
  radial([
    [0, color, opacity],
    [0.4, color, opacity * 0.62],
    [0.75, color, opacity * 0.16],
    [1, color, 0],
  ]);

/** A colour whose opacity changes down the shape. */
export const fade = (color, from = 1, to = 0, direction) =>
  linear(
    [
      [0, color, from],
      [1, color, to],
    ],
    direction,
  );

/** A fill that repeats a drawing of the given size. */
export function pattern(width, height, drawing) {
  const tile = [drawing].flat(Infinity).join("");
  return define(`<pattern width="${width}" height="${height}" patternUnits="userSpaceOnUse">${tile}</pattern>`);
}

/** A fill of checks, `size` wide each. */
export function gingham(color, size, opacity = 0.45) {
  const band = (width, height, fill, alpha) =>
    `<rect width="${width}" height="${height}" fill="${fill}" opacity="${alpha}"/>`;
  const side = size * 2;
  return pattern(side, side, [
    band(side, side, "#fff", 1),
    band(size, side, color, opacity),
    band(side, size, color, opacity),
  ]);
}
