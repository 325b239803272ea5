// Small noises that many effects are put together from.
import { at, noise, note, scaleBetween, sprinkle, tone } from "../studio/score.js";

export const whoosh = (band, length, level = 0.5) => noise(band, length, { envelope: "swell", focus: 2, level });
export const tick = (frequency, level = 0.5) => noise([frequency], 0.03, { focus: 4, level });
export const pop = (notes, level = 0.7) => [tone(notes, 0.1, { level }), tick(1800, level / 4)];
export const thud = (notes, level = 0.8) => [
  tone(notes, 0.18, { level, overtone: 0.5 }),
  noise([700, 250], 0.08, { level: level / 2 }),
];
export const boing = (notes, length, level = 0.6) => tone(notes, length, { level, overtone: 0.35, wobble: [17, 1.3] });
export const slideWhistle = (notes, length, level = 0.35) =>
  tone(notes, length, { level, envelope: "held", wobble: [6, 0.2] });

/** High notes of the scale, scattered over `seconds`. */
export function twinkle(instrument, count, seconds, level = 0.3) {
  const pitches = scaleBetween("C6", "E7");
  return sprinkle(count, seconds, ({ pick, between }) => note(instrument, pick(pitches), 0.3, level * between(0.6, 1)));
}

/** Bubbles round the note `near`. A bubble's pitch rises as it bursts. */
export function bubbles(count, seconds, near, level = 0.5) {
  return sprinkle(count, seconds, ({ between }) => {
    const bubble = tone(near, between(0.05, 0.11), { level: level * between(0.4, 1), overtone: 0.03 });
    const pitch = bubble.pitches[0] + between(-6, 6);
    return { ...bubble, pitches: [pitch, pitch + 11] };
  });
}

/** Tiny clicks round a frequency: sugar, soil, crumbs, embers. */
export const grains = (count, seconds, frequency, level = 0.4) =>
  sprinkle(count, seconds, ({ between }) => tick(frequency * between(0.65, 1.35), level * between(0.3, 1)));

export const crunch = (frequency) => [grains(7, 0.09, frequency, 0.7), at(0.01, tone("G3 C3", 0.09, { level: 0.35 }))];

/** An even rush for a loop of `seconds`, from swells that overlap. */
export const rush = (band, seconds, level) =>
  Array.from({ length: 6 }, (_, i) =>
    at((i * seconds) / 6, noise(band, seconds / 2 + i / 1000, { envelope: "swell", level })),
  );
