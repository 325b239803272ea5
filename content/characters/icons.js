// The wardrobe's menu icons and tabs, and the guests' portraits and name plates, all from the drawings that are worn.

import { INK, outlined, pad, text } from "#kit";
import { picture } from "#pack";
import { salon } from "./people/hair.js";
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

const NECK_STAND = shape("M-14-496H14Q14-478 42-472Q46-430 0-416Q-46-430-42-472Q-14-478-14-496Z", "#d9c4fb");
const SHOULDERS = shape("M-14-500H14V-484Q50-476 54-446Q0-424-54-446Q-50-476-14-484Z", yonna().face.skin);
const HAIRLINE = salon("#ffc452").fringe("drawnBack");

/** An edge keeps pale things from being lost on a white cell. */
const edged = (drawing, reach) => outlined(drawing, "#c9a8ff", reach);

const ANKLE = shape(
  "M-12-76Q0-82 12-76L10-48C12-34 17-22 16-13C14-1-12-1-14-13C-15-22-11-34-10-48Z",
  yonna().face.skin,
);
const ABOVE_THE_CHIN = ovalPath(0, -680, 180, 140);

function closeUp(drawing) {
  const frame = ovalPath(0, -578, 98);
  return flat(frame, "#ffc452") + clip(frame, drawing) + line(frame, "#ffa3cd", 7);
}

/** For each category: its items, an item's icon, and the number of the item whose icon is the tab. */
const CATEGORIES = {
  hair: { items: HAIRSTYLES, tab: 2, icon: (hair) => standing({ ...face, torso: SHOULDERS, ...WORN.hair(hair) }) },
  acc: { items: NECKLACES, tab: 2, icon: (necklace) => NECK_STAND + necklace },
  crown: { items: CROWNS, tab: 1, icon: (crown) => edged(clip(ABOVE_THE_CHIN, standing(WORN.crown(crown))), 1.5) },
  dress: { items: DRESSES, tab: 1, icon: (dress) => edged(standing(WORN.dress(dress)), 3) },
  face: {
    items: FACE_PAINTS,
    tab: 3,
    icon: (paint) => closeUp(standing({ ...face, hairq: HAIRLINE, ...WORN.paint(paint) })),
  },
  shoes: { items: SHOES, tab: 2, icon: ({ shoe }) => edged(both(at(25, 0, ANKLE + shoe, -8)), 0.8) },
  wings: { items: WINGS, tab: 6, icon: (wing) => edged(both(at(0, 0, wing, -12)), 5) },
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
