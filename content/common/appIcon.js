import { clipped, glow, linear, place, rainbow, slab, SKIES, sparkle } from "#kit";
import { picture } from "#pack";
import { yonna } from "../characters/people/looks.js";
import { partsOf, standing } from "../characters/people/rig.js";
import { CROWNS } from "../characters/people/wardrobe/crowns.js";

const SIZE = 120;
const face = (fill, style) => slab(0, 0, SIZE - 6, SIZE - 6, 28, fill, style);
const portrait = place(0, 238, standing(partsOf({ ...yonna(), crown: CROWNS[0]() })), { scale: 0.385 });

/** Yonna's face before a rainbow. */
const appIcon = [
  clipped(face(), [
    face(linear(SKIES.day)),
    rainbow(0, 50, 84),
    glow(0, 0, 60),
    portrait,
    sparkle(-42, -38, 9),
    sparkle(44, -30, 7),
  ]),
  face("none", { stroke: "#fff", strokeWidth: 5 }),
];

export default picture("appIcon.png", appIcon, { size: SIZE });
