// The animals: their calls, and the sound of their feet and wings.
import { effect, loopingEffect } from "../studio/record.js";
import { at, noise, repeat, sing, tone } from "../studio/score.js";
import { boing, crunch, grains, thud, tick, twinkle, whoosh } from "./foley.js";

const CUB = { small: 1.7, mellow: 1.1, vibrato: [8, 0.3] };
const SHEEP = { small: 1.25, mellow: 0.4, vibrato: [10, 0.8], quaver: 0.6 };
const HEN = { small: 1.45, mellow: 0.2, breath: 0.08, vibrato: [30, 0.6], quaver: 0.3 };
const FAT_CAT = { small: 1.2, mellow: 0.6, vibrato: [5, 0.15] };
const KITTEN = { small: 1.65, mellow: 0.5, vibrato: [7, 0.15] };

export default [
  // A pleased coo.
  effect("Animal_001", [sing(CUB, "wi", "G5 C6", 0.16), at(0.19, sing(CUB, "wiu", "A5 E6 C6", 0.3))]),
  // A giggle.
  effect(
    "Animal_002",
    repeat(4, 0.13, (i) => sing(CUB, "hi", ["D6 C6", "C6 A5", "A5 G5", "C6 D6"][i], 0.12)),
  ),
  // A curious squeak.
  effect("Animal_003", [sing(CUB, "mu", "E5 D5", 0.18), at(0.22, sing(CUB, "yui", "E5 G5 D6", 0.26))]),
  // How tasty!
  effect("Animal_004", [
    repeat(2, 0.2, () => sing(CUB, "nam", "E5 D5", 0.17)),
    at(0.44, sing(CUB, "mum", "D5 A5 G5", 0.38)),
  ]),
  // The sheep bleats.
  effect("sheep", sing(SHEEP, "beea", "D4 G4 G4 F4 E4", 0.85)),
  // The hen clucks.
  effect("chiken", [
    repeat(3, 0.15, () => sing(HEN, "bo", "C5 G4", 0.09)),
    at(0.5, sing(HEN, "daa", "A4 G5 E5", 0.32)),
  ]),
  // The little blue one trills.
  effect(
    "littleblue",
    [
      repeat(3, 0.1, () => tone("A6 E7 C7", 0.08, { envelope: "swell" })),
      at(0.35, tone("E7 G6 D7", 0.28, { envelope: "held", wobble: [26, 1] })),
    ],
    { softer: 3 },
  ),
  // The fat cat miaows, and purrs.
  effect("fatcat", [
    sing(FAT_CAT, "miaou", "A3 E4 D4 G3", 0.7),
    at(0.6, noise([260], 0.55, { envelope: "held", flutter: 24, focus: 3, level: 0.35 })),
  ]),
  // The rabbit nibbles, and squeaks.
  effect("fatrabbit", [
    repeat(3, 0.12, (i) => crunch(2800 + 200 * i)),
    at(0.42, sing(CUB, "wi", "C6 G6 E6", 0.2, 0.5)),
  ]),
  // The kitten miaows.
  effect("cat", sing(KITTEN, "miaau", "D5 A5 G5 C5", 0.6)),
  // The caterpillar takes a bite.
  effect("P010_012", [crunch(2300), at(0.08, sing(CUB, "am", "A5 E5", 0.14, 0.4))], { softer: 2 }),
  // Slow, padding feet.
  loopingEffect(
    "P009_016",
    1.6,
    at(
      0.1,
      repeat(4, 0.4, (i) => [thud(i % 2 ? "E4 A3" : "G4 C4", 0.5), grains(4 + i, 0.12, 1500, 0.15)]),
    ),
  ),
  // Quick little feet.
  loopingEffect(
    "P009_017",
    1.2,
    at(
      0.05,
      repeat(8, 0.15, (i) => [tone(i % 2 ? "E5 D5" : "A5 G5", 0.06), tick(2000 + 60 * i, 0.25)]),
    ),
  ),
  // Two hops.
  effect(
    "P009_018",
    repeat(2, 0.36, (i) => boing(i ? "A3 A4 E5" : "G3 E4 D5", 0.33)),
    { softer: 2 },
  ),
  // Small wings flutter.
  loopingEffect(
    "P010_021",
    2.4,
    [repeat(18, 2.4 / 18, (i) => whoosh([700, 1300 + 150 * (i % 3)], 0.11, 0.3)), twinkle("musicBox", 6, 2.4, 0.25)],
    { softer: 1 },
  ),
];
