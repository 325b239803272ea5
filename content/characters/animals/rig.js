// The bones and slots that all animals share.

import { heart } from "../people/ornaments.js";
import { WHITE, at, each, flat, layers, line, mirror, oval, ovalPath, shade, shape } from "../people/pen.js";
import { MOUTH, eyes } from "./face.js";
import { PUFF, dyed, growths } from "./spell.js";

const shoulderOf = ({ plump }) => [plump ? 46 : 31, -55];
const pairOf = (name, parent, [x, y]) => ({
  [`${name}r`]: { parent, at: [x, y] },
  [`${name}l`]: { parent, at: [-x, y] },
});

export const bonesOf = ({ draw, palette }) => ({
  figure: { at: [0, 0] },
  body: { parent: "figure", at: [0, -8] },
  tail: { parent: "body", at: [32, -20] },
  head: { parent: "body", at: [0, -70] },
  face: { parent: "head", at: [0, -105] },
  zui: { parent: "face", at: MOUTH },
  horns: { parent: "head", at: [0, -150] },
  mane: { parent: "head", at: [0, -112] },
  ...pairOf("ear", "head", [36, -148]),
  ...pairOf("arm", "body", shoulderOf(draw(palette))),
  ...pairOf("foot", "figure", [26, -6]),
  ...pairOf("bat", "body", [30, -50]),
  puff: { at: [0, -100] },
  wan: { at: [0, -14] },
});

/** The slots from back to front, each with its bone. */
const LAYERS = {
  batl: "batl",
  batr: "batr",
  tail: "tail",
  body: "body",
  footl: "footl",
  footr: "footr",
  mane: "mane",
  arml: "arml",
  armr: "armr",
  earl: "earl",
  earr: "earr",
  head: "head",
  horns: "horns",
  hat: "head",
  eyes: "face",
  mouth: "face",
  scowl: "face",
  nose: "face",
};

/** The parts that the spell dyes. A dyed twin lies just in front of each. */
function coatOf(look) {
  const arm = at(...shoulderOf(look), look.arm);
  const parts = {
    tail: look.tail,
    body: look.body,
    footl: mirror(look.foot),
    footr: look.foot,
    arml: mirror(arm),
    armr: arm,
    earl: look.ear && mirror(look.leftEar ?? look.ear),
    earr: look.ear,
    head: layers(look.crest, look.head),
  };
  return Object.fromEntries(Object.entries(parts).filter(([, drawing]) => drawing));
}

function ownParts({ draw, palette, iris }) {
  const look = draw(palette);
  return { ...coatOf(look), hat: look.hat, eyes: eyes(iris), mouth: look.mouth, nose: look.nose };
}

const twinOf = (slot) => `${slot}Dyed`;

/** The four layers of the spell, each as drawings by slot. The last is the first to go. */
export function spellOf({ draw, spell }) {
  const { batWing, horns, mane, scowl } = growths(spell);
  const twins = Object.entries(coatOf(draw(dyed(spell)))).map(([slot, drawing]) => [twinOf(slot), drawing]);
  return [Object.fromEntries(twins), { mane, scowl }, { horns }, { batl: mirror(batWing), batr: batWing }];
}

/** The animal's slots. Those of the spell are empty unless `spellSlot` says more about them. */
export function slotsOf(species, spellSlot = () => ({})) {
  const own = ownParts(species);
  const spell = Object.assign({}, ...spellOf(species));
  const slot = (name, bone) => {
    if (spell[name]) return [[name, { bone, ...spellSlot(spell[name]) }]];
    return own[name] ? [[name, { bone, art: own[name] }]] : [];
  };
  const slots = Object.entries(LAYERS).flatMap(([name, bone]) => [...slot(name, bone), ...slot(twinOf(name), bone)]);
  return { ...Object.fromEntries(slots), puff: { art: PUFF, alpha: 0 } };
}

/** The animal as one drawing, free of the spell. */
export function sitting(species) {
  const own = ownParts(species);
  const parts = { ...own, eyes: own.eyes.open, mouth: own.mouth.smile };
  return layers(...Object.keys(LAYERS).map((name) => parts[name]));
}

/** The slots of a bowl: its inside and its front. */
export const bowlSlots = (colour) => ({
  wan1: { bone: "wan", art: oval(0, -14, 37, 9, colour) + flat(ovalPath(0, -13, 32, 6.5), shade(colour, 0.8)) },
  wan1_1: {
    bone: "wan",
    art: layers(
      shape("M-37-14Q-34-5 0-5Q34-5 37-14L44 8Q42 18 0 18Q-42 18-44 8Z", colour),
      line("M-36-13Q-32-5 0-5Q32-5 36-13", WHITE, 2.6, 0.85),
      at(0, 6, heart(9, WHITE)),
      each([-24, 24], (x) => flat(ovalPath(x, 5, 3), WHITE, 0.85)),
    ),
  },
});
