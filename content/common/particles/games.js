// The effects of single games.
import { BLUES, burst, CANDY, effect, FAIRY, flash, fountain, GOLDS, LILACS, PINKS, ring, rise } from "./motions.js";
import { shimmer, swirl, trail, UPRIGHT } from "./motions.js";

const BLOSSOMS = [...PINKS, "#ffe566", "#d2b3ff"];

const feeding = [
  effect("single", "dot", burst(12, 65, 30, 0.4), { tints: FAIRY }),
  effect("singleboom", "star", burst(14, 115, 34, 0.5), { tints: ["#ffd95e", "#ffb86b", "#ffffff"] }),
  // Runs up and down a column; the game turns it to sweep a row.
  effect("line", "twinkle", {
    duration: 0.2,
    burst: 30,
    rate: 220,
    space: "emitter",
    life: [0.35, 0.55],
    x: [-16, 16],
    y: [-300, 300],
    direction: 90,
    speed: [-260, 260],
    size: [40, 84],
    sizeCurve: [0.5, 1, 0.6, 0],
    tints: GOLDS,
  }),
  effect("boom002", "puff", burst(26, 200, 110, 0.7), {
    spin: [-60, 60],
    tints: ["#fff3a6", "#ffc978", "#ffb3dc", "#ffffff"],
  }),
  effect("fly", "star", trail(45, 26, 0.5), { duration: 1.2, tints: GOLDS }),
  effect("reduce", "puff", ring(14, 130, 78, 0.7), { gravityY: 120, spin: [-60, 60], tints: LILACS }),
  effect("pets", "star", swirl(80, 100, 38, 1.1), { duration: 0.7, tints: CANDY }),
  effect("petsdone", "heart", fountain(14, 160, 46), UPRIGHT, { tints: PINKS }),
  effect("eat", "twinkle", burst(18, 130, 46), { gravityY: 140, tints: [...GOLDS, ...PINKS] }),
];

const spring = [
  effect("box", "twinkle", trail(60, 38, 0.6), { gravityY: 0, tints: GOLDS }),
  effect("star", "goldStar", burst(8, 70, 26, 0.6)),
  effect("starover", "goldStar", trail(60, 32, 0.9)),
  effect("crystal", "gem", swirl(26, 80, 30, 1.4), { duration: 1.6, tints: [...BLUES, ...LILACS] }),
];

const cooking = [
  effect("lizi", "twinkle", burst(16, 110, 40, 0.6), { tints: GOLDS }),
  effect("peel", "drop", fountain(14, 90, 22, 60), {
    spin: 0,
    rotation: [-30, 30],
    tints: ["#fff3a6", "#ffe27a", "#fffbe0"],
  }),
  effect("bud", "petal", burst(14, 130, 34), { gravityY: -200, tints: BLOSSOMS }),
  effect("flowerfly", "petal", trail(30, 30, 0.8), { duration: 0.7, tints: PINKS }),
  effect("pullflower", "flower", shimmer(34, [300, 140], 44, 1.2), {
    duration: 1,
    direction: [230, 280],
    speed: [60, 160],
    gravityY: -220,
    tints: BLOSSOMS,
  }),
  effect("flowerdrop", "drop", fountain(16, 150, 26, 32), {
    x: [-30, 30],
    spin: 0,
    rotation: [-30, 30],
    tints: [...PINKS, "#ffffff"],
  }),
  effect("flowerboom", "petal", fountain(22, 210, 36, 45), { tints: BLOSSOMS }),
  effect("guo", "bubble", rise(14, [200, 40], 48, 130, 1.6), { y: [40, 90], tints: ["#ffffff", "#ffd3e8", "#e6d4ff"] }),
];

const search = [
  effect("hamster", "twinkle", swirl(60, 110, 54, 1.1), { duration: 0.9, tints: GOLDS }),
  effect("insect", "rays", flash(460, 1.6), { spin: 40, sizeCurve: [0.2, 0.9, 1, 1, 1], tints: ["#fff3a6"] }),
  effect("sun", "twinkle", shimmer(70, [1500, 720], 64, 1.4), { duration: 1.6, gravityY: 50, tints: GOLDS }),
];

const garden = [
  effect("growup", "leaf", rise(30, [130, 50], 32, 190, 1.1), {
    duration: 0.7,
    rotation: [-70, 70],
    spin: [-120, 120],
  }),
  effect("bite", "leaf", fountain(7, 50, 20, 70)),
  effect("butterfly", "butterfly", burst(14, 270, 48, 1.7), UPRIGHT, {
    gravityY: 110,
    sway: [6, 16],
    swayRate: 2,
    tints: CANDY,
  }),
  effect("appear", "twinkle", ring(36, 240, 62, 1.1), { tints: FAIRY }),
  effect("butterflywalk", "dot", trail(45, 28, 1.3), { radius: [0, 26], gravityY: -50, tints: [...FAIRY, ...LILACS] }),
];

export default [feeding, spring, cooking, search, garden];
