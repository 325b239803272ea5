// The wardrobe's menu icons and tabs, and the guests' portraits and name plates, all from the drawings that are worn.

import { INK, outlined, pad, text } from "#kit";
import { picture } from "#pack";
import { amara, kai, leo, lin, mirel, odessa, yonna } from "./people/looks.js";
import { sparkle } from "./people/ornaments.js";
import { GOLD, WHITE, at, both, clip, flat, layers, line, ovalPath, shade, shape, tint } from "./people/pen.js";
import { WORN, partsOf, standing } from "./people/rig.js";
import { CROWNS } from "./people/wardrobe/crowns.js";
import { DRESSES } from "./people/wardrobe/dresses.js";
import { FACE_PAINTS } from "./people/wardrobe/facePaints.js";
import { HAIRSTYLES } from "./people/wardrobe/hairstyles.js";
import { NECKLACES } from "./people/wardrobe/necklaces.js";
import { SHOES } from "./people/wardrobe/shoes.js";
import { WINGS } from "./people/wardrobe/wings.js";

const WARDROBE_UI = "game/03_minigame/p001/ui";
const ITEM_SIZE = 100;
const TAB_SIZE = 72;

const { head, nose, eyes, mouth } = partsOf(yonna());
const face = { head, nose, eyes, mouth };

/** Pale things would be lost on a white cell, so pale rails get a tinted ground or a shadow. */
const bust = shape("M-14-496H14Q14-478 42-472Q46-430 0-416Q-46-430-42-472Q-14-478-14-496Z", "#d9c4fb");
const shadowed = (drawing, reach) => outlined(drawing, "#c9a8ff", reach);

/** For each category: its items, an item's icon, and the number of the item whose icon is the tab. */
const CATEGORIES = {
  hair: { items: HAIRSTYLES, tab: 2, icon: (hair) => standing({ ...face, ...WORN.hair(hair) }) },
  acc: { items: NECKLACES, tab: 2, icon: (necklace) => bust + necklace },
  crown: { items: CROWNS, tab: 1, icon: (crown) => shadowed(standing(WORN.crown(crown)), 1.5) },
  dress: { items: DRESSES, tab: 1, icon: (dress) => shadowed(standing(WORN.dress(dress)), 3) },
  face: { items: FACE_PAINTS, tab: 3, icon: (paint) => standing({ ...face, ...WORN.paint(paint) }) },
  shoes: { items: SHOES, tab: 1, icon: ({ shoe }) => shadowed(both(at(24, 0, shoe, -8)), 0.8) },
  wings: { items: WINGS, tab: 6, icon: (wing) => shadowed(both(at(0, 0, wing, -12)), 5) },
};

const wardrobeIcons = Object.entries(CATEGORIES).map(([category, { items, tab, icon }]) => {
  const drawings = items.map((item) => icon(item()));
  return [
    picture(`${WARDROBE_UI}/${category}.png`, drawings[tab - 1], { fit: TAB_SIZE }),
    drawings.map((drawing, i) =>
      picture(`${WARDROBE_UI}/icon/${category}/${pad(i + 1)}.png`, drawing, { fit: ITEM_SIZE }),
    ),
  ];
});

/** The guests, in the order of the menus; the first four also come to the shows. */
const GUESTS = [
  { file: "fguesta", look: amara(), colour: "#ffb45c", english: "Amara", chinese: "阿玛拉" },
  { file: "fguestb", look: odessa(), colour: "#b596fa", english: "Odessa", chinese: "欧黛莎" },
  { file: "fguestc", look: lin(), colour: "#6cc4f8", english: "Lin", chinese: "琳琳" },
  { file: "Mirel", look: mirel(), colour: "#5fd6ab", english: "Mirel", chinese: "米蕾" },
  { file: "mguesta", look: leo(), colour: "#7fa3f5", english: "Leo", chinese: "里奥" },
  { file: "mguestb", look: kai(), colour: "#9fd66b", english: "Kai", chinese: "凯伊" },
];
const SHOW_GUESTS = 4;
const YONNA = { file: "yonna", look: yonna(), colour: "#ff8fc4", english: "Yonna", chinese: "尤娜" };

/** Head and shoulders in a round frame of radius 50. */
function portrait({ look, colour }) {
  const disc = ovalPath(0, 0, 47);
  const figure = at(0, 172, standing(partsOf({ ...look, wing: undefined })), 0, 0.29);
  return shape(disc, [tint(colour, 0.8), tint(colour, 0.4)]) + clip(disc, figure) + line(disc, colour, 4);
}

function namePlate(person, name) {
  const { colour } = person;
  const ribbon = "M-90-28H128L114 0L128 28H-90Z";
  return layers(
    at(0, 4, flat(ribbon, INK, 0.2)),
    shape(ribbon, colour, { edge: WHITE, width: 4 }),
    text(30, 0, name, { size: 36, fill: WHITE, outline: [shade(colour, 0.8), 3] }),
    at(112, -26, sparkle(10, GOLD)),
    at(-90, 0, line(ovalPath(0, 0, 48), WHITE, 10) + portrait(person), 0, 0.78),
  );
}

const namePlates = [YONNA, ...GUESTS].map((person) => {
  const plate = (prefix, name) =>
    picture(`${prefix}game/01_common/ui/${person.file}.png`, namePlate(person, name), { size: [268, 88] });
  return [plate("", person.english), plate("zh-cn/", person.chinese)];
});

const guestIcons = GUESTS.map((guest, i) => {
  const icon = (folder) => picture(`${folder}/${pad(i + 1)}.png`, portrait(guest), { size: ITEM_SIZE });
  return [icon("game/03_minigame/p005/ui/p005_guest"), i < SHOW_GUESTS && icon("game/01_common/character")];
});

export default [
  wardrobeIcons,
  namePlates,
  guestIcons,
  picture("game/03_minigame/p005/ui/guest.png", portrait(GUESTS[3]), { fit: TAB_SIZE }),
];
