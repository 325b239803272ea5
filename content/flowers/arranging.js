// The second scene: a basket brings three flowers, which burst into the pot.
import { actor, backdrop, layer, layout, SCREEN, skeleton, sprite } from "#pack";
import { around, bow, clipped, contactShadow, darken, ellipse, glow, leaf, line, pad, path, place, polar } from "#kit";
import { slab, spot, times, tube, WOOD } from "#kit";
import { onlooker } from "../common/onlookers.js";
import { MOUTH, pot, potFront } from "../kitchen/pot.js";
import { art, bloom, bloomMiddle, BLOOMS, FOLDER, petal, petalLayer, POT_TONE } from "./common.js";
import { greenhouse, WALL_TOP } from "./greenhouse.js";

// Points of the scene drawing. The game has the flowers burst in the middle, and the basket pour at `POURING`.
const MIDDLE = [SCREEN.centerX, SCREEN.height / 2];
const POURING = [MIDDLE[0] + 180, MIDDLE[1] - 180];
const POT = [SCREEN.centerX, 492];
const FLOWERS = [
  [405, 270],
  [SCREEN.centerX, 160],
  [958, 270],
];
const BASKET_HOME = [1100, -420];

const REACH = 110;
const named = (prefix, count, make) => times(count, (index) => [prefix + index, make(index)]);

/** "aniBoom" swells the flower, flings its petals apart, and lets them flutter into the pot. */
function burstingFlower(kind, number) {
  const angle = (index) => (360 * index) / kind.count;
  const home = (index) => polar(56, angle(index));
  const fall = POT[1] - MIDDLE[1] + 20;
  const flutter = (index) => {
    const [x, y] = home(index);
    return {
      move: { 0: [0, 0], 0.25: [0, 0], 0.55: [x * 1.7, y * 1.2 - 60], 1.2: [x * 0.9, fall - y * 0.8] },
      rotate: { 0: 0, 0.25: 0, 1.2: index % 2 ? 220 : -190 },
      scale: { 0: 1, 0.25: 1, 1.2: 0.42 },
    };
  };
  const fading = { alpha: { 0: 1, 1: 1, 1.2: 0 } };
  return skeleton(`${FOLDER}/part${pad(number)}/part`, {
    bones: Object.fromEntries([
      ["whole", { at: [0, 0] }],
      ["middle", { parent: "whole", at: [0, 0] }],
      ...named("petal", kind.count, (index) => ({ parent: "whole", at: home(index) })),
    ]),
    slots: Object.fromEntries([
      ["leaves", { bone: "whole", art: [glow(0, 0, 150, "#fffbe0", 1), around(3, leaf(0, 0, 132), 60)] }],
      ...named("petal", kind.count, (index) => place(0, 0, petal(kind), { rotate: angle(index) })),
      ["middle", bloomMiddle(kind)],
    ]),
    animations: {
      aniBoom: {
        duration: 1.2,
        bones: Object.fromEntries([
          ["whole", { scale: { 0: 1, 0.15: 0.8, 0.3: 1.15, 0.6: 1 } }],
          ["middle", { y: { 0: 0, 0.25: 0, 0.55: -60, 1.2: fall }, rotate: [0, 200], scale: [1, 0.5] }],
          ...named("petal", kind.count, flutter),
        ]),
        slots: Object.fromEntries([
          ["leaves", { alpha: { 0: 1, 0.2: 1, 0.4: 0 } }],
          ["middle", fading],
          ...named("petal", kind.count, () => fading),
        ]),
      },
    },
  });
}

const WICKER = "M-124 0C-120 60-100 100-70 108Q0 120 70 108C100 100 120 60 124 0Q0 44-124 0Z";
const twisted = (data, width) => [
  line(data, WOOD[1], width),
  line(data, "#ffdcaa", width * 0.62, { strokeDasharray: "7 12" }),
];
const weave = (row) =>
  times(9, (column) => {
    const x = (column - 4 + (row % 2) / 2) * 32;
    return slab(x, 36 + row * 18 - x ** 2 / 760, 27, 14, 7, ["#ffe3b5", "#e3a869"]);
  });
