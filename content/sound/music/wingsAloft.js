// Wings, the garden and the butterflies: a rocking air in G, in six-eight, for celesta, ocarina and harp.
import { backing, lead, tune } from "../studio/tune.js";

const rise = {
  chords: "G Bm C G Em Bm Am D",
  melody: `D5:2 B4 G5:2 A5 | F#5:3 D5:3 | E5:2 C5 G5:2 A5 | B5:5 - |
           B5 A5 G5 E5:2 G5 | F#5:2 D5 B4:3 | C5:2 E5 A5:2 G5 | F#5:2 E5 D5:3`,
};
const soar = {
  chords: "Em C G D Em C Am D7",
  melody: `G5:3 B5:3 | C6:2 G5 E5:3 | D5:3 B5:3 | A5:2 F#5 D5:3 |
           E5 G5 B5 D6:2 B5 | C6:3 G5:3 | A5:2 E5 C5:2 E5 | F#5:3 A5:2 -`,
};
const settle = {
  chords: "G Bm C Cm G D7 G G",
  melody: `D5:2 B4 G5:2 A5 | F#5:3 B5:3 | C6:2 G5 E5:2 G5 | Eb5:5 - |
           D5 G5 B5 A5:2 G5 | A5:2 C5 F#5:3 | G5:6 | -:6`,
  under: "B3:6 | D4:6 | E4:6 | G4:3 Eb4:3 | D4:6 | C4:6 | B3:6 | D4:3 B3:3",
};

const breeze = [
  backing("harp", 0.28, "G3", "1 3 4 5 4 3", { hold: 1.9 }),
  backing("bass", 0.3, "E2", "R:6"),
  backing("strings", 0.1, "F#3", "1+2+3:6"),
];
const celesta = lead("celesta", 0.7);

export default tune("BGM_003", { tempo: 92, barLength: 6 }, [
  [rise, celesta, breeze],
  [soar, lead("ocarina", 0.24), backing("musicBox", 0.35, "G5", "-:3 3 2 1"), breeze],
  [settle, celesta, lead("flute", 0.25), lead("clarinet", 0.24, { line: "under" }), breeze],
]);
