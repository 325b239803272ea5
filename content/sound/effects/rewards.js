// Stars, fanfares and the magic that every scene shares.
import { effect, loopingEffect } from "../studio/record.js";
import { at, glissando, noise, play, repeat, tone } from "../studio/score.js";
import { grains, pop, thud, twinkle, whoosh } from "./foley.js";

export default [
  // A star or a seed lands.
  effect("Common_008", [pop("E5 C6", 0.3), play("glockenspiel", "G5 D6", { step: 0.07 })], { longest: 0.7 }),
  // A star lights up.
  effect("Common_012", [play("celesta", "C6 E6 G6 C7", { step: 0.06 }), play("harp", "C5+G5", { level: 0.4 })], {
    longest: 1,
  }),
  // A big star is set in its place.
  effect("Common_026", [
    thud("C4 C3", 0.4),
    play("glockenspiel", "C6+G6"),
    play("vibraphone", "C5+E5+G5", { level: 0.35 }),
  ]),
  // A small success.
  effect("Common_015", play("celesta", "A5 D6 A6", { step: 0.05 }), { longest: 0.7, softer: 2 }),
  // A step is finished.
  effect(
    "Common_024",
    [
      glissando("harp", "C4", "C6", 0.4),
      at(
        0.42,
        play("celesta", "E6 D6 G6+C6", { step: 0.13, ring: 0.8 }),
        play("strings", "C4+G4+E5", { ring: 0.8, level: 0.25 }),
      ),
    ],
    { longest: 2 },
  ),
  // The fanfare of the star dialog.
  effect(
    "Common_049",
    [
      play("horn", "G3+E4 C4+G4 - E4+G4 F4+A4 - D4+B4", { step: 0.15, ring: 0.14, level: 0.5 }),
      play("glockenspiel", "E5 G5 - G5 A5 - B5 - C6", { step: 0.15, level: 0.4 }),
      at(
        1.2,
        play("horn", "C4+G4+C5", { ring: 1, level: 0.45 }),
        play("bass", "C2", { ring: 1 }),
        glissando("harp", "C4", "C7", 0.6, 0.3),
      ),
    ],
    { longest: 3.2 },
  ),
  // Clapping and far fireworks, under the fanfare.
  effect(
    "Common_050",
    [
      play("applause", "C4", { ring: 2.4, level: 0.9 }),
      repeat(3, 0.7, (i) => [thud("G3 C3", 0.2), at(0.1, grains(12 + i, 0.45, 3500, 0.15))]),
    ],
    { longest: 3.4, softer: 5 },
  ),
  // A puff of magic.
  effect("Common_037", [whoosh([1500, 4500], 0.3, 0.15), glissando("celesta", "E5", "A6", 0.25)], { longest: 1 }),
  // Somebody appears in a shower of stars.
  effect("Common_040", [play("harp", "G4 D5 G5 A5", { step: 0.04 }), at(0.12, twinkle("celesta", 6, 0.45, 0.5))]),
  // A dish appears.
  effect("Common_042", [pop("D5 D6", 0.35), at(0.03, play("musicBox", "D6+A6"))], { longest: 0.6, softer: 2 }),
  // Something is gathered.
  effect("Common_06", play("xylophone", "C5 G5 C6", { step: 0.05 }), { longest: 0.6, softer: 2 }),
  // The calendar's seven days pop up.
  effect("Common_08", play("marimba", "C5 D5 E5 G5 A5 C6 D6", { step: 0.2 }), { longest: 1.9 }),
  // A gift, or a finished picture.
  effect(
    "Common_09",
    [
      play("vibraphone", "E4+C5 - G4+D5 C5+E5", { step: 0.09, ring: 0.7, level: 0.4 }),
      at(0.27, glissando("glockenspiel", "C6", "C7", 0.3, 0.25)),
    ],
    { longest: 1.5 },
  ),
  // The witch vanishes.
  effect(
    "Common_051",
    [
      noise([2200, 300], 0.6),
      tone("E4 E5 A6", 0.7, { envelope: "held", wobble: [11, 1.5], level: 0.2 }),
      at(0.2, play("celesta", "E6 D6 C6 Bb5 G#5 F#5 E5", { level: 0.5 })),
    ],
    { longest: 1.6 },
  ),
  // The wand is at work.
  loopingEffect("Common_01", 2.4, [
    twinkle("celesta", 20, 2.4, 0.45),
    play("harp", "C5 G5 E5 A5 D5 G5 E5 C6", { step: 0.3, level: 0.25 }),
  ]),
];
