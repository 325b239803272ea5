// What the three games bring to the finale: fruit, a pie and a flower potion, each with its shadow.

import { ball, blossom, circle, clipped, contactShadow, ellipse, GOLD, heart, IVORY, leaf, line, linear } from "#kit";
import { pad, path, PINK, place, prop, RED, shine, sparkle, times, tube, VIOLET } from "#kit";
import { picture } from "#pack";

const FRUIT = ["red-apple", "pear", "peach", "tangerine", "strawberry", "grapes"];
const CRUST = ["#ffe0a0", "#e89f52"];

function pie() {
  const onRim = (degrees, reachX, reachY) => [
    reachX * Math.cos((degrees * Math.PI) / 180),
    -14 + reachY * Math.sin((degrees * Math.PI) / 180),
  ];
  const filling = ellipse(0, -14, 134, 38, ball(RED));
  const strip = (x, slant) => line(`M${x - slant} -60L${x + slant} 32`, "#ffd78f", 13);
  return [
    path("M-148-8L-124 44Q0 90 124 44L148-8Z", tube(CRUST)),
    line(times(11, (i) => `M${(i - 5) * 26} 10L${(i - 5) * 22.5} ${63 - 0.72 * (i - 5) ** 2}`).join(""), "#d0853f", 3, {
      opacity: 0.5,
    }),
    filling,
    clipped(
      filling,
      times(6, (i) => [strip(50 * i - 125, 60), strip(50 * i - 125, -60)]),
    ),
    times(26, (i) => onRim(-90 + (i % 2 ? -1 : 1) * Math.ceil(i / 2) * (360 / 26), 139, 40)).map(([x, y]) =>
      ellipse(x, y, 18, 12, ball(CRUST)),
    ),
    prop("strawberry", 0, -30, 62),
  ];
}

const BOWL = "M-52-48H52C56-8 34 10 0 10C-34 10-56-8-52-48Z";

const flowerPotion = [
  path("M-6 6H6Q5 28 30 34Q0 44-30 34Q-5 28-6 6Z", tube(GOLD), { stroke: "#e09a2a", strokeWidth: 1.5 }),
  line("M12-40L24-78L42-84", "#58b6f2", 7),
  line("M12-40L24-78L42-84", "#fff", 7, { strokeDasharray: "4 11", strokeLinecap: "butt" }),
  path(BOWL, "#eef8ff"),
  clipped(path(BOWL, "#fff"), path("M-60-38H60V20H-60Z", linear(["#ffb3d9", "#f25ca2", "#a46ef0"]))),
  ellipse(0, -38, 51, 8, "#ffd3ec"),
  line("M11-37L16-53", "#58b6f2", 7),
  path(BOWL, "none", { stroke: "#c9a8ff", strokeWidth: 2.5 }),
  ellipse(0, -48, 52, 7, "none", { stroke: "#c9a8ff", strokeWidth: 2.5 }),
  heart(0, -12, 12, IVORY),
  [
    [-22, -6, 3],
    [24, -20, 4],
    [20, -3, 2.5],
  ].map((drop) => circle(...drop, "#fff", { opacity: 0.7 })),
  shine(-38, -20, 24, 68),
  leaf(-40, -50, 30, -80),
  blossom(-16, -56, 15, VIOLET),
  blossom(-42, -54, 22, PINK),
  sparkle(50, -58, 10, "#fff3a6"),
];

/** A shadow that lies `drop` below the middle of its picture. */
const shadow = (file, width, drop) =>
  picture(`game/03_minigame/${file}`, contactShadow(0, drop, width, 0.42), { size: [1.3 * width, 2 * drop + 50] });

/** Stands in for the child's own pie, and has its size. */
export const PLAIN_PIE = picture("game/03_minigame/p007/finale/pie.png", pie(), { size: [320, 140] });
export const PIE_SHADOW = shadow("p007/p007_food_shadow.png", 150, 26);

export default [
  FRUIT.map((name, i) =>
    picture(`game/03_minigame/p006/food/foodfinish${pad(i + 1)}.png`, prop(name, 0, 0, 120), { fit: 112 }),
  ),
  shadow("p006/food/foodfinish_y.png", 100, 20),
  picture("game/03_minigame/p008/finished.png", place(0, 0, flowerPotion, { scale: 1.1 }), { size: [150, 200] }),
  shadow("p008/finished_y.png", 90, 42),
];
