// The match-three board.
import { effect } from "../studio/record.js";
import { at, glissando, noise, play } from "../studio/score.js";
import { boing, bubbles, thud, whoosh } from "./foley.js";

export default [
  // Each match in a row is cheered a little higher, and a little longer.
  ["C5 E5 G5", "D5 G5 A5 D6", "E5 G5 A5 C6 E6", "G5 A5 C6 D6 E6 G6+C6"].map((notes, i) =>
    effect(
      `P004_${i + 1}`,
      [
        bubbles(3 + i, 0.15, "G5", 0.35),
        play("marimba", notes, { step: 0.06 }),
        play("celesta", notes, { step: 0.06, level: 0.15 + 0.1 * i }),
      ],
      { longest: 0.9 },
    ),
  ),
  // The hint.
  effect("P004_011", play("celesta", "G5 E6 - G5 E6", { step: 0.12 }), { softer: 4 }),
  // A swap slides back.
  effect("P004_013", [boing("G4 E4", 0.16), at(0.15, boing("E4 C4", 0.25))], { softer: 3 }),
  // A whole line is swept away.
  effect("P004_015", [whoosh([600, 4200], 0.45), glissando("xylophone", "C5", "C7", 0.35)], { longest: 1 }),
  // A bomb bursts into sweets.
  effect(
    "P004_016",
    [
      thud("E4 E2", 0.9),
      noise([1400, 200], 0.5),
      at(0.1, glissando("glockenspiel", "E7", "G5", 0.5, 0.3), bubbles(8, 0.5, "C5", 0.3)),
    ],
    { longest: 1.4 },
  ),
  // Food tumbles into place.
  effect("P004_022", play("marimba", "A5 E5 D5 A4", { step: 0.055 }), { longest: 0.6, softer: 3 }),
];
