// Lays out a tune from its sections. Time is counted in quavers: "E5:3" lasts three, "E5" one, and "-" is a rest.
import { seeded } from "../../builder/core/random.js";
import { music } from "./record.js";
import { at, note, pitchOf, words } from "./score.js";

const CHORD_KINDS = { "": [0, 4, 7], m: [0, 3, 7], 7: [0, 4, 10], m7: [0, 3, 10] };

/** The `{ value, start, quavers }` of a line whose bars are parted by "|". */
function parse(line, barLength) {
  return line.split("|").flatMap((bar, index) => {
    let start = index * barLength;
    const entries = words(bar).map((word) => {
      const [value, written = 1] = word.split(":");
      const entry = { value, start, quavers: Number(written) };
      start += entry.quavers;
      return entry;
    });
    if (start !== (index + 1) * barLength) throw new Error(`the bar "${bar.trim()}" is not ${barLength} quavers long`);
    return entries.filter(({ value }) => value !== "-");
  });
}

/** A chord's root, third and fifth (or seventh), each at its first place from the pitch `lowest` up. */
function tonesOf(chord, lowest) {
  const [, root, kind] = /^([A-G][#b]?)(.*)$/.exec(chord);
  return CHORD_KINDS[kind].map((interval) => lowest + ((pitchOf(`${root}8`) + interval - lowest) % 12));
}

/** A part that plays the section's melody, or another of its lines. */
export function lead(instrument, level, { line = "melody", octave = 0, hold = 0.96 } = {}) {
  return (section, barLength) =>
    parse(section[line], barLength).map(({ value, start, quavers }) => {
      return { instrument, level, start, quavers: quavers * hold, pitch: pitchOf(value) + 12 * octave };
    });
}

/**
 * A part that plays one bar's `figure` on every chord. In it "R" is the root and "F" the fifth or seventh; 1, 2, 3, 4...
 * are the chord's notes from `lowest` up, so that each chord lies close to the last; "1+2" sound together.
 */
export function backing(instrument, level, lowest, figure, { hold = 0.96 } = {}) {
  return (section, barLength) =>
    words(section.chords).flatMap((bar, index) =>
      parse(figure, barLength).flatMap(({ value, start, quavers }) => {
        const chords = bar.split(",");
        const tones = tonesOf(chords[Math.floor((start / barLength) * chords.length)], pitchOf(lowest));
        const rising = [...tones].sort((a, b) => a - b);
        const pitchFor = (sign) =>
          ({ R: tones[0], F: tones[2] })[sign] ?? rising[(sign - 1) % 3] + 12 * Math.floor((sign - 1) / 3);
        const shared = { instrument, level, start: index * barLength + start, quavers: quavers * hold };
        return value.split("+").map((sign) => ({ ...shared, pitch: pitchFor(sign) }));
      }),
    );
}

const DRUMS = { shaker: 82, triangle: 81, block: 76, lowBlock: 77 };

/** A part that beats one bar's `figure` throughout. */
export function percussion(level, figure) {
  return (section, barLength) =>
    words(section.chords).flatMap((_, index) =>
      parse(figure, barLength).map(({ value, start, quavers }) => {
        return { instrument: "drums", level, start: index * barLength + start, quavers, pitch: DRUMS[value] };
      }),
    );
}

/**
 * `form` lists `[section, ...parts]` in turn; a section has `chords`, one word a bar ("F,G" shares one), and a `melody`.
 * `tempo` is in crotchets a minute, and `swing` delays every second quaver by that much of its length.
 */
export function tune(name, { tempo, barLength, swing = 0 }, form) {
  const quaver = 30 / tempo;
  const random = seeded(name);
  const played = ({ instrument, pitch, level, start, quavers }) => {
    const stress = (start % barLength === 0 ? 1 : 0.88) * random.between(0.92, 1.05);
    const late = (start % 2 === 1 ? swing * quaver : 0) + random.between(0, 0.008);
    return at(start * quaver + late, note(instrument, pitch, quavers * quaver - late, level * stress));
  };
  let seconds = 0;
  const score = form.map(([section, ...parts]) => {
    const notes = parts.flat().flatMap((part) => part(section, barLength));
    const start = seconds;
    seconds += words(section.chords).length * barLength * quaver;
    return at(start, notes.map(played));
  });
  return music(name, seconds, score);
}
