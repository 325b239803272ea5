// The spring garden, the flower buds, the night search and the butterflies.
import { effect, loopingEffect } from "../studio/record.js";
import { at, glissando, noise, play, repeat, sprinkle, tone, words } from "../studio/score.js";
import { grains, pop, rush, thud, tick, whoosh } from "./foley.js";

export default [
  // The dots of the puzzle: a rising scale.
  words("C5 D5 E5 F5 G5 A5").map((pitch, i) =>
    effect(`key${i + 1}`, [play("celesta", pitch, { ring: 0.6 }), play("marimba", pitch, { level: 0.3 })], {
      longest: 0.9,
    }),
  ),
  // The book closes.
  effect("P006_010", [whoosh([2200, 700], 0.35, 0.35), at(0.32, thud("F3 A2"))]),
  // The book opens.
  effect(
    "P006_011",
    [
      repeat(4, 0.1, (i) => whoosh([1400 + 200 * i, 3200], 0.13, 0.3)),
      at(0.3, play("harp", "A3 E4 A4 C5 E5 B5", { ring: 0.7 })),
    ],
    { longest: 1.7 },
  ),
  // The crystal reaches the tree.
  effect(
    "P006_014",
    [
      play("vibraphone", "C5+G5+D6", { ring: 1.2, level: 0.4 }),
      at(0.1, play("glockenspiel", "G6 D7 C7", { step: 0.14, level: 0.3 })),
    ],
    { longest: 1.8 },
  ),
  // The tree comes back to life, and the birds return.
  effect(
    "P006_015",
    [
      glissando("harp", "C3", "C7", 1.1),
      play("strings", "F3+C4+A4 G3+D4+B4 C4+G4+E5", { step: 0.6, ring: 0.75, level: 0.4 }),
      at(1.2, play("flute", "C6", { ring: 0.8, level: 0.4 })),
      at(
        1.6,
        repeat(4, 0.17, () => tone("E7 A7 G7", 0.1, { envelope: "swell", level: 0.1 })),
      ),
    ],
    { longest: 3.2 },
  ),
  // A dot comes up.
  effect("P006_017", [pop("A5 E6", 0.3), play("musicBox", "A6")], { longest: 0.45, softer: 4 }),
  // The crystal is whole, or a flower bursts open.
  effect(
    "P006_021",
    [noise([900, 3500], 0.25, { level: 0.3 }), play("harp", "D5+A5"), glissando("celesta", "A5", "E7", 0.4)],
    { longest: 1.3 },
  ),
  // A bud is plucked.
  effect("Common_05", [pop("D4 D5"), play("pizzicato", "D5", { level: 0.7 })], { longest: 0.45 }),
  // A bud lands in the bowl.
  effect("P008_014", [thud("G4 D4", 0.3), at(0.06, play("musicBox", "E6 G6"))], { longest: 0.7, softer: 3 }),
  // A flower is lost.
  effect("P008_015", play("bassoon", "G3 E3 C3", { step: 0.17, ring: 0.16 }), { longest: 1, softer: 2 }),
  // Leaves rustle.
  effect("P008_016", [grains(26, 0.4, 2800, 0.3), whoosh([1800, 2600], 0.45, 0.3)], { softer: 5 }),
  // The torch is switched on.
  effect(
    "P009_012",
    [tick(1700, 0.8), at(0.06, tick(2500, 0.6)), at(0.1, play("vibraphone", "D4 A4 E5", { step: 0.07, level: 0.4 }))],
    { longest: 1.1 },
  ),
  // Crickets and a little wind.
  loopingEffect(
    "P009_021",
    8,
    [
      rush([350, 600], 8, 0.12),
      sprinkle(11, 8, ({ pick, between }) =>
        tone(pick(["A7", "B7"]), 0.2, { envelope: "held", flutter: 24, overtone: 0, level: between(0.1, 0.25) }),
      ),
      at(
        3,
        repeat(2, 0.5, () => tone("G4 A4 G4", 0.36, { envelope: "swell", level: 0.2 })),
      ),
    ],
    { softer: 8 },
  ),
  // A mushroom shoots up.
  effect(
    "Common_07",
    [
      tone("C3 G3 G4 C5", 0.7, { envelope: "held", overtone: 0.5, wobble: [10, 0.7], level: 0.4 }),
      at(0.66, pop("C5 C6")),
    ],
    { softer: 2 },
  ),
  // The shovel digs.
  effect(
    "P010_009_1",
    repeat(2, 0.45, (i) => [
      noise([1700, 600 + 100 * i], 0.22),
      thud("D3 A2", 0.4),
      at(0.16, grains(9, 0.22, 1200, 0.3)),
    ]),
  ),
  // The shovel digs, and meets a pebble.
  effect("P010_009_2", [
    noise([1200, 2400, 700], 0.3),
    thud("F3 C3", 0.4),
    at(0.08, tick(3400)),
    at(0.4, noise([1400, 500], 0.25), grains(14, 0.4, 950, 0.35)),
  ]),
  // The cocoon appears.
  effect("P010_014", [whoosh([600, 1500], 0.9, 0.1), play("harp", "E4 A4 G4 D5 C5 G5 E5 A5", { step: 0.11 })], {
    longest: 1.7,
  }),
];
