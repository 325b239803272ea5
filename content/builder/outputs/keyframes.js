import { check } from "../core/check.js";

/** Each ease as the inner control points of a cubic curve from (0, 0) to (1, 1). */
const EASES = {
  linear: "linear",
  hold: "hold",
  smooth: [0.37, 0, 0.63, 1],
  in: [0.4, 0, 0.9, 0.6],
  out: [0.1, 0.4, 0.5, 1],
  back: [0.34, 1.56, 0.64, 1],
  windup: [0.36, 0, 0.66, -0.56],
};

class Eased {
  constructor(value, ease) {
    this.value = value;
    this.ease = ease;
  }
}

/** A key's value together with the ease of the way *to* it. */
export const eased = (value, ease) => new Eased(value, ease);

function curveOf(ease) {
  const curve = Array.isArray(ease) ? ease : EASES[ease];
  check(curve, `unknown ease "${ease}" (known: ${Object.keys(EASES).join(", ")})`);
  return curve;
}

function timedValues(track, duration) {
  if (Array.isArray(track)) return track.map((value, index) => [(duration * index) / (track.length - 1 || 1), value]);
  if (track === null || typeof track !== "object") return [[0, track]];
  return Object.entries(track)
    .map(([time, value]) => [Number(time), value])
    .sort(([a], [b]) => a - b);
}

/**
 * Expands a track into `{ time, value, ease }` keys, where `ease` shapes the way to the next key.
 * A track is an array of values spread evenly over the duration, an object from seconds to values, or one value.
 */
export function keyframes(track, duration, defaultEase = "smooth") {
  const timed = timedValues(track, duration);
  return timed.map(([time, value], index) => {
    check(time >= 0 && time <= duration + 1e-6, `a key at ${time} lies outside the duration of ${duration}`);
    const next = timed[index + 1]?.[1];
    const plain = value instanceof Eased ? value.value : value;
    check(plain !== undefined, `the key at ${time} has no value`);
    return { time, value: plain, ease: curveOf(next instanceof Eased ? next.ease : defaultEase) };
  });
}

/** How far along its way a value is when `fraction` of the time between two keys has passed. */
export function easedFraction(ease, fraction) {
  if (!Array.isArray(ease)) return ease === "hold" ? 0 : fraction;
  const cubic = (first, second, t) => 3 * (1 - t) * t * ((1 - t) * first + t * second) + t ** 3;
  let [low, high] = [0, 1];
  while (high - low > 1e-5) {
    const middle = (low + high) / 2;
    if (cubic(ease[0], ease[2], middle) < fraction) low = middle;
    else high = middle;
  }
  return cubic(ease[1], ease[3], low);
}
