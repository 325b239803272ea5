// The daily bonus: seven cards round the heroine. A picture's "_n" variant is a card of another day, or a wrapped gift.

import * as kit from "#kit";
import { emitter, layer, layout, marker, picture, sprite } from "#pack";
import { yonna } from "../characters/people/looks.js";
import { WORN, partsOf, standing } from "../characters/people/rig.js";
import { CROWNS } from "../characters/people/wardrobe/crowns.js";
import { DRESSES } from "../characters/people/wardrobe/dresses.js";
import { FACE_PAINTS } from "../characters/people/wardrobe/facePaints.js";
import { HAIRSTYLES } from "../characters/people/wardrobe/hairstyles.js";
import { WINGS } from "../characters/people/wardrobe/wings.js";
import { inBothLanguages } from "./words.js";

const { GOLD, LILAC, MINT, ORANGE, PINK, RED, SKY, VIOLET } = kit;
const { archPath, bow, circle, clipped, contactShadow, darken, garland, glow, linear, outlined, pad, path } = kit;
const { place, podium, rays, slab, sparkle, star, text, tile, tube } = kit;

const FOLDER = "game/01_common/dailybonus";
const BOARD = { at: [681.5, 345], size: [1000, 570] };
const HEROINE = { at: [681.5, 128], scale: 0.56 };

function present(tone, ribbon) {
  const dots = [-30, 30].map((x) => [
    circle(x, 12, 5, "#fff", { opacity: 0.6 }),
    circle(x * 0.8, 34, 4, "#fff", { opacity: 0.6 }),
  ]);
  return [
    contactShadow(0, 50, 96),
    slab(0, 16, 88, 68, 9, tube(tone)),
    dots,
    slab(0, -6, 88, 12, 0, darken(tone[1], 0.3), { opacity: 0.35 }),
    slab(0, 16, 20, 68, 1, tube(ribbon)),
    slab(0, -18, 102, 26, 8, tone),
    slab(0, -18, 23, 26, 1, tube(ribbon)),
    bow(0, -38, 78, ribbon),
  ];
}

const starHeap = (count) => [
  [star(-32, 0, 24), star(32, 0, 24), star(0, -16, 38)],
  text(0, 34, `+${count}`, { size: 42, fill: "#fff", outline: ["#f08a1f", 5] }),
];

function portrait(changes) {
  const frame = circle(0, -590, 125, LILAC);
  const figure = standing({ ...partsOf(yonna()), ...changes });
  return [frame, clipped(frame, figure), circle(0, -590, 125, "none", { stroke: PINK[0], strokeWidth: 9 })];
}

const edged = (parts, width) => outlined(standing(parts), VIOLET[0], width);

/** `at` is from the middle of the board, y up. */
const DAYS = [
  { at: [-392, 105], wrap: [PINK, GOLD], gift: edged(WORN.crown(CROWNS[15]()), 1.5) },
  { at: [-242, 105], wrap: [SKY, PINK], gift: starHeap(20) },
  { at: [-392, -105], wrap: [MINT, RED], gift: edged(WORN.wing(WINGS[13]()), 5) },
  { at: [-242, -105], wrap: [ORANGE, VIOLET], gift: portrait(WORN.paint(FACE_PAINTS[10]())) },
  { at: [242, 105], wrap: [VIOLET, GOLD], gift: starHeap(30) },
  { at: [392, 105], wrap: [RED, MINT], gift: portrait(WORN.hair(HAIRSTYLES[11]())) },
  { at: [317, -105], wrap: [GOLD, PINK], gift: edged(WORN.dress(DRESSES[13]()), 3), width: 290, giftSize: 140 },
];

const CARD_HEIGHT = 180;

