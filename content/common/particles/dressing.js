// Dressing up, crafting and decorating.
import { BLUES, burst, CANDY, effect, FAIRY, fountain, GOLDS, LILACS, PINKS, ring, rise, shimmer } from "./motions.js";
import { swirl, trail, UPRIGHT } from "./motions.js";

/** Round the skirt of an enchanted gown, for as long as it is worn. */
const gownAura = { space: "parent", ...rise(8, [380, 340], 34, 40, 2.4), spin: [-60, 60] };

export default [
  effect("character", "twinkle", rise(110, [280, 600], 58, 150, 1.1), { duration: 0.7, burst: 16, tints: FAIRY }),
  effect("head", "twinkle", swirl(80, 95, 46, 0.8), { duration: 0.4, tints: FAIRY }),
  effect("change01", "star", trail(110, 32, 0.8), { tints: [...FAIRY, ...PINKS] }),
  effect("change04", "petal", swirl(90, 170, 38, 1.3), { duration: 0.5, gravityY: 90, tints: PINKS }),
  effect("change05", "twinkle", burst(34, 210, 58, 1.1), { tints: [...GOLDS, ...LILACS] }),
  effect("reborn003", "glow", rise(80, [300, 420], 60, 300, 1), {
    duration: 0.6,
    additive: true,
    tints: ["#fff3a6", "#ffc9e6"],
  }),
  effect("pink", "petal", gownAura, { direction: [255, 285], rotation: [0, 360], tints: PINKS }),
  effect("blue", "snowflake", gownAura, { tints: BLUES }),
  effect("love", "heart", rise(9, [70, 30], 52, 150, 1.4), UPRIGHT, {
    duration: 0.6,
    burst: 3,
    direction: [55, 125],
    tints: ["#ff7ab8", "#ff6b8b", "#ffa3cd"],
  }),

  effect("magic", "twinkle", burst(26, 160, 52), { tints: FAIRY }),
  effect("magic002", "star", burst(20, 150, 34), { gravityY: -120, tints: CANDY }),
  effect("magic003", "twinkle", swirl(70, 75, 48), { duration: 0.5, burst: 8, tints: GOLDS }),
  effect("magic004", "dot", ring(40, 150, 30), { orbit: 120, tints: [...PINKS, ...LILACS] }),

  effect("wandwalk", "twinkle", trail(55, 42), { tints: FAIRY }),
  effect("needlewalk", "dot", trail(40, 20, 0.5), { tints: [...GOLDS, ...PINKS] }),
  effect("clean", "bubble", trail(20, 42, 1), {
    gravityY: 130,
    radius: [0, 30],
    spin: 0,
    rotation: 0,
    sizeCurve: [0.4, 0.9, 1, 1.1],
  }),
  effect("wingchange002", "butterfly", burst(16, 420, 60, 1.6), UPRIGHT, {
    gravityY: 130,
    sway: [8, 20],
    swayRate: 2,
    tints: CANDY,
  }),
  effect("wingchange003", "twinkle", shimmer(110, [760, 520], 60, 0.9), { duration: 0.7, tints: FAIRY }),

  // A sticker or a sweet is put in place.
  effect("deco001", "flower", burst(12, 115, 36), { tints: [...PINKS, "#ffffff"] }),
  effect("deco002", "bubble", burst(12, 110, 42), { rotation: 0, spin: 0, gravityY: 160 }),
  effect("deco003", "heart", burst(12, 115, 34), UPRIGHT, { tints: PINKS }),
  effect("deco004", "star", burst(14, 120, 32), { tints: CANDY }),
  effect("deco005", "twinkle", ring(16, 105, 44, 0.7), { tints: [...BLUES, "#ffffff"] }),
  effect("deco006", "petal", burst(16, 125, 30, 1.1), { gravityY: -130, tints: [...PINKS, ...LILACS] }),
  effect("deco007", "sprinkle", fountain(24, 110, 24, 50), { tints: CANDY }),
  effect("deco008", "gem", fountain(14, 110, 28, 55), { x: [-40, 40], tints: [...BLUES, ...PINKS] }),
  effect("bigdecoA", "flower", burst(32, 340, 52, 1.4), { gravityY: -110, tints: CANDY }),
  effect("bigdecoB", "heart", ring(26, 290, 48, 1.2), UPRIGHT, { tints: [...PINKS, "#ffe566"] }),
];
