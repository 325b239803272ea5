// The kitchens: an easy polka in C for marimba, clarinet and plucked strings.
import { backing, lead, percussion, tune } from "../studio/tune.js";

const stir = {
  chords: "C C F C Dm Am D7 G",
  melody: `G4 C5 E5 C5 | G5:2 E5 - | A5 F5 C5 A5 | G5:2 E5 - |
           F5 D5 A4 F5 | E5 C5 A4 C5 | D5 F#5 A5 F#5 | G5 - G4 -`,
};
const taste = {
  chords: "C C7 F Dm C G7 C C",
  melody: `G4 C5 E5 C5 | G5:2 Bb5 - | A5 F5 C5 F5 | A5:2 D5 - |
           E5 G5 C5 E5 | D5 F5 B4 D5 | C5 - E5 G5 | C6 - -:2`,
};
const simmer = {
  chords: "F F C C Bb F Gm C7 F F Am Dm F C D7 G7",
  melody: `A4:3 C5 | F5:2 C5:2 | E5:3 D5 | C5:2 G4:2 | D5:3 F5 | C5:2 A4:2 | Bb4 D5 G5 F5 | E5:3 - |
           A4:3 C5 | F5:2 A5:2 | E5:3 C5 | D5:2 F5:2 | A5:2 F5:2 | G5:2 E5:2 | F#5 D5 A4 C5 | B4:2 -:2`,
};

const oomPah = [
  backing("bass", 0.34, "E2", "R - F -", { hold: 1.4 }),
  backing("pizzicato", 0.26, "G3", "- 1+2+3 - 1+2+3"),
];
const marimba = lead("marimba", 0.75);
const spoons = percussion(0.13, "lowBlock:2 block block");

export default tune("BGM_004", { tempo: 104, barLength: 4 }, [
  [stir, marimba, oomPah],
  [taste, marimba, oomPah, spoons],
  [simmer, lead("clarinet", 0.45), backing("marimba", 0.2, "C4", "1 3 2 3"), oomPah],
  [taste, marimba, lead("flute", 0.26, { hold: 0.6 }), oomPah, spoons],
]);
