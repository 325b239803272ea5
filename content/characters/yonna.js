// Yonna's skeleton, and the pictures of her wardrobe that the game puts into its slots.

import { pad } from "#kit";
import { picture, skeleton } from "#pack";
import { animationsOf } from "./people/animate.js";
import { yonna } from "./people/looks.js";
import { MOTIONS } from "./people/motions.js";
import { BONES, CRAFT_BOXES, WING_BOXES, WORN, boxOnBothSides, partsOf, slotsOf } from "./people/rig.js";
import { CROWNS } from "./people/wardrobe/crowns.js";
import { DRESSES, slip } from "./people/wardrobe/dresses.js";
import { FACE_PAINTS } from "./people/wardrobe/facePaints.js";
import { HAIRSTYLES } from "./people/wardrobe/hairstyles.js";
import { NECKLACES } from "./people/wardrobe/necklaces.js";
import { SHOES } from "./people/wardrobe/shoes.js";
import { WINGS } from "./people/wardrobe/wings.js";

const CLOTHES_FOLDER = "game/03_minigame/p001/clothes";

const SHOE_BOXES = boxOnBothSides("shoes", [-6, -146, 90, 156]);

/** Each rail of the wardrobe: its folder, its items, how they are worn, the files' stems, and its slots' boxes. */
const RAILS = [
  {
    folder: "clothes",
    items: DRESSES,
    wear: WORN.dress,
    stem: (number) => `cloth${pad(number)}`,
    boxes: {
      ...boxOnBothSides("arm", [10, -492, 92, 108]),
      body: [-54, -494, 108, 146],
      bodyq: [-44, -392, 88, 60],
      bodyqs: [-80, -492, 160, 92],
      skirt: [-208, -376, 416, 346],
      skirth: [-220, -472, 440, 452],
      skirtq: [-172, -384, 344, 278],
    },
  },
  {
    folder: "shoes",
    items: SHOES,
    wear: WORN.shoes,
    stem: (number, slot) => `${slot === "shoesr" ? "shoesr" : "shoesl"}${pad(number, 2)}`,
    boxes: { ...SHOE_BOXES, shoesls: SHOE_BOXES.shoesl },
  },
  {
    folder: "hat",
    items: CROWNS,
    wear: WORN.crown,
    stem: (number) => `hat${pad(number, 2)}`,
    boxes: { hath: [-202, -780, 404, 408], hatq: [-174, -792, 348, 180] },
  },
  {
    folder: "face",
    items: FACE_PAINTS,
    wear: WORN.paint,
    stem: (number) => `face${pad(number, 2)}`,
    boxes: { faceh: [-96, -622, 192, 116], faceq: [-108, -624, 216, 116] },
  },
  { folder: "wing", items: WINGS, wear: WORN.wing, stem: (number) => `wing${pad(number, 2)}`, boxes: WING_BOXES },
];

const NECKLACE_BOX = [-46, -492, 92, 72];

/** What a slot shows when the item that is worn has nothing for it. */
const BARE = WORN.dress(slip());

function railPictures({ folder, items, wear, stem, boxes }) {
  const worn = items.map((item) => wear(item()));
  return Object.entries(boxes).map(([slot, box]) => {
    const inSlot = (name, drawing) => picture(`${CLOTHES_FOLDER}/${folder}/${slot}/${name}.png`, drawing, { box });
    return [
      inSlot("clothes000", BARE[slot] ?? ""),
      worn.map((parts, i) => parts[slot] && inSlot(`${stem(i + 1, slot)}_${slot}`, parts[slot])),
    ];
  });
}

const necklacePictures = NECKLACES.map((necklace, i) =>
  picture(`${CLOTHES_FOLDER}/necklace/necklace${pad(i + 1, 2)}_necklace.png`, necklace(), { box: NECKLACE_BOX }),
);

function yonnaSlots() {
  const parts = partsOf(yonna());
  const boxes = { ...CRAFT_BOXES, necklace: NECKLACE_BOX };
  for (const rail of RAILS) {
    for (const [slot, box] of Object.entries(rail.boxes)) {
      parts[slot] = { [`yonna/${rail.folder}/${slot}/clothes000`]: parts[slot] ?? "" };
      boxes[slot] = box;
    }
  }
  return slotsOf(parts, boxes);
}

export default [
  skeleton("game/skeleton/p001/yonna", {
    bones: BONES,
    slots: yonnaSlots(),
    skins: Object.fromEntries(HAIRSTYLES.map((style, i) => [`yonna${pad(i + 1, 2)}`, WORN.hair(style())])),
    animations: animationsOf(MOTIONS),
  }),
  RAILS.map(railPictures),
  necklacePictures,
];
