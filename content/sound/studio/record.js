// Declares scores as the pack's sound files.
import { generated } from "#pack";

const studioFile = (name) => new URL(`${name}.js`, import.meta.url);
const SOURCES = ["signal", "synth", "throat", "tools"].map(studioFile);

/** In decibels below full scale, at a sound's loudest moment. */
const LOUDNESS = { voice: -16, effect: -18, loop: -23, music: -23 };

function record(name, score, options) {
  const inputs = { events: [score].flat(Infinity), ...options };
  return generated(`sound/${name}.mp3`, { inputs, sources: SOURCES }, studioFile("mixdown"));
}

/** Fades out by `longest` seconds. What is heard often should be some decibels `softer`. */
export const effect = (name, score, { longest = 1.2, softer = 0 } = {}) =>
  record(name, score, { longest, loudness: LOUDNESS.effect - softer });

export const loopingEffect = (name, seconds, score, { softer = 0 } = {}) =>
  record(name, score, { loop: seconds, loudness: LOUDNESS.loop - softer });

export const voiceLine = (name, seconds, score) => record(name, score, { longest: seconds, loudness: LOUDNESS.voice });

export const music = (name, seconds, score) =>
  record(name, score, { loop: seconds, stereo: true, loudness: LOUDNESS.music });
