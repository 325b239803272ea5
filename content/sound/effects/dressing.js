// The dressing room, the flower bag, the wings and the tea party.
import { effect } from "../studio/record.js";
import { at, glissando, play, repeat, tone } from "../studio/score.js";
import { pop, tick, twinkle, whoosh } from "./foley.js";

export default [
  // The dresses sway on their rail.
  effect(
    "P001_002",
    [
      repeat(3, 0.3, (i) => whoosh([900, 2000 - 300 * i, 800], 0.36, 0.25)),
      play("musicBox", "E6 C6 G6 D6 A5 C6", { step: 0.15, level: 0.5 }),
    ],
    { longest: 1.6 },
  ),
  // A change of clothes, or of shape.
  effect(
    "P001_003",
    [
      whoosh([800, 3200], 0.25, 0.25),
      glissando("harp", "A4", "E6", 0.22),
      at(0.24, play("glockenspiel", "G6", { level: 0.3 })),
    ],
    { longest: 1 },
  ),
  // Two stitches.
  effect(
    "P002_010",
    repeat(2, 0.21, (i) => [tick(2600 - 500 * i), pop("E5 G5", 0.2), at(0.03, whoosh([1600, 3600], 0.15, 0.3))]),
    { longest: 0.48, softer: 4 },
  ),
  // New wings unfold, or an animal is itself again.
  effect(
    "P003_012",
    [
      glissando("harp", "G3", "G6", 0.55),
      at(0.25, play("choir", "C5+E5+G5", { ring: 0.7, level: 0.3 })),
      at(0.55, twinkle("celesta", 5, 0.5)),
    ],
    { longest: 1.9 },
  ),
  // The same, with a flute for the choir.
  effect(
    "P003_011",
    [
      glissando("harp", "C4", "C7", 0.55),
      at(0.3, play("flute", "G5 A5 C6 E6", { step: 0.11, ring: 0.14 })),
      at(0.7, twinkle("celesta", 4, 0.4)),
    ],
    { longest: 1.8 },
  ),
  // The eraser rubs.
  effect(
    "P003_013",
    repeat(4, 0.13, (i) => whoosh(i % 2 ? [1300, 700] : [700, 1300], 0.15)),
    { softer: 7 },
  ),
  // The brush paints.
  effect("P003_014", [whoosh([1800, 3000, 2000], 0.6, 0.2), twinkle("musicBox", 4, 0.5)], { longest: 0.75, softer: 6 }),
  // A guest grows or shrinks.
  effect(
    "P005_012",
    [tone("G3 G4 E4 E5", 0.45, { envelope: "held", overtone: 0.4, wobble: [13, 1] }), at(0.4, pop("G5 C6"))],
    { softer: 2 },
  ),
];
