// Turns scores into the pack's sound files.
import { generated } from "#pack";
import { addAround, amplify, frames, gainOf, loudnessOf, peakOf, trimmed } from "./signal.js";
import { playNoise, playTone } from "./synth.js";
import { playSyllable } from "./throat.js";
import { encode, perform } from "./tools.js";

const SOURCES = ["record", "signal", "synth", "throat", "tools"].map((name) => new URL(`${name}.js`, import.meta.url));
const PLAYERS = { tone: playTone, noise: playNoise, syllable: playSyllable };

/** In decibels below full scale, at a sound's loudest moment. */
const LOUDNESS = { voice: -16, effect: -18, loop: -23, music: -23 };
/** Leaves room for the encoder's overshoot, and for other sounds at the same time. */
const HIGHEST_PEAK = gainOf(-4);

/** A loop's channels are `loop` seconds long, and what rings on past that sounds over its beginning. */
async function mix(events, { loop, stereo }) {
  const notes = events.filter(({ kind }) => kind === "note");
  const band = notes.length > 0 ? await perform(notes) : [];
  const end = Math.max(band[0]?.length ?? 0, ...events.map(({ at, length }) => frames(at) + frames(length)));
  const channels = Array.from({ length: stereo ? 2 : 1 }, () => new Float32Array(loop ? frames(loop) : end));
  band.forEach((side, index) => addAround(channels[index % channels.length], stereo ? side : amplify(side, 0.5)));
  for (const event of events.filter(({ kind }) => kind !== "note")) {
    const samples = PLAYERS[event.kind](event);
    for (const channel of channels) addAround(channel, samples, frames(event.at));
  }
  return channels;
}

function levelled(channels, loudness) {
  const most = (measure) => Math.max(...channels.map(measure));
  const gain = Math.min(gainOf(loudness) / most(loudnessOf), HIGHEST_PEAK / most(peakOf));
  if (!Number.isFinite(gain)) throw new Error("the score makes no sound");
  return channels.map((channel) => amplify(channel, gain));
}

function record(name, score, options) {
  const events = [score].flat(Infinity);
  return generated(`sound/${name}.mp3`, { inputs: [events, options], sources: SOURCES }, async () => {
    const channels = await mix(events, options);
    return encode(levelled(options.loop ? channels : [trimmed(channels[0], options.longest)], options.loudness));
  });
}

/** Fades out by `longest` seconds. What is heard often should be some decibels `softer`. */
export const effect = (name, score, { longest = 1.2, softer = 0 } = {}) =>
  record(name, score, { longest, loudness: LOUDNESS.effect - softer });

export const loopingEffect = (name, seconds, score, { softer = 0 } = {}) =>
  record(name, score, { loop: seconds, loudness: LOUDNESS.loop - softer });

export const voiceLine = (name, seconds, score) => record(name, score, { longest: seconds, loudness: LOUDNESS.voice });

export const music = (name, seconds, score) =>
  record(name, score, { loop: seconds, stereo: true, loudness: LOUDNESS.music });
