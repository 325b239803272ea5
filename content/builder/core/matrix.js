// Affine transforms as SVG writes them: [a, b, c, d, x, y].

export const IDENTITY = [1, 0, 0, 1, 0, 0];

/** Scales, then turns from the x axis towards the y axis, then moves. */
export function placement([x, y], degrees = 0, [scaleX, scaleY] = [1, 1]) {
  const cos = Math.cos((degrees * Math.PI) / 180);
  const sin = Math.sin((degrees * Math.PI) / 180);
  return [cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, x, y];
}

export function apply([a, b, c, d, x, y], [px, py]) {
  return [a * px + c * py + x, b * px + d * py + y];
}

/** The transform that does `inner` first. */
export function multiply(outer, inner) {
  const linear = [...outer.slice(0, 4), 0, 0];
  return [...apply(linear, inner.slice(0, 2)), ...apply(linear, inner.slice(2, 4)), ...apply(outer, inner.slice(4))];
}

export function invert([a, b, c, d, x, y]) {
  return [d, -b, -c, a, c * y - d * x, b * x - a * y].map((value) => value / (a * d - b * c));
}

/** One number stands for both axes. */
export const pair = (value) => (Array.isArray(value) ? value : [value, value]);
