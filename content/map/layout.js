// The main map: four pages of the valley, the ten islands over it, the heroine's place, and the witch.

import { banner, contactShadow, darken, flipY, pad, place, text, times } from "#kit";
import { actor, emitter, layer, layout, marker, picture, sprite } from "#pack";
import { PLACES } from "./places/index.js";
import { globe } from "./places/island.js";
import { FOLDER, HEIGHT, MARGIN, PAGES, PAGE_WIDTH, SITES } from "./plan.js";
import { puppet } from "./puppet.js";
import { SIGHTS, STONES, STONE_KINDS } from "./scenery.js";
import { valley } from "./valley/index.js";
import { witchStage } from "./witch.js";
import { inBothLanguages } from "./words.js";

/** Round the middle of an island's lawn, y up. */
const HIT_AREA = { left: -145, bottom: -100, size: [290, 312] };
const ISLAND_SCALE = 0.9;
const CAPTION_DROP = 64;

/** A page's picture runs on under the next one, so that no seam can open between them. */
const OVERLAP = 4;

const AIR = ["blossomDrift", "glimmer", "blossomDrift", "glimmer"];

const captionPath = (name) => `${FOLDER}/name/${name}.png`;

function caption({ name, tone, words }) {
  const ribbon = (said) => [
    place(0, -4, banner(200, tone, 54), { scale: 0.76 }),
    text(0, -4, said, { size: /^[ -~]+$/.test(said) ? 22 : 26, fill: "#fff", outline: [darken(tone[1], 0.3), 2.5] }),
  ];
  return inBothLanguages(captionPath(name), words, ribbon, { size: [236, 76] });
}

/** What the heroine shows in her bubble. The clear edge makes it easier to hit. */
const suggestion = ({ name, emblem }) => picture(`${FOLDER}/icon/${name}.png`, emblem, { fit: 176, pad: 27 });

const LOOPING = { animation: "aniIdle", loop: true };

const stonePath = (kind) => `${FOLDER}/stone/${kind}.png`;

function island({ name, sky, parts }, left) {
  const [x, y] = [SITES[name][0] - left, flipY(SITES[name][1])];
  const figure = puppet(name, { globe: globe(sky), ...parts }, { scale: ISLAND_SCALE });
  return [
    actor(name, figure, { at: [x, y], ...LOOPING }),
    layer(`${name}_click`, { at: [x + HIT_AREA.left, y + HIT_AREA.bottom], size: HIT_AREA.size }),
    sprite(`${name}_name`, captionPath(name), { at: [x, y - CAPTION_DROP] }),
  ];
}

const islandShadows = Object.values(SITES).map(([x, y]) => contactShadow(x, y + 132, 220, y > HEIGHT / 2 ? 0.45 : 0.2));

function page(index) {
  const [number, left] = [index + 1, index * PAGE_WIDTH];
  const [before, beyond] = [index === 0 ? MARGIN : 0, number === PAGES ? MARGIN : OVERLAP];
  const box = [left - before, 0, before + PAGE_WIDTH + beyond, HEIGHT];
  const isHere = ([x]) => Math.floor(x / PAGE_WIDTH) === index;
  const onPage = ([x, y]) => [x - left, flipY(y)];
  const stone = ([x, y, kind, scale]) => sprite(`stone_${x}`, stonePath(kind), { at: onPage([x, y]), scale });
  const sight = ({ name, figure, at }) => isHere(at) && actor(name, figure, { at: onPage(at), ...LOOPING });
  return layer(`m${pad(number)}`, { at: [left, 0], size: [PAGE_WIDTH, HEIGHT] }, [
    sprite(
      `bg${pad(number)}`,
      picture(`${FOLDER}/bg${pad(number)}.jpg`, [valley(left, left + PAGE_WIDTH), islandShadows], { box }),
      {
        at: [-before, 0],
        anchor: [0, 0],
      },
    ),
    SIGHTS.map(sight),
    layer(`stone_layer_${number}`, STONES.filter(isHere).map(stone)),
    PLACES.filter(({ name }) => isHere(SITES[name])).map((site) => island(site, left)),
    emitter(`page_particle_${number}`, `particles/${AIR[index]}.plist`, { at: [PAGE_WIDTH / 2, 430] }),
  ]);
}

export default [
  layout("game/json/p012_main.json", [
    times(PAGES, page),
    // She is seen from the skirt up, and is off the screen 550 lower.
    marker("yonna", { at: [280, -200], scale: 0.68 }),
    witchStage(),
  ]),
  PLACES.map(caption),
  PLACES.map(suggestion),
  Object.entries(STONE_KINDS).map(([kind, drawing]) => picture(stonePath(kind), drawing)),
];
