// The words in which sounds are written. A score is an event or a nested list of scores; every event has a `kind`, a
// start `at` and a `length` in seconds, and a `level` up to 1.
import { seeded } from "../../builder/core/random.js";

const SEMITONES = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };
const PENTATONIC = [0, 2, 4, 7, 9];

export const words = (text) => text.trim().split(/\s+/);

/** The MIDI number of a name such as "C4", "F#5" or "Bb3". */
export function pitchOf(name) {
  const [, letter, accidental, octave] = /^([A-G])([#b]?)(\d)$/.exec(name) ?? [];
  if (!letter) throw new Error(`"${name}" is no note`);
  return 12 * (Number(octave) + 1) + SEMITONES[letter] + ({ "#": 1, b: -1 }[accidental] ?? 0);
}

/** The pitch so many steps from middle C on the scale C D E G A, which goes with all five tunes. */
export function scaleStep(step) {
  const octave = Math.floor(step / PENTATONIC.length);
  return 60 + 12 * octave + PENTATONIC[step - octave * PENTATONIC.length];
}

/** Every pitch of that scale from one note to another, upwards or downwards. */
export function scaleBetween(from, to) {
  const [first, last] = [from, to].map(pitchOf);
  const keyboard = Array.from({ length: 45 }, (_, i) => scaleStep(i - 20));
  const pitches = keyboard.filter((pitch) => (pitch - first) * (pitch - last) <= 0);
  return first < last ? pitches : pitches.reverse();
}

export const at = (seconds, ...score) => score.flat(Infinity).map((event) => ({ ...event, at: event.at + seconds }));

/** `make(i)`, `count` times, one every `interval` seconds. */
export const repeat = (count, interval, make) => Array.from({ length: count }, (_, i) => at(i * interval, make(i)));

/** `make(random)`, `count` times, at uneven moments that are spread over `seconds`. */
export function sprinkle(count, seconds, make) {
  const random = seeded(`${count} in ${seconds}`);
  return repeat(count, seconds / count, (i) => at(i && random.between(0, (0.8 * seconds) / count), make(random)));
}

export const note = (instrument, pitch, length, level) => ({ kind: "note", instrument, pitch, at: 0, length, level });

/** Notes one `step` apart; "C5+E5" sound together, and "-" is a rest. Each is held for `ring` seconds. */
export function play(instrument, notes, { step = 0.08, ring = 0.4, level = 0.6 } = {}) {
  const chordOf = (word) => (word === "-" ? [] : word.split("+").map(pitchOf));
  const chords = words(notes).map(chordOf);
  return repeat(chords.length, step, (i) => chords[i].map((pitch) => note(instrument, pitch, ring, level)));
}

/** A run along the scale that takes `seconds`. */
export function glissando(instrument, from, to, seconds, level = 0.5) {
  const pitches = scaleBetween(from, to);
  return repeat(pitches.length, seconds / pitches.length, (i) => note(instrument, pitches[i], 0.4, level));
}

const gliding = (notes) => words(notes).map(pitchOf);

/** A pure tone gliding through `notes`. Options: `level`, `envelope`, `flutter` (hertz), `overtone`, `wobble`. */
export function tone(notes, length, options) {
  return { kind: "tone", pitches: gliding(notes), at: 0, length, level: 0.6, envelope: "struck", ...options };
}

/** Noise round the frequencies of `band` in turn. Options: `level`, `envelope`, `flutter` (hertz), `focus`. */
export function noise(band, length, options) {
  return { kind: "noise", band, at: 0, length, level: 0.5, envelope: "struck", ...options };
}

/** A sung syllable gliding through `notes`, which are names or a list of pitches. */
export function sing(voice, syllable, notes, length, level = 0.8) {
  const pitches = Array.isArray(notes) ? notes : gliding(notes);
  return { kind: "syllable", voice, syllable, pitches, at: 0, length, level };
}
