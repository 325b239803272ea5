// Arithmetic on samples. A channel is a Float32Array; a recording is a list of one or two channels.

export const RATE = 44100;
export const TURN = 2 * Math.PI;

export const frames = (seconds) => Math.round(seconds * RATE);
export const hertz = (pitch) => 440 * 2 ** ((pitch - 69) / 12);
export const gainOf = (decibels) => 10 ** (decibels / 20);

/** The encoder smears a sharp attack backwards; without this much silence first, the file would start with a click. */
const LEAD_IN = frames(0.01);

/** The value at `progress` (0 to 1) of a line through evenly spread points. */
export function along(points, progress) {
  const position = Math.min(Math.max(progress, 0), 1) * (points.length - 1);
  const index = Math.floor(position);
  return points[index] + (position - index) * ((points[index + 1] ?? 0) - points[index]);
}

/** Eases from 0 to 1 as `progress` does. */
export const ramp = (progress) => (progress >= 1 ? 1 : 0.5 - 0.5 * Math.cos(Math.PI * Math.max(progress, 0)));

export function peakOf(channel) {
  let peak = 0;
  for (let i = 0; i < channel.length; i++) peak = Math.max(peak, Math.abs(channel[i]));
  return peak;
}

export function amplify(channel, gain) {
  for (let i = 0; i < channel.length; i++) channel[i] *= gain;
  return channel;
}

/** Adds `samples` from frame `start` on. What runs past the end comes in again at the beginning. */
export function addAround(channel, samples, start = 0) {
  for (let i = 0; i < samples.length; i++) channel[(start + i) % channel.length] += samples[i];
  return channel;
}

/** Cuts off the silence at the end, and all beyond `longest` seconds, and eases both ends to zero. */
export function trimmed(channel, longest) {
  const silence = peakOf(channel) * gainOf(-46);
  const audible = channel.findLastIndex((sample) => Math.abs(sample) > silence) + 1;
  const length = Math.min(audible, frames(longest) - LEAD_IN);
  const fadeIn = frames(0.002);
  const fadeOut = length < audible ? length / 3 : frames(0.02);
  const result = new Float32Array(LEAD_IN + length);
  for (let i = 0; i < length; i++)
    result[LEAD_IN + i] = channel[i] * ramp(i / fadeIn) * ramp((length - 1 - i) / fadeOut);
  return result;
}

/** The power of the loudest 0.3 s, as an amplitude. Like the ear, it makes little of bass and more of treble. */
export function loudnessOf(channel) {
  const window = frames(0.3);
  const [bassRate, trebleRate] = [100, 1500].map((corner) => 1 - Math.exp((-TURN * corner) / RATE));
  const powers = new Float32Array(channel.length);
  let [bass, body, sum, loudest] = [0, 0, 0, 0];
  for (let i = 0; i < channel.length; i++) {
    bass += bassRate * (channel[i] - bass);
    body += trebleRate * (channel[i] - body);
    powers[i] = (channel[i] - bass + 0.6 * (channel[i] - body)) ** 2;
    sum += powers[i] - (i >= window ? powers[i - window] : 0);
    loudest = Math.max(loudest, sum);
  }
  return Math.sqrt(loudest / window);
}
