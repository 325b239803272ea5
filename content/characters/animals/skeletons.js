// The skeletons of the six small animals and of the six in the match-three game.

import { times } from "#kit";
import { skeleton } from "#pack";
import { animationsOf } from "./animate.js";
import { CROSS, EAT, EAT_THE_CURE, HAPPY, HUNGRY, IDLE, TICKLED, WALK, WHOLE_SPELL, shed, sulky } from "./motions.js";
import { bonesOf, bowlSlots, slotsOf, spellOf } from "./rig.js";
import { SPECIES } from "./species.js";

/** They are shown at up to twice their size. */
const RESOLUTION = 1.6;

const SMALL_ANIMALS = ["cat", "mouse", "owl", "rabbit01", "rabbit02", "squirrel"];
const BOWLS = {
  chicken: "#ff7f8f",
  fatcat: "#4fcfae",
  cat: "#ffb52e",
  fatrabbit: "#a47cf5",
  littleblue: "#ff8fc4",
  sheep: "#58b6f2",
};

/** Its animations say whether it is under the spell. */
function smallAnimal(name) {
  const species = SPECIES[`c_${name}`];
  const spell = spellOf(species);
  const bewitched = {
    aniIdle01: sulky(IDLE),
    aniHappy01: sulky(HUNGRY),
    aniClick01: sulky(CROSS),
    aniEat01: EAT_THE_CURE,
  };
  const cured = { aniIdle02: IDLE, aniHappy02: HAPPY, aniClick02: TICKLED, aniEat02: EAT };
  return skeleton(`game/skeleton/common/${name}/${name}`, {
    resolution: RESOLUTION,
    bones: bonesOf(species),
    slots: slotsOf(species, (art) => ({ art, alpha: 0 })),
    animations: { ...animationsOf(bewitched, spell, WHOLE_SPELL), ...animationsOf(cured, spell, 0) },
  });
}

/** Its skin says how much of the spell is left; "all" has every layer, for the animations that shed one. */
function hungryAnimal([name, bowlColour]) {
  const species = SPECIES[name];
  const spell = spellOf(species);
  const form = (number) => Object.assign({}, ...spell.slice(0, WHOLE_SPELL - number));
  const motions = {
    aniIdle: IDLE,
    aniWalk: WALK,
    aniEat: EAT,
    aniHungry: HUNGRY,
    aniAngry: CROSS,
    aniHappy: HAPPY,
    aniClick: TICKLED,
    ...Object.fromEntries(times(WHOLE_SPELL, (i) => [`aniMonster${i + 1}`, shed(i + 1)])),
  };
  return skeleton(`game/skeleton/p004/animal/${name}/${name}`, {
    resolution: RESOLUTION,
    bones: bonesOf(species),
    slots: { ...slotsOf(species), ...bowlSlots(bowlColour) },
    skins: { ...times(WHOLE_SPELL + 1, form), all: form(0) },
    animations: animationsOf(motions, spell, WHOLE_SPELL),
  });
}

export default [SMALL_ANIMALS.map(smallAnimal), Object.entries(BOWLS).map(hungryAnimal)];