function card(number, width, tone, selected) {
  const face = slab(0, 0, width - 12, CARD_HEIGHT - 12, 22);
  return [
    tile(width, CARD_HEIGHT, { selected }),
    clipped(face, rays(0, 14, width * 0.8, { color: selected ? GOLD[1] : tone[0], opacity: 0.4 })),
    width > CARD_HEIGHT && [
      sparkle(-100, -30, 18, GOLD[1]),
      sparkle(104, 40, 15, GOLD[1]),
      sparkle(-84, 50, 10, PINK[0]),
    ],
    circle(0, -84, 23, selected ? ORANGE : VIOLET, { stroke: "#fff", strokeWidth: 4 }),
    text(0, -85, number, { size: 31, fill: "#fff" }),
  ];
}

function day({ at, wrap, gift, width = 140, giftSize = 112 }, index) {
  const number = pad(index + 1);
  const size = [width + 16, CARD_HEIGHT + 44];
  const middle = [size[0] / 2, size[1] / 2];
  const cardPicture = (suffix, selected) =>
    picture(`${FOLDER}/day${number}${suffix}.png`, card(index + 1, width, wrap[0], selected), { size });
  const giftPicture = (suffix, drawing) => picture(`${FOLDER}/gift${number}${suffix}.png`, drawing, { fit: giftSize });
  return {
    revealed: [cardPicture("", true), giftPicture("", gift)],
    node: sprite(`day${number}`, cardPicture("_n", false), { at: [BOARD.at[0] + at[0], BOARD.at[1] + at[1]] }, [
      sprite(`day${number}_gift`, giftPicture("_n", present(...wrap)), { at: [middle[0], middle[1] - 12] }),
      emitter(`day${number}_particle_1`, "particles/click.plist", { at: middle }),
    ]),
  };
}

/** A hollow where each card will stand, so that the board looks laid for them before they pop in. */
const hollows = () =>
  DAYS.map(({ at, width = 140 }) => [
    slab(at[0], -at[1], width, CARD_HEIGHT, 22, LILAC[0], { opacity: 0.9 }),
    slab(at[0], -at[1], width - 14, CARD_HEIGHT - 14, 17, "none", {
      stroke: LILAC[1],
      strokeWidth: 4,
      strokeDasharray: "11 12",
      opacity: 0.7,
    }),
    sparkle(at[0], -at[1], 16, LILAC[1]),
  ]);

function board(title) {
  const niche = path(archPath(300, 450));
  return [
    kit.dialog(...BOARD.size, { title }),
    hollows(),
    place(0, 226, [
      path(archPath(300, 450), linear(["#bfe4ff", "#ecdcff", "#ffe3f1"]), { stroke: GOLD[0], strokeWidth: 8 }),
      clipped(niche, [rays(0, -250, 330, { count: 16, opacity: 0.8 }), glow(0, -250, 170)]),
      [sparkle(-104, -340, 13), sparkle(110, -300, 16), sparkle(-118, -110, 10), sparkle(120, -90, 12)],
    ]),
    podium(0, 216, 270),
    [-1, 1].map((side) => garland([side * 170, -246], [side * 460, -240], 14)),
  ];
}

/** Where each kind of gift lands on the heroine, as a height of her skeleton. */
const LANDINGS = { crown_layer: 700, hair_layer: 640, face_layer: 560, wing_layer: 445, dress_layer: 300 };

const days = DAYS.map(day);

export default [
  inBothLanguages(`${FOLDER}/board.png`, ["Daily Gifts", "每日礼物"], board, { size: [1060, 680] }),
  days.map(({ revealed }) => revealed),
  layout("game/json/dailybonus.json", [
    sprite("board", `${FOLDER}/board.png`, { at: BOARD.at }),
    days.map(({ node }) => node),
    marker("yonna", HEROINE),
    Object.entries(LANDINGS).map(([name, height]) =>
      layer(name, { at: [HEROINE.at[0], HEROINE.at[1] + height * HEROINE.scale] }),
    ),
  ]),
  picture("game/03_minigame/p001/ui/icon/dailybonus.png", [present(PINK, GOLD), sparkle(50, -46, 14, GOLD[1])], {
    fit: 100,
  }),
];
