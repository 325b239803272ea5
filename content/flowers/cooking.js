// The third scene: the flowers are cooked with sugar and dew.
import { actor, backdrop, emitter, layer, layout, marker, SCREEN, sprite } from "#pack";
import { blossom, heart, IVORY, MINT, place, prop, SKY, sparkle, spot, star, times } from "#kit";
import { FIRE, fireplace, mixture, pot, potFront, stirringMark, sugarHeap } from "../kitchen/pot.js";
import { jar, POURING_SPOT, sugarBowl, wand, WAND_BOX } from "../kitchen/vessels.js";
import { art, bloom, BLOOMS, FOLDER, petal, petalLayer, POT_TONE } from "./common.js";
import { wisteriaTerrace } from "./terrace.js";

const POT = [620, 430];
const TOOL_HOME = [1050, 440];
/** The game has the jar pour this far above its marker. */
const JAR_LIFT = 30;
const PASS_SECONDS = 2;

const floatingPetal = (kind, index) => place(0, 0, place(0, 17, petal(kind, 34)), { rotate: 60 + index * 100 });
const BREWS = [
  { tone: ["#dcf7ff", "#7fd3f7"], bits: times(4, (index) => bloom(BLOOMS[index % 3], 0, 0, 26)) },
  { tone: ["#d8ccff", "#9a80f5"], bits: [...BLOOMS.map(floatingPetal), blossom(0, 0, 16, IVORY)] },
  { tone: ["#f0b8ff", "#c85ce8"], bits: [blossom(0, 0, 16, IVORY), sparkle(0, 0, 13)] },
  { tone: ["#ffb3d9", "#f0509f"], bits: [heart(0, 0, 14, IVORY), star(0, 0, 14)] },
];

const atPot = (name, file, drawing, options) =>
  sprite(name, art(file, place(...POT, drawing)), { pivot: POT, ...options });
const vessel = (name, body) =>
  actor(name, body, spot(TOOL_HOME), [layer(`${name}Rect`, { at: [-115, -100], size: [230, 230] })]);

// The game parks what "potstep" holds; the stones behind the pot wait hidden until they fall.
const stones = fireplace(FOLDER, ...POT, { hidden: true });

export default layout("game/json/p008_hitflower003.json", [
  sprite("bg001", backdrop(`${FOLDER}/bg003.jpg`, wisteriaTerrace([TOOL_HOME[0], TOOL_HOME[1] + 90]))),
  stones.behind,
  atPot("potCover", "pot", pot(POT_TONE)),
  atPot("flower", "petals", times(3, (level) => petalLayer(level)).reverse()),
  atPot("flowerSpecial ", "sugarheap", sugarHeap(), { hidden: true }),
  actor("pot", mixture(`${FOLDER}/mix/mix`, BREWS, PASS_SECONDS), spot(POT)),
  atPot("potFront", "potfront", potFront(POT_TONE)),
  emitter("fireParticle", "particles/fire.plist", { ...spot(POT, [FIRE[0], FIRE[1] + 14]), scale: [1.45, 1.6] }),
  layer("potstep", { size: [SCREEN.width, SCREEN.height] }, stones.inFront),
  sprite("hintTip", art("stirtips", stirringMark()), spot(POT)),
  marker("sugarAnimationPos", spot(POT, POURING_SPOT)),
  marker("jarAnimationPos", spot(POT, [POURING_SPOT[0], POURING_SPOT[1] + JAR_LIFT])),
  vessel("sugar", sugarBowl(`${FOLDER}/sugar/sugar`, MINT)),
  vessel("jar", jar(`${FOLDER}/dew/dew`, SKY, prop("droplet", 0, 0, 54))),
  sprite("wand", art("wand", wand(), { box: WAND_BOX }), spot(TOOL_HOME, [0, -56]), [
    emitter("wandGlow", "particles/wandGlow.plist", { at: [80, 210] }),
  ]),
]);
