// Sets a line to wordless song: a syllable for each character, a breath at each comma, and a tune for each phrase.
import { seeded } from "../../builder/core/random.js";
import { voiceLine } from "../studio/record.js";
import { at, scaleStep, sing } from "../studio/score.js";
import { along } from "../studio/signal.js";

/** Names, laughs and cries keep their own sound. */
const OWN_SOUNDS = {
  尤: "yo",
  娜: "na",
  米: "mi",
  蕾: "lei",
  哈: "ha",
  嘿: "hei",
  嘻: "hi",
  哇: "wa",
  喔: "wo",
  恩: "um",
  呀: "ya",
  哦: "o",
  哟: "yo",
  啦: "la",
  啊: "a",
  诶: "ei",
  呢: "ne",
  吗: "ma",
  吧: "ba",
  咦: "yi",
};
const LAUGHS = "哈嘿嘻";

/** By a phrase's closing mark: its arc in scale steps, its last syllable's slide in semitones, and the beats after. */
const INTONATIONS = {
  "，": { arc: [0, 1.5, 0, 1], slide: 0, pause: 0.8 },
  "。": { arc: [1, 2, 0.5, -1, 0], slide: -0.7, pause: 1.2 },
  "！": { arc: [1, 3, 1, 2, 3], slide: 0, pause: 1.2 },
  "？": { arc: [1, 0, -1, 0, 2], slide: 4, pause: 1.2 },
  "…": { arc: [2, 1, 0, -1, -1], slide: -2, pause: 1.2 },
};
const LAST_BEATS = 2;
/** Seconds by which a line ends ahead of its limit. */
const MARGIN = 0.15;

/** A phrase's syllables, each with its `beats` and the `pause` after it. */
function setPhrase([, text, mark], { syllables, home }) {
  const { arc, slide, pause } = INTONATIONS[mark];
  const random = seeded(text);
  return [...text].map((character, i) => {
    const last = i === text.length - 1;
    const laugh = LAUGHS.includes(character);
    const ornament = last || i === 0 ? 0 : random.pick([-1, 0, 0, 1]);
    const step = laugh ? 3 - i : Math.round(along(arc, last ? 1 : i / (text.length - 1))) + ornament;
    return {
      syllable: OWN_SOUNDS[character] ?? seeded(character).pick(syllables),
      pitch: scaleStep(home + step),
      slide: last ? slide : -Number(laugh),
      beats: last ? LAST_BEATS : laugh ? 0.8 : [1.12, 0.88][i % 2],
      pause: last ? pause : 0,
      level: (i % 2 === 0 || last ? 0.85 : 0.7) * random.between(0.9, 1),
    };
  });
}

function setLine(text, seconds, speaker) {
  const sung = [...text.matchAll(/([^，。！？…]+)(.)/g)].flatMap((phrase) => setPhrase(phrase, speaker));
  const allBeats = sung.reduce((sum, { beats, pause }) => sum + beats + pause, -sung.at(-1).pause);
  const beat = Math.min(speaker.beat, (seconds - MARGIN) / allBeats);
  let start = 0;
  return sung.map(({ syllable, pitch, slide, beats, pause, level }, i) => {
    // The voice slips into each note from the side of the one before.
    const scoop = Math.sign((sung[i - 1]?.pitch ?? 0) - pitch) * 0.8;
    const pitches = [pitch + scoop, pitch, pitch, pitch, pitch + slide / 2, pitch + slide];
    const event = at(start, sing(speaker.voice, syllable, pitches, beats * beat, level));
    start += (beats + pause) * beat;
    return event;
  });
}

/**
 * The files of one speaker, who has a `voice`, a `home` step on the scale, favourite `syllables`, and an unhurried
 * `beat` in seconds. `lines` maps a file's number to the seconds that the game gives the line, and its words.
 */
export function speaks(name, speaker, lines) {
  return Object.entries(lines).map(([number, [seconds, text]]) =>
    voiceLine(`${name}_${number.padStart(3, "0")}`, seconds, setLine(text, seconds, speaker)),
  );
}
