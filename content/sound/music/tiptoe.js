// The bewitched animals and the night search: a curious tiptoe in A minor, with a warm middle in C.
import { backing, lead, percussion, tune } from "../studio/tune.js";

const peep = {
  chords: "Am Dm Am E",
  melody: "A4 - E5 - C5 B4 C5 E5 | D5 - A5 - F5:2 -:2 | E5 - C5 E5 A4 - C5 - | B4 G#4 B4 D5 E5:2 -:2",
  reply: "-:8 | -:6 A5 D6 | -:8 | -:6 B5 E6",
};
const hide = {
  chords: "Am F Dm,E Am",
  melody: "A4 - E5 - C5 B4 C5 E5 | F5 - C6 - A5:2 -:2 | F5 D5 A4 D5 E5 - G#4 - | A4:2 -:6",
  reply: "-:8 | -:6 C6 F6 | -:8 | -:3 E6 C6 E6 A5:2",
};
const moonlight = {
  chords: "F G C Am Dm Em F E7",
  melody: `C5:3 A4 F5:4 | D5:3 B4 G5:4 | E5:2 G5:2 C5:2 D5:2 | E5:6 -:2 |
           F5:3 D5 A5:4 | G5:3 E5 B4:4 | A4:2 C5:2 F5:2 E5:2 | D5:2 B4:2 G#4:2 -:2`,
};

const steps = [
  backing("bass", 0.34, "E2", "R - - - F - R -", { hold: 1.4 }),
  backing("pizzicato", 0.26, "A3", "-:2 1+2+3:2 -:2 1+2+3:2"),
  lead("celesta", 0.36, { line: "reply" }),
];
const clarinet = lead("clarinet", 0.46, { hold: 0.7 });
const bassoon = lead("bassoon", 0.26, { octave: -1, hold: 0.6 });
const ticking = percussion(0.13, "-:2 block:2 -:2 lowBlock:2");
const night = [
  backing("harp", 0.24, "A3", "1 2 3 4 5 4 3 2", { hold: 1.9 }),
  backing("strings", 0.1, "G3", "1+2+3:8"),
  backing("bass", 0.3, "E2", "R:4 F:4"),
];

export default tune("BGM_005", { tempo: 104, barLength: 8, swing: 0.12 }, [
  [peep, clarinet, steps],
  [hide, clarinet, steps, ticking],
  [moonlight, lead("flute", 0.34), night],
  [peep, lead("marimba", 0.65), bassoon, steps, ticking],
  [hide, clarinet, bassoon, steps, ticking],
]);
