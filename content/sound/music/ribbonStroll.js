// Dressing up, the tea party and the album: a lightly swung stroll in F for celesta, vibraphone and guitar.
import { backing, lead, percussion, tune } from "../studio/tune.js";

const setOut = {
  chords: "F Am Bb C",
  melody: "A4 C5 -:1 F5 E5 F5 A5:2 | E5:3 C5 E5:2 -:2 | D5 F5 -:1 Bb5 A5 F5 D5:2 | G5:3 E5 C5:2 -:2",
};
const comeHome = {
  chords: "F Dm Gm,C7 F",
  melody: "A4 C5 -:1 F5 E5 F5 C6:2 | A5:3 F5 D5:2 F5:2 | G5 Bb5 D5:2 E5 G5 C5:2 | F5:4 -:4",
};
const twirl = {
  chords: "Bb C Am Dm Gm Am G7 C7",
  melody: `F5:3 D5 Bb4:2 D5:2 | E5:2 G5:4 E5 D5 | C5:3 A4 E5:2 G5:2 | F5:2 D5:4 -:2 |
           Bb4 D5 G5:3 F5 D5:2 | C5 E5 A5:3 G5 E5:2 | D5:2 B4:2 F5:2 D5:2 | E5:2 G5:2 Bb4:2 -:2`,
};

const rhythm = [
  backing("guitar", 0.2, "A3", "-:2 1+2+3:2 - 1+2+3 1+2+3:2", { hold: 0.7 }),
  backing("bass", 0.34, "E2", "R:3 - F:2 R:2"),
  percussion(0.13, "shaker:2 shaker shaker shaker:2 shaker shaker"),
];
const chimes = [lead("celesta", 0.65), lead("vibraphone", 0.3, { octave: -1 })];
const sparkle = lead("glockenspiel", 0.16);
const strings = backing("strings", 0.09, "A3", "1+2+3:4 1+2+3:4");

export default tune("BGM_002", { tempo: 108, barLength: 8, swing: 0.26 }, [
  [setOut, chimes, rhythm],
  [comeHome, chimes, rhythm],
  [twirl, lead("flute", 0.36), strings, rhythm],
  [setOut, chimes, sparkle, rhythm],
  [comeHome, chimes, sparkle, strings, rhythm],
]);
