// A singing voice: the overtones of a gliding pitch, weighted by the resonances of a moving mouth.
import { seeded } from "../../builder/core/random.js";
import { along, frames, hertz, ramp, RATE, TURN } from "./signal.js";

/** A mouth shape's three resonances in hertz, and how much sound it lets out. */
const MOUTHS = {
  a: [800, 1250, 2700, 1],
  e: [520, 1900, 2600, 0.95],
  i: [320, 2300, 3000, 0.8],
  o: [500, 880, 2600, 1],
  u: [340, 780, 2400, 0.85],
  b: [220, 750, 2200, 0.12],
  d: [240, 1750, 2700, 0.12],
  h: [750, 1300, 2600, 0.03],
  l: [330, 1250, 2900, 0.5],
  m: [240, 950, 2200, 0.42],
  n: [250, 1500, 2500, 0.42],
  w: [290, 620, 2300, 0.4],
  y: [270, 2300, 3100, 0.45],
};
const RESONANCES = [
  { width: 130, strength: 1 },
  { width: 170, strength: 0.8 },
  { width: 240, strength: 0.4 },
];
const HIGHEST_OVERTONE = 5000;
/** Frames for which pitch and mouth stand still. */
const BLOCK = 64;
/** Seconds for which the first shape is held, and by which the second is reached. */
const [ONSET_HELD, ONSET_OVER] = [0.025, 0.07];

function mouthAt(shapes, seconds, length) {
  const [onset, ...rest] = shapes;
  const opened = ramp((seconds - ONSET_HELD) / (ONSET_OVER - ONSET_HELD));
  const progress = (seconds - ONSET_OVER) / Math.max(length - ONSET_OVER, ONSET_OVER);
  return onset.map((start, trait) => {
    const course = rest.length > 0 ? rest.map((shape) => shape[trait]) : [start];
    return start + opened * (along(course, progress) - start);
  });
}

/** The amplitude of each overtone. Their power is the same for every pitch and mouth. */
function overtones(count, fundamental, mouth, { small, mellow }) {
  const amplitudes = new Float64Array(count);
  let power = 0;
  for (let k = 0; k < count; k++) {
    const frequency = (k + 1) * fundamental;
    let response = k === 0 ? 0.3 : 0.015;
    RESONANCES.forEach(({ width, strength }, index) => {
      response += strength / (1 + ((frequency / small - mouth[index]) / width) ** 2);
    });
    amplitudes[k] = (response * ramp((HIGHEST_OVERTONE - frequency) / 1000)) / (k + 1) ** mellow;
    power += amplitudes[k] ** 2;
  }
  return amplitudes.map((amplitude) => amplitude / Math.sqrt(power));
}

/**
 * Sings one syllable, spelt in the letters of `MOUTHS`. In a `voice`, `small` raises the resonances, `mellow` damps the
 * overtones, `breath` adds air, `vibrato` is [hertz, semitones], and `quaver` lets the level shake with it.
 */
export function playSyllable({ syllable, pitches, length, level, voice }) {
  const { vibrato, breath = 0.02, quaver = 0 } = voice;
  const shapes = [...syllable].map((letter) => MOUTHS[letter]);
  const samples = new Float32Array(frames(length));
  const count = Math.floor(HIGHEST_OVERTONE / hertz(Math.min(...pitches)));
  const random = seeded(syllable + pitches);
  const amplitudes = new Float64Array(count);
  let [phase, air] = [0, 0];

  for (let start = 0; start < samples.length; start += BLOCK) {
    const seconds = (start + BLOCK) / RATE;
    const swing = Math.sin(TURN * vibrato[0] * seconds) * ramp(seconds / 0.2);
    const fundamental = hertz(along(pitches, seconds / length) + vibrato[1] * swing);
    const mouth = mouthAt(shapes, seconds, length);
    const envelope = level * ramp(seconds / 0.018) * ramp((length - seconds) / (0.35 * length)) * (1 + quaver * swing);
    const targets = overtones(count, fundamental, mouth, voice);
    const steps = targets.map((target, k) => (0.6 * target * envelope * mouth[3] - amplitudes[k]) / BLOCK);
    const airLevel = envelope * (breath + (syllable[0] === "h" ? 0.3 * ramp(1 - seconds / ONSET_OVER) : 0));

    for (let i = start; i < Math.min(start + BLOCK, samples.length); i++) {
      phase += (TURN * fundamental) / RATE;
      air += 0.2 * (random.next() * 2 - 1 - air);
      // Each overtone's sine follows from the two below it.
      const twiceCosine = 2 * Math.cos(phase);
      let sine = Math.sin(phase);
      let below = 0;
      let sum = air * airLevel;
      for (let k = 0; k < count; k++) {
        amplitudes[k] += steps[k];
        sum += amplitudes[k] * sine;
        const above = twiceCosine * sine - below;
        below = sine;
        sine = above;
      }
      samples[i] = sum;
    }
  }
  return samples;
}
