// The bones and slots that every person shares, and how a look's drawings are dealt out to them.

import { contactShadow } from "#kit";
import { ELBOW, GRIP, HIP, NECK_Y, SHOULDER, WAIST_Y, forearm, leg, onFoot, onForearm, torso } from "./body.js";
import { upperArm } from "./body.js";
import { MOUTH_Y, eyes, head, mouths, nose } from "./face.js";
import { bow, daisy, leafy, pearl, sparkle, star } from "./ornaments.js";
import { GOLD, PINK, WHITE, at, cord, each, glow, layers, mirror, shape, strung } from "./pen.js";

const WING_ROOT = [6, -430];

const mirrorPoint = ([x, y]) => [-x, y];
const mirrorBox = ([x, y, width, height]) => [-x - width, y, width, height];

/** Names end in "r" on the right of the screen and in "l" on the left. */
const boneOnBothSides = (name, parent, point, parentIsSided = false) => ({
  [`${name}r`]: { parent: parentIsSided ? `${parent}r` : parent, at: point },
  [`${name}l`]: { parent: parentIsSided ? `${parent}l` : parent, at: mirrorPoint(point) },
});

export const BONES = {
  figure: { at: [0, WAIST_Y] },
  ...boneOnBothSides("leg", "figure", HIP),
  hips: { parent: "figure" },
  skirt: { parent: "hips" },
  chest: { parent: "hips" },
  ...boneOnBothSides("wing", "chest", WING_ROOT),
  ...boneOnBothSides("arm", "chest", SHOULDER),
  ...boneOnBothSides("forearm", "arm", ELBOW, true),
  ...boneOnBothSides("hand", "forearm", GRIP, true),
  wand: { parent: "forearmr", at: GRIP },
  head: { parent: "chest", at: [0, NECK_Y] },
  hair: { parent: "head", at: [0, -620] },
  face: { parent: "head" },
  zui: { parent: "face", at: [0, MOUTH_Y] },
};

/** Each slot and its bone, back to front. */
const SLOT_BONES = {
  stylel: "wingl",
  styler: "wingr",
  wingl: "wingl",
  wingr: "wingr",
  skirth: "chest",
  hath: "head",
  hairh: "hair",
  legl: "legl",
  legr: "legr",
  shoesl: "legl",
  shoesls: "legl",
  shoesr: "legr",
  torso: "chest",
  skirt: "skirt",
  skirtq: "skirt",
  upperarml: "arml",
  upperarmr: "armr",
  body: "chest",
  bodyq: "chest",
  arml: "arml",
  armr: "armr",
  bodyqs: "chest",
  necklace: "chest",
  head: "head",
  faceh: "face",
  nose: "face",
  eyes: "face",
  mouth: "face",
  faceq: "face",
  hairq: "head",
  hatq: "head",
  bag: "handr",
  bag2: "handl",
  wand: "wand",
  forearml: "forearml",
  forearmr: "forearmr",
};

/** What only some animations bring out. */
const HIDDEN_AT_REST = ["bag", "bag2", "wand"];

export const boxOnBothSides = (name, box) => ({ [`${name}r`]: box, [`${name}l`]: mirrorBox(box) });
const onBothSides = (name, drawing) => (drawing ? { [`${name}r`]: drawing, [`${name}l`]: mirror(drawing) } : {});

export const WING_BOXES = boxOnBothSides("wing", [-6, -702, 324, 504]);

/** The player's wings are 496 x 746 with the root 42 from the edge; the bag is 670 x 720 with its handle on top. */
const CRAFTED_WING_SCALE = 0.9;
const craftedWingBox = [-42, -373, 496, 746].map(
  (length, i) => Math.round(CRAFTED_WING_SCALE * length) + (WING_ROOT[i] ?? 0),
);
const bagBox = [Math.round(GRIP[0]) - 94, Math.round(GRIP[1]) - 30, 188, 202];
export const CRAFT_BOXES = { ...boxOnBothSides("style", craftedWingBox), bag: bagBox, bag2: mirrorBox(bagBox) };

/** The bag that is carried until the player has made one. */
const petalPurse = at(
  ...GRIP,
  layers(
    strung(13, [-36, 62], [36, 62], -62, () => pearl(5.5)),
    shape("M-44 58H44C76 100 56 136 0 136C-56 136-76 100-44 58Z", PINK),
    each([-42, 42, 0], (turn) => at(-0.4 * turn, 58, shape("M0 0C-34 6-26 44 0 58C26 44 34 6 0 0Z", "#ffd3e8"), turn)),
    cord("M-44 58H44", GOLD, 7),
    at(0, 66, leafy(17, daisy(18))),
  ),
);

const wand = onForearm(
  cord("M0 72V190", WHITE, 5) +
    at(
      0,
      206,
      glow(0, 0, 50, 50, "#fff8c9") +
        at(0, 30, bow(15, PINK)) +
        star(28) +
        at(34, -22, sparkle(10)) +
        at(-32, 14, sparkle(7)),
      180,
    ),
);

/** For each kind of thing that is worn, the drawing that it puts in each slot. */
export const WORN = {
  hair: ({ back, front }) => ({ hairh: back, hairq: front }),
  necklace: (drawing) => ({ necklace: drawing }),
  crown: ({ back, front }) => ({ hath: back, hatq: front }),
  paint: ({ under, over }) => ({ faceh: under, faceq: over }),
  wing: (drawing) => onBothSides("wing", at(...WING_ROOT, drawing)),
  shoes: ({ shoe, charm }) => ({ ...onBothSides("shoes", onFoot(shoe)), shoesls: charm && mirror(onFoot(charm)) }),
  dress: (dress) => ({
    ...onBothSides("arm", dress.sleeve),
    body: dress.bodice,
    bodyq: dress.belt,
    bodyqs: dress.collar,
    skirt: dress.skirt,
    skirth: dress.train,
    skirtq: dress.overskirt,
  }),
};

/** A look's drawings by slot. */
export function partsOf(look) {
  const { face, dress = {} } = look;
  const worn = Object.keys(WORN).map((kind) => look[kind] && WORN[kind](look[kind]));
  return {
    ...onBothSides("leg", layers(leg(face.skin), dress.trousers)),
    ...onBothSides("upperarm", upperArm(face.skin)),
    ...onBothSides("forearm", layers(forearm(face.skin), dress.cuff)),
    torso: torso(face.skin),
    head: head(face),
    nose: look.nose ?? nose(face),
    eyes: eyes(face),
    mouth: mouths(face),
    bag: petalPurse,
    bag2: mirror(petalPurse),
    wand: look.wand ?? wand,
    ...Object.assign({}, ...worn),
  };
}

/** The skeleton's slots. One with a box keeps that size, so that the game can put other pictures in it. */
export function slotsOf(parts, boxes = {}) {
  const slot = (name, bone) => ({
    bone,
    art: parts[name],
    box: boxes[name],
    alpha: HIDDEN_AT_REST.includes(name) ? 0 : 1,
  });
  return {
    shadow: { bone: "root", art: contactShadow(0, -4, 270, 0.5) },
    ...Object.fromEntries(Object.entries(SLOT_BONES).map(([name, bone]) => [name, slot(name, bone)])),
  };
}

/** Some parts as one drawing, standing at rest. */
export function standing(parts) {
  const shown = Object.keys(SLOT_BONES).filter((name) => parts[name] && !HIDDEN_AT_REST.includes(name));
  return each(shown, (name) => (typeof parts[name] === "string" ? parts[name] : Object.values(parts[name])[0]));
}
