// The skeletons of Mirel, the princesses, the princes and the witch.

import { picture, skeleton } from "#pack";
import { animationsOf } from "./people/animate.js";
import { amara, kai, leo, lin, mirel, odessa, witch } from "./people/looks.js";
import { MOTIONS, PRINCE_MOTIONS, WITCH_MOTIONS } from "./people/motions.js";
import { BONES, CRAFT_BOXES, WING_BOXES, WORN, partsOf, slotsOf } from "./people/rig.js";

const PRINCESSES = { a: amara(), b: odessa(), c: lin() };
const LADY_BOXES = { ...CRAFT_BOXES, ...WING_BOXES };

const person = (path, look, motions, boxes) =>
  skeleton(path, { bones: BONES, slots: slotsOf(partsOf(look), boxes), animations: animationsOf(motions) });

/** Several people in one skeleton, a skin each. The first is also its default, which the others must cover whole. */
function troupe(path, looks, motions, boxes = {}) {
  const skins = Object.entries(looks).map(([name, look]) => [name, partsOf({ ...look, wing: undefined })]);
  const [[, first]] = skins;
  const ownSlots = skins.flatMap(([, parts]) => Object.keys(parts).filter((slot) => parts[slot] && !boxes[slot]));
  const skinOf = (parts) => Object.fromEntries(ownSlots.map((slot) => [slot, parts[slot] ?? ""]));
  return skeleton(path, {
    bones: BONES,
    slots: slotsOf(first, boxes),
    skins: Object.fromEntries(skins.map(([name, parts]) => [name, skinOf(parts)])),
    animations: animationsOf(motions),
  });
}

const wingPictures = Object.entries(PRINCESSES).map(([letter, { wing }]) =>
  Object.entries(WORN.wing(wing)).map(([slot, drawing]) =>
    picture(`game/skeleton/p001/fguest_${letter}/${slot}.png`, drawing, { box: WING_BOXES[slot] }),
  ),
);

export default [
  person("game/skeleton/mirel/mirel", mirel(), MOTIONS, LADY_BOXES),
  person("game/skeleton/witch/witch", witch(), WITCH_MOTIONS),
  troupe(
    "game/skeleton/p001/fguest",
    { fguesta: PRINCESSES.a, fguestb: PRINCESSES.b, fguestc: PRINCESSES.c },
    MOTIONS,
    LADY_BOXES,
  ),
  troupe("game/skeleton/mguest/mguest", { mguesta: leo(), mguestb: kai() }, PRINCE_MOTIONS),
  wingPictures,
];
