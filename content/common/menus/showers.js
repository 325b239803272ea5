// Four buttons, each of which switches a shower of particles over the whole screen.
import { emitter, layer, layout, picture, sprite, SCREEN } from "#pack";
import { blossom, bubble, circle, GOLD, GRASS, heart, IVORY, lighten, line, MINT, PINK, place, RED } from "#kit";
import { roundButton, SKY, sparkle, star, VIOLET } from "#kit";

const SIZE = 96;
const SHOWERS = [
  { effect: "flowerFall", tone: MINT, sign: [blossom(-6, -4, 24, PINK), blossom(19, 17, 12, IVORY)] },
  { effect: "starFall", tone: VIOLET, sign: [star(-5, -3, 24), star(20, 18, 10), sparkle(21, -19, 8)] },
  {
    effect: "bubbleRise",
    tone: SKY,
    sign: [bubble(-7, 4, 21, "#fff"), bubble(18, -16, 12, "#fff"), bubble(21, 17, 8, "#fff")],
  },
  {
    effect: "heartRise",
    tone: lighten(PINK, 0.35),
    sign: [heart(-5, 3, 23, RED), heart(20, -18, 10, IVORY)],
  },
];

const tick = place(31, 31, [
  circle(0, 0, 14, GRASS, { stroke: "#fff", strokeWidth: 3 }),
  line("M-6 0L-2 5L6-5", "#fff", 4),
]);

function shower({ effect, tone, sign }, index) {
  const number = index + 1;
  const button = roundButton(sign, tone, SIZE);
  const lit = [
    button,
    circle(0, 0, 42, "none", { stroke: GOLD[1], strokeWidth: 9 }),
    circle(0, 0, 42, "none", { stroke: GOLD[0], strokeWidth: 4 }),
    tick,
  ];
  const art = (suffix, drawing) =>
    picture(`game/01_common/showers/shower${number}${suffix}.png`, drawing, { size: SIZE });
  return {
    lit: art("_s", lit),
    effects: layer(`particle_layer_${number}`, { hidden: true }, [
      emitter(effect, `particles/${effect}.plist`, { at: [SCREEN.centerX, SCREEN.height / 2] }),
    ]),
    button: sprite(`particle_${number}`, art("", button), { at: [SCREEN.centerX + (index - 1.5) * 130, 708] }),
  };
}

const showers = SHOWERS.map(shower);

export default [
  layout("game/json/bg_particle.json", [showers.map(({ effects }) => effects), showers.map(({ button }) => button)]),
  showers.map(({ lit }) => lit),
];
