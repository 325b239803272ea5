import { SCREEN } from "../builder/core/screen.js";
import { scatter, seeded } from "./arrange.js";
import { glow, rays, sparkle } from "./effects.js";
import { ball, CREAM, lighten, linear, mix, RAINBOW } from "./paint.js";
import { circle, clipped, ellipse, group, line, markup, path, place, rect } from "./shapes.js";

/** The colours of the sky from the top down to the horizon. */
export const SKIES = {
  day: ["#6cc4fb", "#a9e0ff", "#e2f3ff", "#fff0f3"],
  morning: ["#9cc4ff", "#d5d0ff", "#ffd9ec", "#fff3d6"],
  sunset: ["#8f86e8", "#e3a3e6", "#ffb9b9", "#ffe6a8"],
  night: ["#1d1a57", "#35308a", "#5a4bb0", "#9170cc"],
};

/** The whole background in the colours of a time of day, or in a list of one's own. */
export function sky(time = "day", horizon = 500) {
  return rect(...SCREEN.box, linear(SKIES[time] ?? time, { to: [0, horizon], absolute: true }));
}

export const sun = (x, y, radius = 56) =>
  markup([
    rays(x, y, radius * 9, { count: 14, color: "#fffbe0", opacity: 0.3 }),
    glow(x, y, radius * 4, "#fffbe0", 0.95),
    circle(x, y, radius * 1.25, "#fffbe0", { opacity: 0.5 }),
    circle(x, y, radius, ball(["#fffef0", "#ffe98a"])),
  ]);

export function moon(x, y, radius = 56) {
  const crescent = path("M-6-99A99 99 0 1 0 88 46Q91 37 81 41A82 82 0 0 1-4-90Q3-98-6-99Z", ball(CREAM));
  return glow(x, y, radius * 3.4, "#d9d0ff", 0.5) + place(x, y, crescent, { scale: radius / 100 });
}

/** Stars and twinkles over the top `height` points of the background. */
export function starfield(height = 420, count = 130) {
  const draw = (random, index) =>
    index % 7
      ? circle(0, 0, random.between(1, 2.4), "#fff", { opacity: random.between(0.4, 0.95) })
      : sparkle(0, 0, random.between(6, 13), random.pick(["#fff", "#fff3a6", "#ffd3ec"]));
  return scatter("starfield", count, [SCREEN.left, 0, SCREEN.box[2], height], draw);
}

const BILLOWS = [
  [-118, 16, 26],
  [-80, 0, 42],
  [-26, -26, 58],
  [40, -14, 50],
  [88, 6, 36],
  [124, 20, 22],
];

/** A heaped cloud round (x, y). `shade` is the colour of its underside. */
export function cloud(x, y, width = 280, { seed = x, light = "#ffffff", shade = "#dcdcfb", opacity = 1 } = {}) {
  const random = seeded(seed);
  const billows = BILLOWS.map(([left, top, radius]) => [
    left,
    top + random.between(-5, 5),
    radius * random.between(0.92, 1.1),
  ]);
  const body = [
    ...billows.map((billow) => circle(...billow)),
    ellipse(0, 26, 132, 22),
    ellipse(-30, 30, 50, 24),
    ellipse(48, 30, 44, 21),
  ];
  const shading = [
    rect(-160, -95, 320, 160, linear([light, mix(light, shade, 0.45), shade])),
    billows.map(([left, top, radius]) =>
      circle(
        left - 5,
        top - 9,
        radius * 0.94,
        linear([
          [0.35, light],
          [1, light, 0],
        ]),
      ),
    ),
  ];
  return place(x, y, clipped(body, shading), { scale: width / 290, flip: random.next() < 0.5, opacity });
}

/** A calm spread of near and far clouds over the whole width. The options are a cloud's. */
export function clouds(options = {}) {
  const far = [
    [-90, 290, 190],
    [420, 300, 150],
    [640, 70, 130],
    [930, 250, 170],
    [1490, 300, 210],
  ];
  const near = [
    [-60, 110, 300],
    [330, 170, 270],
    [1130, 120, 310],
    [1500, 150, 230],
  ];
  return markup([
    far.map((spot) => cloud(...spot, { ...options, opacity: 0.55 * (options.opacity ?? 1) })),
    near.map((spot) => cloud(...spot, options)),
  ]);
}

/** A rainbow that stands on the line through (x, y) and fades towards its feet. */
export function rainbow(x, y, radius = 380, opacity = 0.85) {
  const band = radius * 0.045;
  const arc = (color, index) => {
    const r = radius - index * band;
    const bright = lighten(color, 0.2);
    const fading = linear(
      [
        [0.4, bright],
        [1, bright, 0],
      ],
      { from: [0, -radius], to: [0, 0], absolute: true },
    );
    return line(`M${-r} 0A${r} ${r} 0 0 1 ${r} 0`, fading, band + 0.6);
  };
  return place(x, y, group(RAINBOW.map(arc), { opacity }));
}
