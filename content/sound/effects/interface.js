// Buttons, menus, dialogs and things that are picked up.
import { effect } from "../studio/record.js";
import { at, glissando, noise, play, repeat, tone } from "../studio/score.js";
import { boing, pop, slideWhistle, thud, tick, twinkle, whoosh } from "./foley.js";

export default [
  // A button is pressed.
  effect("button", [pop("G4 G5"), play("marimba", "G5")], { longest: 0.35, softer: 2 }),
  // A dialog closes.
  effect("close", [pop("E5 G4", 0.4), play("marimba", "G5 C5")], { longest: 0.45, softer: 2 }),
  // A dialog opens.
  effect("popup", [tone("C4 C5 G5", 0.16), at(0.06, play("celesta", "E5 G5 C6", { step: 0.05 }))], { longest: 0.7 }),
  // The shutter, and a glint.
  effect(
    "camera",
    [
      tick(3200, 0.9),
      noise([1500, 2600], 0.07),
      at(0.1, tick(2100, 0.9), thud("C4 G3", 0.3)),
      at(0.2, play("celesta", "G6", { level: 0.2 })),
    ],
    { longest: 0.6 },
  ),
  // Something bounces.
  effect("Common_001", boing("C4 G4 C5", 0.3), { softer: 4 }),
  // A menu or the star bar slides in.
  effect("Common_003", [whoosh([500, 1800], 0.45, 0.35), at(0.1, glissando("harp", "G4", "G5", 0.25, 0.3))], {
    longest: 0.8,
    softer: 4,
  }),
  // A tool slides in or out.
  effect("Common_005", whoosh([450, 2200, 900], 0.38), { softer: 5 }),
  // Something is picked up.
  effect("Common_010", [pop("C5 A5", 0.5), play("kalimba", "A5")], { longest: 0.4, softer: 2 }),
  // A menu item is chosen.
  effect("Common_013", play("kalimba", "E5 A5", { step: 0.06 }), { longest: 0.45, softer: 2 }),
  // The album is opened.
  effect("Common_014", [whoosh([1200, 3000], 0.2, 0.25), play("musicBox", "C5 G5 E6 D6 G6")]),
  // A soft refusal.
  effect("Common_017", play("marimba", "E4 E4", { step: 0.13 }), { longest: 0.5, softer: 2 }),
  // An item has lost its lock.
  effect("Common_019", [play("celesta", "G5 C6 E6+G6"), at(0.2, twinkle("glockenspiel", 3, 0.25, 0.2))]),
  // A small notice.
  effect("Common_020", play("vibraphone", "E5 C5", { step: 0.16 }), { longest: 0.8 }),
  // A lock springs open.
  effect("Common_022", [tick(2400, 0.7), at(0.08, tick(1500, 0.8), boing("G4 D5", 0.22, 0.4))]),
  // A sticker is thrown away.
  effect("Common_02", [whoosh([2400, 500], 0.4, 0.3), slideWhistle("A5 E5 G4", 0.4)], { softer: 3 }),
  // A sticker is put on.
  effect("Common_039", [pop("A4 E5"), at(0.05, play("celesta", "E6 A6", { level: 0.4 }))], { longest: 0.6, softer: 2 }),
  // A soft wooden knock.
  effect("Common_047", play("woodblock", "G4 C5", { step: 0.1 }), { longest: 0.4, softer: 2 }),
  // A thought bubble comes up.
  effect(
    "P004_012",
    repeat(3, 0.11, (i) => pop(["C4 G4", "E4 C5", "G4 G5"][i])),
    { softer: 3 },
  ),
];
