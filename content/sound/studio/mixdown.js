// Plays a score's events, and mixes, levels and encodes them. It runs in the builder's workers.
import { addAround, amplify, frames, gainOf, loudnessOf, peakOf, trimmed } from "./signal.js";
import { playNoise, playTone } from "./synth.js";
import { playSyllable } from "./throat.js";
import { encode, perform } from "./tools.js";

const PLAYERS = { tone: playTone, noise: playNoise, syllable: playSyllable };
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

export async function make({ events, loop, stereo, longest, loudness }) {
  const channels = await mix(events, { loop, stereo });
  return encode(levelled(loop ? channels : [trimmed(channels[0], longest)], loudness));
}
