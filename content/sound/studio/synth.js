// The sounds that no instrument makes: gliding tones and coloured noise.
import { seeded } from "../../builder/core/random.js";
import { along, amplify, frames, hertz, peakOf, ramp, RATE, TURN } from "./signal.js";

const EDGE = frames(0.003);

/** How the level runs as `progress` goes from 0 to 1. */
const ENVELOPES = {
  struck: (progress) => Math.exp(-4 * progress) * (1 - progress),
  swell: (progress) => Math.sin(Math.PI * progress) ** 2,
  held: (progress) => ramp(progress * 8) * ramp((1 - progress) * 4),
  rising: (progress) => progress ** 2 * ramp((1 - progress) * 10),
};

/** Fills an event's length from `next(progress, seconds)`, under its envelope and flutter, peaking at its level. */
function shaped({ length, level, envelope, flutter = 0 }, next) {
  const samples = new Float32Array(frames(length));
  const envelopeAt = ENVELOPES[envelope];
  for (let i = 0; i < samples.length; i++) {
    const progress = i / samples.length;
    const beat = flutter ? 0.55 - 0.45 * Math.cos((TURN * flutter * i) / RATE) : 1;
    samples[i] = next(progress, i / RATE) * envelopeAt(progress) * beat * ramp(i / EDGE);
  }
  return amplify(samples, level / peakOf(samples));
}

export function playTone(event) {
  const { pitches, overtone = 0.12, wobble: [wobbleRate, wobbleDepth] = [0, 0] } = event;
  let phase = 0;
  return shaped(event, (progress, seconds) => {
    phase += (TURN * hertz(along(pitches, progress) + wobbleDepth * Math.sin(TURN * wobbleRate * seconds))) / RATE;
    return Math.sin(phase) + overtone * (Math.sin(2 * phase) + 0.5 * Math.sin(3 * phase));
  });
}

/** White noise through a resonant band-pass that follows `band`; the higher `focus`, the narrower. */
export function playNoise(event) {
  const { band, focus = 1.5 } = event;
  const random = seeded(JSON.stringify(event));
  let [low, middle, smooth] = [0, 0, 0];
  return shaped(event, (progress) => {
    const rate = 2 * Math.sin((Math.PI * along(band, progress)) / RATE);
    low += rate * middle;
    middle += rate * (random.next() * 2 - 1 - low - middle / focus);
    smooth += Math.min(rate * 1.5, 1) * (middle - smooth);
    return smooth;
  });
}