const basketBack = [
  twisted("M-112 0C-122-190 122-190 112 0", 17),
  ellipse(0, 0, 124, 26, darken(WOOD[1], 0.3)),
  twisted("M-124 0Q0-48 124 0", 14),
  bow(-84, -98, 84),
];
const basketFront = [
  path(WICKER, tube(WOOD)),
  clipped(path(WICKER, "#000"), times(6, weave)),
  twisted("M-124 0Q0 44 124 0", 18),
];

/** "aniPull" tips the basket, and its flowers sail to where the game fades the real ones in. */
function basket() {
  const inBasket = (index) => [(index - 1) * 68, index === 1 ? -34 : -14];
  const sail = (index) => {
    const [x, y] = FLOWERS[index].map((value, axis) => value - POURING[axis] - inBasket(index)[axis]);
    const start = 0.15 + index * 0.08;
    return {
      move: { 0: [0, 0], [start]: [0, 0], [start + 0.3]: [x / 2 - 50, Math.min(y, 0) - 50], [start + 0.7]: [x, y] },
      rotate: { 0: 0, [start]: 0, [start + 0.7]: -360 },
      scale: { 0: 1, [start]: 1, [start + 0.7]: 100 / 56 },
    };
  };
  return skeleton(`${FOLDER}/basket/basket`, {
    resolution: 1.5,
    bones: Object.fromEntries([["body", { at: [0, 40] }], ...named("bloom", 3, (index) => ({ at: inBasket(index) }))]),
    slots: Object.fromEntries([
      ["back", { bone: "body", art: basketBack }],
      ...named("bloom", 3, (index) => bloom(BLOOMS[index], ...inBasket(index), 56)),
      ["front", { bone: "body", art: basketFront }],
    ]),
    animations: {
      aniPull: {
        duration: 1.6,
        bones: Object.fromEntries([
          ["body", { rotate: { 0: 0, 0.12: 8, 0.45: -62, 0.7: -50, 0.95: -64, 1.6: 0 } }],
          ...named("bloom", 3, sail),
        ]),
        slots: Object.fromEntries(named("bloom", 3, () => ({ alpha: { 0: 1, 1.4: 1, 1.6: 0 } }))),
      },
    },
  });
}

// A higher layer lies further back, so each level's picture holds the lower ones too.
const aboveTheRim = [ellipse(0, 0, ...MOUTH, "#000"), slab(0, -60, 2 * MOUTH[0], 120, 0, "#000")];
const level = (index) => {
  const layers = times(index + 1, (lower) => petalLayer(lower)).reverse();
  const drawing = clipped(aboveTheRim, [layers, potFront(POT_TONE)]);
  return sprite(`pot${pad(index + 1, 2)}`, art(`level${index + 1}`, place(...POT, drawing)));
};

const flower = (kind, index) =>
  actor(`part${pad(index + 1)}`, burstingFlower(kind, index + 1), spot(FLOWERS[index]), [
    layer(`partRect${pad(index + 1)}`, { at: [-REACH, -REACH], size: [2 * REACH, 2 * REACH] }),
  ]);

export default layout("game/json/p008_hitflower002.json", [
  sprite("bg001", backdrop(`${FOLDER}/bg002.jpg`, greenhouse)),
  onlooker("snail", WALL_TOP, { scale: 0.85, facingLeft: true }),
  sprite(
    "pot",
    art("emptypot", place(...POT, [contactShadow(0, 204, 340, 0.5), pot(POT_TONE)])),
    { pivot: POT },
    times(3, level),
  ),
  BLOOMS.map(flower),
  actor("basket", basket(), spot(BASKET_HOME)),
]);
