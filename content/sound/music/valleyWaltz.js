// The map: a slow waltz in C for flute, harp and strings.
import { backing, lead, percussion, tune } from "../studio/tune.js";

const question = {
  chords: "C Em F C Dm Am Dm G",
  melody: `E5:3 G5 D5 E5 | B4:4 G4:2 | A4 C5 F5:2 A5:2 | G5:4 E5:2 |
           F5:3 A5 E5 F5 | C5:4 E5:2 | D5 E5 F5:2 A4:2 | D5:4 -:2`,
};
const answer = {
  chords: "C Em F Am Dm G7 C C",
  melody: `E5:3 G5 D5 E5 | B5:4 G5:2   | A5 G5 F5:2 C6:2 | A5:4 E5:2 |
           F5:3 E5 D5 A4 | B4:2 G5:2 D5:2 | C5:6         | -:6`,
  echo: "-:6 | -:2 E6:2 B5:2 | -:6 | -:2 C6:2 E6:2 | -:6 | -:6 | -:2 E6 G6 D6 E6 | C6:4 G5:2",
};
const farHills = {
  chords: "F G Em Am Bb F Dm G7",
  melody: `A4:2 C5:3 A4 | B4:2 D5:3 B4 | G5:3 E5 D5 B4 | C5:4 A4:2 |
           D5:2 F5:3 D5 | C5:2 A5:3 G5 | F5:2 E5:2 D5:2 | B4:2 D5:2 F5:2`,
};

const harp = backing("harp", 0.3, "G3", "1 2 3 4 3 2", { hold: 1.9 });
const bass = backing("bass", 0.34, "E2", "R:5 -");
const strings = backing("strings", 0.11, "G3", "1+2+3:6");
const lilt = backing("pizzicato", 0.26, "G3", "-:2 2+3:2 2+3:2");
const echo = lead("celesta", 0.34, { line: "echo" });

export default tune("BGM_006", { tempo: 116, barLength: 6 }, [
  [question, lead("flute", 0.5), harp, bass],
  [answer, lead("flute", 0.5), echo, harp, bass, strings],
  [farHills, lead("clarinet", 0.55), lilt, bass, strings, percussion(0.06, "triangle:6")],
  [answer, lead("flute", 0.46), lead("horn", 0.22, { octave: -1 }), echo, harp, bass, strings],
]);
