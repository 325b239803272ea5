// The two programs that the sounds go through: FluidSynth plays the notes, and LAME encodes the result.
import { execFile } from "node:child_process";
import { mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";
import { promisify } from "node:util";
import toneMidi from "@tonejs/midi";
import { RATE } from "./signal.js";

const SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
const DRUM_CHANNEL = 9;
const CONTROL = { pan: 10, reverb: 91, allSoundOff: 120 };
/** Seconds that the last note may ring on. */
const RING = 2.5;

/**
 * Each instrument's General MIDI program, and its seat from left (0) to right (1).
 * Above F5 the vibraphone is suddenly 10 dB softer, and the harp fades away: neither can carry a melody there.
 */
const INSTRUMENTS = {
  celesta: [8, 0.6],
  glockenspiel: [9, 0.65],
  musicBox: [10, 0.55],
  vibraphone: [11, 0.4],
  marimba: [12, 0.42],
  xylophone: [13, 0.6],
  guitar: [24, 0.33],
  bass: [32, 0.5],
  pizzicato: [45, 0.62],
  harp: [46, 0.33],
  strings: [49, 0.56],
  choir: [52, 0.5],
  horn: [60, 0.42],
  bassoon: [70, 0.55],
  clarinet: [71, 0.45],
  flute: [73, 0.5],
  ocarina: [79, 0.5],
  kalimba: [108, 0.58],
  woodblock: [115, 0.65],
  applause: [126, 0.5],
  drums: [0, 0.5],
};

const SYNTH_SETTINGS = {
  // Unpacking the whole font takes seconds, and its default piano alone two. So it is loaded without choosing any
  // instrument, and only those of the score are unpacked.
  "synth.default-soundfont": "",
  "synth.dynamic-sample-loading": 1,
  "player.reset-synth": 0,
  "synth.lock-memory": 0,
  "synth.gain": 3,
  "synth.chorus.active": 0,
  "synth.reverb.room-size": 0.6,
  "synth.reverb.damp": 0.4,
  "synth.reverb.level": 0.7,
};

/** Runs a program in a folder of its own that holds `inputs`, and resolves to the file "out" that it leaves there. */
async function run(program, args, inputs) {
  const folder = await mkdtemp(path.join(tmpdir(), "glimmerdale-sound-"));
  try {
    for (const [name, data] of Object.entries(inputs)) await writeFile(path.join(folder, name), data);
    await promisify(execFile)(program, args.map(String), { cwd: folder });
    return await readFile(path.join(folder, "out"));
  } finally {
    await rm(folder, { recursive: true });
  }
}

function midiOf(notes) {
  const midi = new toneMidi.Midi();
  const end = Math.max(...notes.map(({ at, length }) => at + length)) + RING;
  [...new Set(notes.map(({ instrument }) => instrument))].forEach((name, index) => {
    if (!INSTRUMENTS[name]) throw new Error(`there is no instrument "${name}"`);
    const [program, seat] = INSTRUMENTS[name];
    const track = midi.addTrack();
    track.channel = name === "drums" ? DRUM_CHANNEL : index + Number(index >= DRUM_CHANNEL);
    track.instrument.number = program;
    track.addCC({ number: CONTROL.pan, value: seat, time: 0 });
    track.addCC({ number: CONTROL.reverb, value: name === "bass" ? 0.1 : 0.45, time: 0 });
    track.addCC({ number: CONTROL.allSoundOff, value: 0, time: end });
    for (const { pitch, at, length, level } of notes.filter(({ instrument }) => instrument === name)) {
      // A velocity is squared on its way to an amplitude.
      track.addNote({ midi: pitch, time: at, duration: length, velocity: Math.sqrt(Math.min(level, 1)) });
    }
  });
  return midi.toArray();
}

/** Resolves to the left and right channel of the notes. One note at level 1 peaks a little under 1. */
export async function perform(notes) {
  const settings = Object.entries(SYNTH_SETTINGS).flatMap(([name, value]) => ["-o", `${name}=${value}`]);
  const args = ["-niq", "-f", "setup", ...settings, "-r", RATE, "-T", "raw", "-O", "float", "-F", "out", "score.mid"];
  const bytes = await run("fluidsynth", args, { setup: `load ${SOUND_FONT} 0\n`, "score.mid": midiOf(notes) });
  const samples = new Float32Array(new Uint8Array(bytes).buffer);
  if (!samples.some((sample) => Math.abs(sample) > 0.001)) throw new Error(`no sound came; is ${SOUND_FONT} there?`);
  return [0, 1].map((side) => new Float32Array(samples.length / 2).map((_, i) => samples[2 * i + side]));
}

/** Resolves to an MP3 file. Its first frame tells the exact length, which lets it loop without a gap. */
export function encode(channels) {
  const pcm = new Int16Array(channels.length * channels[0].length);
  channels.forEach((channel, side) => {
    for (let i = 0; i < channel.length; i++) pcm[i * channels.length + side] = Math.round(channel[i] * 0x7fff);
  });
  const format = ["-r", "-s", RATE / 1000, "--resample", RATE / 1000, "-m", channels.length === 1 ? "m" : "j"];
  return run("lame", ["--quiet", "--noreplaygain", ...format, "-V", 3, "in", "out"], { in: pcm });
}
