// The fruit pie, the flower jam, and eating them.
import { effect, loopingEffect } from "../studio/record.js";
import { at, glissando, noise, play, repeat, tone } from "../studio/score.js";
import { boing, bubbles, crunch, grains, pop, rush, slideWhistle, thud, tick, twinkle, whoosh } from "./foley.js";

export default [
  // A stone lands.
  effect("Common_03", [thud("A3 D3"), tick(1100, 0.7), at(0.11, tick(1400, 0.3))], { softer: 2 }),
  // Something comes down from above.
  effect("Common_043", [slideWhistle("E6 C6 E5", 0.42), at(0.42, play("marimba", "C4+G4"))], {
    longest: 0.9,
    softer: 2,
  }),
  // The fire under the pot.
  loopingEffect("Common_04", 4, [rush([260, 380], 4, 0.2), grains(34, 4, 2200, 0.5), bubbles(9, 4, "G3", 0.2)], {
    softer: 5,
  }),
  // Fruit splashes into the pot.
  effect("Common_023", [
    tone("D4 A3 A4", 0.16),
    noise([2400, 1000], 0.3, { level: 0.25 }),
    at(0.1, bubbles(5, 0.3, "E5", 0.3)),
  ]),
  // A jar is poured out.
  effect(
    "Common_027",
    [bubbles(11, 1.4, "D4", 0.7), noise([700, 1300], 1.6, { envelope: "held", flutter: 8, level: 0.2 })],
    { longest: 1.8, softer: 2 },
  ),
  // An animal lands on its chair.
  effect("Common_041", [thud("E3 A2"), at(0.05, boing("G3 E4", 0.35, 0.5))]),
  // Munching.
  effect(
    "Common_eat",
    repeat(4, 0.27, (i) => crunch(1900 - 250 * i)),
    { softer: 1 },
  ),
  // The banana is peeled.
  effect("P007_012", [noise([700, 2600], 0.32, { envelope: "rising", flutter: 42, focus: 3 }), at(0.31, pop("E4 E5"))]),
  // A fruit falls in.
  effect("P007_013", [slideWhistle("A5 C5", 0.25, 0.25), at(0.25, thud("D4 G3")), at(0.42, thud("E4 A3", 0.3))], {
    softer: 2,
  }),
  // A plum is cut.
  effect("P007_014", [whoosh([4200, 1500], 0.13), at(0.11, thud("G4 C4", 0.6), tick(900, 0.6))]),
  // The scissors snip.
  effect(
    "P007_015",
    repeat(2, 0.17, (i) => [
      noise([2800, 5000], 0.08, { envelope: "rising", focus: 5 }),
      at(0.075, tick(3000 - 400 * i, 0.8)),
    ]),
    { softer: 3 },
  ),
  // A pit is flicked out.
  effect("P007_017", [pop("G4 D6"), at(0.05, slideWhistle("D6 A6", 0.16, 0.12))], { softer: 2 }),
  // Jam pours.
  loopingEffect("P007_018", 2, [bubbles(15, 2, "A3", 0.7), rush([450, 700], 2, 0.12)]),
  // Sugar or fairy dust trickles.
  effect(
    "P007_019",
    [
      grains(90, 1.2, 4200, 0.3),
      noise([4500, 3500], 1.3, { envelope: "held", level: 0.1 }),
      twinkle("musicBox", 5, 1.1, 0.2),
    ],
    { longest: 1.6, softer: 4 },
  ),
  // Fruit lands on china.
  effect("P007_020", [thud("C4 G3", 0.5), play("glockenspiel", "E6", { level: 0.35 })], { longest: 0.45, softer: 2 }),
  // The pastry is patted down.
  effect(
    "P007_022",
    repeat(3, 0.16, (i) => [thud(["G3 D3", "A3 E3", "C4 G3"][i], 0.6), noise([1100, 600], 0.12, { level: 0.3 })]),
    { softer: 2 },
  ),
  // The peel slips away.
  effect(
    "P007_024",
    [whoosh([1500, 400], 0.5, 0.3), tone("D5 G5 G4", 0.45, { envelope: "held", wobble: [12, 0.8], level: 0.3 })],
    { softer: 4 },
  ),
  // Petals drift into the bowl.
  effect("P008_018", [glissando("harp", "A6", "C5", 0.7, 0.45), whoosh([3000, 1400], 0.8, 0.08)], {
    longest: 1.5,
    softer: 2,
  }),
  // The sugar jar is shaken.
  effect(
    "P008_019",
    repeat(5, 0.17, (i) => noise([3600 + 700 * (i % 2)], 0.13, { focus: 2.5 })),
    { softer: 6 },
  ),
  // The sugar has melted in.
  effect("P008_020", [bubbles(4, 0.25, "A4", 0.3), at(0.1, play("vibraphone", "G4 D5 E5", { step: 0.1 }))]),
];
