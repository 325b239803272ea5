// The main map: four pages of the valley, the ten islands over it, the heroine's place, and the witch.

import { banner, darken, flipY, pad, place, text, times } from "#kit";
import { actor, emitter, layer, layout, marker, picture, skeleton, sprite } from "#pack";
import { PLACES } from "./places/index.js";
import { FOLDER, HEIGHT, MARGIN, PAGES, PAGE_WIDTH, SITES } from "./plan.js";
import { valley } from "./valley.js";
import { witchStage } from "./witch.js";
import { inBothLanguages } from "./words.js";

/** Round the middle of an island's lawn, y up. */
const HIT_AREA = { left: -145, bottom: -95, size: [290, 300] };
const CAPTION_DROP = 66;

/** A page's picture runs on under the next one, so that no seam can open between them. */
const OVERLAP = 4;

const AIR = ["blossomDrift", "glimmer", "blossomDrift", "glimmer"];

const captionPath = (name) => `${FOLDER}/name/${name}.png`;

function caption({ name, tone, words }) {
  const ribbon = (said) => [
    place(0, -4, banner(200, tone, 54), { scale: 0.8 }),
    text(0, -4, said, { size: /^[ -~]+$/.test(said) ? 24 : 28, fill: "#fff", outline: [darken(tone[1], 0.3), 2.5] }),
  ];
  return inBothLanguages(captionPath(name), words, ribbon, { size: [236, 76] });
}

/** What the heroine shows in her bubble. The clear edge makes it easier to hit. */
const suggestion = ({ name, emblem }) => picture(`${FOLDER}/icon/${name}.png`, emblem, { fit: 170, pad: 20 });

function island({ name, bones, slots, motion }, left) {
  const [x, y] = [SITES[name][0] - left, flipY(SITES[name][1])];
  const figure = skeleton(`game/skeleton/map/${name}`, { bones, slots, animations: { aniIdle: motion } });
  return [
    actor(name, figure, { at: [x, y], animation: "aniIdle", loop: true }),
    layer(`${name}_click`, { at: [x + HIT_AREA.left, y + HIT_AREA.bottom], size: HIT_AREA.size }),
    sprite(`${name}_name`, captionPath(name), { at: [x, y - CAPTION_DROP] }),
  ];
}

function page(index) {
  const [number, left] = [index + 1, index * PAGE_WIDTH];
  const [before, beyond] = [index === 0 ? MARGIN : 0, number === PAGES ? MARGIN : OVERLAP];
  const box = [left - before, 0, before + PAGE_WIDTH + beyond, HEIGHT];
  const isHere = ({ name }) => Math.floor(SITES[name][0] / PAGE_WIDTH) === index;
  return layer(`m${pad(number)}`, { at: [left, 0], size: [PAGE_WIDTH, HEIGHT] }, [
    sprite(`bg${pad(number)}`, picture(`${FOLDER}/bg${pad(number)}.jpg`, valley(), { box }), {
      at: [-before, 0],
      anchor: [0, 0],
    }),
    layer(`stone_layer_${number}`),
    PLACES.filter(isHere).map((site) => island(site, left)),
    emitter(`page_particle_${number}`, `particles/${AIR[index]}.plist`, { at: [PAGE_WIDTH / 2, 430] }),
  ]);
}

export default [
  layout("game/json/p012_main.json", [
    times(PAGES, page),
    // She is seen from the knees up, and is off the screen 550 lower.
    marker("yonna", { at: [285, -190], scale: 0.72 }),
    witchStage(),
  ]),
  PLACES.map(caption),
  PLACES.map(suggestion),
];
