// The forms in which a layout file holds values.
import { check } from "../core/check.js";
import { channels } from "../core/color.js";

/** The loader cuts numbers to two decimals toward zero; the nudge keeps 0.29 from being read as 0.28. */
export function decimal(value) {
  check(Number.isFinite(value), `${value} is not a number`);
  const hundredths = Math.round(value * 100);
  return hundredths % 25 === 0 ? hundredths / 100 : (hundredths + Math.sign(hundredths) * 0.2) / 100;
}

export const point = ([x, y]) => ({ X: decimal(x), Y: decimal(y) });
export const scalePair = ([x, y]) => ({ ScaleX: decimal(x), ScaleY: decimal(y) });
export const opacity = (alpha) => Math.round(alpha * 255);

export function color(text) {
  const [R, G, B] = channels(text);
  return { R, G, B };
}

/** A resource is named by its path, or declared on the spot. */
export const pathOf = (resource) => resource?.path ?? resource;
export const fileReference = (resource) => (resource ? { Type: "Normal", Path: pathOf(resource) } : undefined);
