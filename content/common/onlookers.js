// Small creatures that watch a game from its edge. They stand on their origin, face right, and take no touches.
import { actor, skeleton } from "#pack";
import { ball, blossom, BLUSH, circle, contactShadow, darken, ellipse, flipY, GOLD, heart, INK, IVORY } from "#kit";
import { line, linear, mirrored, ORANGE, path, pearl, petalPath, PINK, place, puffPath, scallops, slab } from "#kit";
import { SNOW, soft, tube, WOOD } from "#kit";

const cheek = (x, y, radius) => ellipse(x, y, radius * 1.5, radius * 1.1, soft(PINK[1], 0.7));
const smile = (x, y, width) => line(`M${x - width / 2} ${y}q${width / 2} ${width / 2} ${width} 0`, INK, 2.2);

const openEye = ([x, y]) => [
  ellipse(x, y, 5.5, 7, linear(["#3b2566", "#7a55c0"])),
  circle(x - 1.6, y - 2.6, 2.4, "#fff"),
  circle(x + 2, y + 3, 1.1, "#fff"),
];
const shutEye = ([x, y]) => line(`M${x - 5.5} ${y + 1}q5.5 5 11 0`, INK, 2.4);

/** It breathes, nods at its `neck`, wags its tail at its `rump`, and blinks. */
function creature(name, { tail, rump, body, head, neck, eyes }) {
  return skeleton(`game/skeleton/onlookers/${name}`, {
    resolution: 1.5,
    bones: { body: { at: [0, 0] }, tail: { parent: "body", at: rump }, head: { parent: "body", at: neck } },
    slots: { tail, body, head, eyes: { bone: "head", art: { open: eyes.map(openEye), shut: eyes.map(shutEye) } } },
    animations: {
      aniIdle: {
        duration: 4.4,
        bones: {
          body: { scale: [1, [1.02, 0.97], 1, [1.02, 0.97], 1] },
          head: { rotate: { 0: 0, 0.8: 7, 1.8: 7, 2.6: -6, 3.6: -6, 4.4: 0 } },
          tail: { rotate: [0, 9, 0, 9, 0, 0, 0, 0] },
        },
        slots: { eyes: { show: { 0: "open", 2.1: "shut", 2.24: "open" } } },
      },
    },
  });
}

const FEATHERS = ["#a5e4ff", "#4a9ff0"];
const FUR = ["#fdf6ff", "#cdb9e6"];
const SNAIL = ["#fff6d6", "#f7c58a"];

const mouseEar = [circle(27, -98, 21, ball(FUR)), circle(28, -97, 13, ball([...BLUSH].reverse()))];

const CREATURES = {
  bluebird: creature("bluebird", {
    rump: [-22, -28],
    tail: [-62, -82, -102].map((rotate) => place(-22, -28, path(petalPath(44, 16), FEATHERS), { rotate })),
    body: [
      line("M-6-10V0h7M9-10V0h7", ORANGE[1], 3.5),
      ellipse(0, -34, 33, 28, ball(FEATHERS)),
      ellipse(12, -27, 19, 18, ball(["#fffdf5", "#ffd9c2"])),
      path("M2-44C-14-52-32-42-36-26C-20-16 6-22 2-44Z", darken(FEATHERS, 0.12)),
    ],
    neck: [10, -50],
    head: [
      [-30, 4].map((rotate) => place(12, -84, path(petalPath(18, 9), FEATHERS), { rotate })),
      circle(14, -64, 26, ball(FEATHERS)),
      [cheek(1, -54, 6), cheek(35, -55, 4)],
      path("M14-60Q21-65 28-59L22-51Z", GOLD[1]),
    ],
    eyes: [
      [8, -66],
      [30, -67],
    ],
  }),
  snail: creature("snail", {
    rump: [-30, -6],
    tail: path("M-20-22Q-50-10-68-4Q-68 1-20 0Z", SNAIL),
    body: [
      contactShadow(-6, 0, 120),
      path("M-40 0H34C54 0 58-20 56-50H24C24-22 10-20-40-18Z", SNAIL),
      circle(-12, -44, 36, ball(["#ffd3ec", "#c77df0"])),
      line("M-10-42c-8 2-10-10-1-12c14-2 18 18 2 22c-22 5-31-24-12-34c14-7 32-2 38 14", "#fff", 4.5, { opacity: 0.8 }),
      blossom(-30, -74, 12, IVORY),
    ],
    neck: [40, -40],
    head: [
      line("M34-78L28-98M52-78L60-97", SNAIL[1], 4),
      [pearl(28, -100, 6, PINK), pearl(60, -99, 6, PINK)],
      ellipse(43, -61, 26, 23, ball(SNAIL)),
      [cheek(28, -53, 5), cheek(62, -53, 4), smile(46, -52, 10)],
    ],
    eyes: [
      [35, -63],
      [56, -63],
    ],
  }),
  cook: creature("cook", {
    rump: [-20, -12],
    tail: line("M-20-12C-60-4-66-40-50-46", PINK[0], 5),
    body: [
      contactShadow(0, 0, 84),
      ellipse(0, -28, 28, 28, ball(FUR)),
      path(`M-13-48H13L22-14${scallops(-44, 4, -5)}Z`, PINK),
      heart(0, -26, 7, IVORY),
      mirrored(ellipse(15, -2, 12, 5.5, BLUSH)),
      [line("M32-18L46-66", WOOD[1], 5), place(49, -76, ellipse(0, 0, 9, 14, WOOD), { rotate: 16 })],
      [circle(-25, -34, 7, ball(FUR)), circle(34, -34, 7, ball(FUR))],
    ],
    neck: [0, -50],
    head: [
      mirrored(mouseEar),
      ellipse(0, -72, 31, 26, ball(FUR)),
      mirrored([cheek(20, -63, 6), line("M26-66l15-3M26-61l14 3", FUR[1], 1.5)]),
      [ellipse(1, -66, 4, 3, PINK[1]), smile(1, -61, 9)],
      place(0, -124, path(puffPath(25, 16, 7), ball(SNOW), { stroke: SNOW[1], strokeWidth: 1.5 })),
      slab(0, -103, 32, 19, 4, tube(SNOW), { stroke: SNOW[1], strokeWidth: 1.5 }),
    ],
    eyes: [
      [-11, -75],
      [13, -75],
    ],
  }),
};

/** The layout's node for the "bluebird", the "snail" or the "cook", at a point of the scene drawing. */
export const onlooker = (name, [x, y], { scale = 1, facingLeft = false } = {}) =>
  actor(`onlooker_${name}`, CREATURES[name], {
    at: [x, flipY(y)],
    scale: [facingLeft ? -scale : scale, scale],
    animation: "aniIdle",
    loop: true,
  });
