// A whole day passes along the valley: it is morning at the castle, noon at the lake, and night in the far wood.

import { linear, mix, rect, times, tint } from "#kit";
import { MARGIN, WIDTH } from "./plan.js";

/** For each hour: where it is, its sky from the top down, and the colour that it lends the land, and how much of it. */
const HOURS = [
  { x: 0, sky: ["#8fbcff", "#cfd2ff", "#ffdcee", "#fff3d6"], cast: "#ffe9d6", strength: 0.08 },
  { x: 650, sky: ["#74c0fd", "#b4dcff", "#ebe9ff", "#fff0f0"], cast: "#ffffff", strength: 0 },
  { x: 1500, sky: ["#55b8fa", "#9fdcff", "#dcf4ff", "#f4fcf4"], cast: "#ffffff", strength: 0 },
  { x: 2050, sky: ["#7fb0f7", "#c2d2ff", "#ffe6e0", "#fff4c9"], cast: "#ffe07a", strength: 0.12 },
  { x: 2550, sky: ["#8a7fe6", "#e69fe0", "#ffb3ab", "#ffe396"], cast: "#ffc94d", strength: 0.26 },
  { x: 2920, sky: ["#4a41ad", "#8560cc", "#d987cc", "#ffb3b8"], cast: "#2f86e8", strength: 0.5 },
  { x: 3300, sky: ["#1d1a5e", "#35308f", "#5a4bb8", "#9a78d9"], cast: "#2148c4", strength: 0.68 },
];

/** What `colorOf(hour)` comes to at x, between the two nearest hours. */
function blend(x, colorOf) {
  const next = HOURS.findIndex((hour) => hour.x > x);
  if (next <= 0) return colorOf(HOURS.at(next));
  const [before, after] = [HOURS[next - 1], HOURS[next]];
  return mix(colorOf(before), colorOf(after), (x - before.x) / (after.x - before.x));
}

export const skyAt = (x, level) => blend(x, (hour) => hour.sky[level]);

/** A colour or a tone in the light at x; `haze` fades it into the horizon. */
export function litAt(x, paint, haze = 0) {
  if (Array.isArray(paint)) return paint.map((color) => litAt(x, color, haze));
  return mix(
    blend(x, (hour) => tint(paint, hour.cast, hour.strength)),
    skyAt(x, 2),
    haze,
  );
}

/** A fill in one colour that changes with the light along the whole valley. */
export function litAlong(color, haze = 0) {
  return linear(
    HOURS.map(({ x }) => [x / WIDTH, litAt(x, color, haze)]),
    { to: [WIDTH, 0], absolute: true },
  );
}

const STRIP = 6;

/** The sky changes both ways, which one gradient cannot do, so it is painted in strips. */
export function skyOfTheDay(horizon) {
  const strip = (index) => {
    const x = index * STRIP - MARGIN;
    return rect(
      x,
      0,
      STRIP,
      horizon + 80,
      linear(
        times(4, (level) => skyAt(x, level)),
        { to: [0, horizon], absolute: true },
      ),
    );
  };
  return times((WIDTH + 2 * MARGIN) / STRIP, strip);
}
