// Effects for layouts to place. README.md says where each wants its emitter.
import { BLUES, burst, CANDY, effect, FADE_OUT, FAIRY, fountain, GOLDS, LILACS, PINKS, rise } from "./motions.js";
import { shimmer, swirl, UPRIGHT, weather } from "./motions.js";

const wholeScreen = [
  effect("petalFall", "petal", weather(16, 36, 120), { tints: PINKS }),
  effect("flowerFall", "daisy", weather(9, 44, 110), { tints: ["#ffffff", "#ffe3f1", "#fff7c9"] }),
  effect("leafFall", "leaf", weather(7, 40, 110)),
  effect("snowFall", "snowflake", weather(22, 38, 95)),
  effect("starFall", "goldStar", weather(12, 40, 130)),
  effect("confettiFall", "confetti", weather(24, 30, 150), { spin: [-300, 300], tints: CANDY }),
  effect("bubbleRise", "bubble", weather(9, 88, -110), { rotation: 0, spin: 0 }),
  effect("heartRise", "heart", weather(10, 48, -110), UPRIGHT, { spin: 0, tints: PINKS }),
  effect("butterflyRise", "butterfly", weather(5, 54, -90), UPRIGHT, { spin: 0, swayRate: [0.5, 0.9], tints: CANDY }),
  effect("twinkles", "twinkle", shimmer(18, [1700, 740], 50, 1.8), { tints: FAIRY }),
  effect("fireflies", "dot", shimmer(9, [1700, 600], 34, 4), {
    additive: true,
    speed: [10, 30],
    sway: [6, 20],
    swayRate: 0.3,
    tints: ["#fff3a6", "#e2ffa6"],
  }),
];

const local = [
  effect("fire", "flame", rise(46, [150, 10], 70, 110, 0.65), {
    sway: [2, 6],
    rotation: [-10, 10],
    sizeCurve: [0.6, 1, 0.75, 0.25],
    colorCurve: ["#fff7b0", "#ffd24d", "#ff9a3d", "#ff5e5e00"],
  }),
  effect("steam", "mist", rise(7, [120, 10], 110, 80, 2.2), {
    sizeCurve: [0.4, 0.9, 1.3],
    colorCurve: ["#ffffff00", "#ffffffb0", "#ffffff70", "#ffffff00"],
  }),
  effect("sugar", "grain", {
    rate: 130,
    life: [0.45, 0.6],
    x: [-10, 10],
    direction: [255, 285],
    speed: [40, 110],
    gravityY: -800,
    size: [5, 10],
    rotation: [0, 360],
    colorCurve: FADE_OUT,
  }),
  effect("water", "drop", {
    rate: 60,
    life: [0.45, 0.6],
    x: [-12, 12],
    direction: [245, 285],
    speed: [70, 150],
    gravityY: -800,
    size: [12, 20],
    colorCurve: FADE_OUT,
    tints: BLUES,
  }),
  effect("fairyDust", "twinkle", {
    rate: 60,
    life: [0.6, 0.9],
    x: [-14, 14],
    direction: [245, 295],
    speed: [30, 110],
    gravityY: -330,
    size: [14, 34],
    spin: [-120, 120],
    colorCurve: FADE_OUT,
    tints: FAIRY,
  }),
  effect("juice", "drop", fountain(0, 110, 24, 40), {
    duration: -1,
    rate: 22,
    x: [-70, 70],
    spin: 0,
    rotation: [-30, 30],
    tints: ["#ff8fb8", "#ffb86b", "#ffe566", "#c19bff"],
  }),
  effect("crumbs", "crumb", fountain(10, 50, 18, 75)),
  effect("wandGlow", "twinkle", shimmer(14, [70, 70], 42, 0.9), { space: "emitter", tints: GOLDS }),
  effect("glimmer", "twinkle", shimmer(9, [480, 360], 44, 1.6), { space: "parent", tints: FAIRY }),
  effect("meadowGlow", "dot", rise(26, [1500, 90], 30, 70, 3), { tints: [...GOLDS, "#d9ffb8", "#ffd3e8"] }),
  effect("blossomDrift", "petal", rise(7, [480, 220], 28, 70, 4), {
    space: "parent",
    direction: [225, 275],
    rotation: [0, 360],
    spin: [-90, 90],
    tints: PINKS,
  }),
  effect("melody", "note", rise(2.5, [80, 20], 42, 80, 2.2), UPRIGHT, { tints: CANDY }),
  effect("witchAura", "star", swirl(45, 120, 34, 1.2), { gravityY: 80, tints: [...LILACS, "#fff3a6"] }),
  effect("witchSmoke", "puff", burst(26, 210, 150, 1.1), {
    y: [-110, 110],
    gravityY: 90,
    spin: [-50, 50],
    tints: LILACS,
  }),
  effect("witchSpell", "twinkle", burst(110, 800, 70, 1.8), { tints: [...LILACS, ...FAIRY] }),
];

export default [wholeScreen, local];
