// Sun, moon, stars, clouds and the rainbow.

import { circle, cloud, mix, moon, rainbow, scatter, sparkle, sun } from "#kit";
import { skyAt, skyOfTheDay } from "../daylight.js";
import { HORIZON, along, at } from "./pieces.js";

function stars(x) {
  const darkness = Math.min(1, (x - 2550) / 600);
  const twinkle = (random, index) =>
    index % 6
      ? circle(0, 0, random.between(1, 2.3), "#fff", { opacity: darkness * random.between(0.5, 1) })
      : sparkle(0, 0, random.between(5, 12) * darkness, "#fff3c9");
  return darkness > 0 && scatter(x, Math.round(20 * darkness), [x, 0, 150, 320 * darkness], twinkle);
}

const CLOUDS = [
  [40, 250, 260],
  [250, 130, 170, 0.6],
  [590, 150, 220],
  [900, 200, 250],
  [1010, 60, 170, 0.6],
  [1170, 70, 190],
  [1600, 70, 230],
  [1800, 230, 220],
  [1900, 60, 160, 0.6],
  [2150, 90, 260],
  [2420, 210, 200],
  [2700, 150, 250],
  [2980, 70, 190, 0.5],
  [3120, 260, 220, 0.5],
  [3470, 190, 260, 0.45],
];

export const heavens = () => [
  skyOfTheDay(HORIZON),
  along(150, stars),
  at(130, sun(110, 180, 44)),
  at(2560, sun(2560, 316, 62)),
  at(3250, moon(3250, 170, 66)),
  CLOUDS.map(([x, y, width, opacity]) =>
    at(
      x,
      cloud(x, y, width, {
        opacity,
        light: mix("#ffffff", skyAt(x, 3), x > 2300 ? 0.55 : 0),
        shade: mix(skyAt(x, 1), "#f3e0fb", 0.55),
      }),
    ),
  ),
  at(1350, rainbow(1350, 400, 340, 0.92)),
];
