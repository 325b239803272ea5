// Stars won, things unlocked and steps finished.
import { burst, CANDY, effect, FAIRY, flash, fountain, GOLDS, ring, rise, shimmer, swirl } from "./motions.js";

export default [
  // A finished step: confetti all over the screen.
  effect("complete", "confetti", burst(150, 760, 40, 2.3), {
    drag: 2.2,
    speed: [300, 1700],
    gravityY: -330,
    sway: [6, 22],
    spin: [-420, 420],
    sizeCurve: [0.6, 1, 1, 1, 0.8],
    tints: CANDY,
  }),
  effect("yellowstar", "goldStar", burst(36, 420, 66, 1.5), { gravityY: -140 }),
  effect("yellowstar002", "goldStar", ring(26, 290, 46, 1.1)),

  // The star dialog and the star bar.
  effect("opennning", "rays", flash(1300, 2.6), {
    spin: 18,
    sizeCurve: [0.1, 0.9, 1, 1, 1, 1],
    colorCurve: ["#ffffffd0", "#ffffffd0", "#ffffffa0", "#ffffff00"],
    tints: ["#fff3a6"],
  }),
  effect("commonFirework", "star", fountain(40, 640, 44, 42), {
    duration: 3,
    rate: 45,
    x: [-260, 260],
    y: -200,
    tints: CANDY,
  }),
  effect("starEnd001", "goldStar", burst(16, 190, 40)),
  effect("starEnd002", "twinkle", ring(26, 150, 50, 0.8), { tints: GOLDS }),
  effect("starRank002", "goldStar", fountain(12, 70, 28, 75)),
  effect("icon", "star", burst(12, 75, 24, 0.6), { tints: GOLDS }),

  // Gifts and purchases.
  effect("unlock", "twinkle", swirl(60, 50, 44, 0.8), { duration: 0.4, tints: GOLDS }),
  effect("unlockend", "star", ring(14, 95, 28, 0.7), { tints: ["#ffd95e", "#fff3a6", "#ffb3dc"] }),
  effect("bubble", "bubble", rise(24, [130, 90], 56, 150, 1.6), { duration: 0.5, burst: 6 }),
  effect("yonna", "twinkle", rise(90, [420, 520], 54, 170), { duration: 0.9, tints: FAIRY }),

  // Answers to a touch, and calls for one.
  effect("click", "star", burst(10, 85, 28, 0.55), { tints: CANDY }),
  effect("circle", "ring", flash(400, 0.7), { duration: 0.4, rate: 5, tints: ["#fff3a6"] }),
  effect("hint", "twinkle", {
    rate: 9,
    life: [0.9, 1.3],
    space: "emitter",
    radius: [50, 60],
    orbit: 70,
    size: [20, 38],
    sizeCurve: [0, 1, 0.7, 0],
    tints: GOLDS,
  }),
  effect("bgchange", "twinkle", shimmer(170, [1500, 740], 84, 0.9), { duration: 0.6, burst: 20, tints: FAIRY }),
];
