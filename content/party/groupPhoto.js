// The group photo: its backgrounds with their menu icons, its layout, and its two dialogs.
import { backdrop, layout, picture, SCREEN, sprite } from "#pack";
import { ball, BLUSH, circle, clipped, dialog, glow, GOLD, GRASS, heart, INK, linear, pad, pillButton } from "#kit";
import { PINK, place, rays, RED, roundButton, shine, SIGNS, SKY, slab, SNOW, sparkle, text, tile, VIOLET } from "#kit";
import { sitting } from "../characters/animals/rig.js";
import { SPECIES } from "../characters/animals/species.js";
import { promenade } from "../shows/promenade.js";
import { skyGarden } from "../shows/skyGarden.js";
import { castleLawn, seaside, sweetLand, winterNight } from "./views.js";

const FOLDER = "game/03_minigame/p005";
const [firstView, ...otherViews] = [castleLawn, seaside, winterNight, sweetLand].map((view, index) =>
  backdrop(`${FOLDER}/bg${pad(index + 1)}.png`, view),
);

/** A square print, 94 across, of the part of a view that lies round `x`. */
const print = (view, x = SCREEN.centerX) => [
  slab(0, 0, 94, 94, 16, "#fff", { stroke: VIOLET[0], strokeWidth: 2 }),
  clipped(slab(0, 0, 86, 86, 12), place(0, 0, place(-x, -410, view), { scale: 0.125 })),
];

/** A toy camera, 180 across. */
const camera = [
  [slab(-54, -58, 30, 20, 6, GOLD), slab(8, -58, 70, 34, 12, PINK)],
  [slab(0, 8, 180, 124, 26, PINK), slab(0, 12, 180, 58, 0, BLUSH), heart(-64, -36, 10, SNOW)],
  [circle(8, 12, 52, SNOW), circle(8, 12, 43, GOLD), circle(8, 12, 35, ball([SKY[1], INK])), shine(-4, -2, 24)],
  sparkle(68, -40, 28, GOLD[0]),
];

const ownPhoto = [
  slab(0, 0, 92, 92, 16, linear(SKY)),
  place(0, -6, camera, { scale: 0.42 }),
  place(27, 27, roundButton(SIGNS.plus, GRASS, 38)),
];
const icons = [
  ownPhoto,
  print(promenade),
  print(skyGarden),
  print(seaside, 1040),
  print(winterNight, 300),
  print(sweetLand, 980),
].map((drawing, index) => picture(`${FOLDER}/ui/p005_bg/${pad(index + 1)}.png`, drawing, { size: 100 }));
const tab = picture(`${FOLDER}/ui/bg.png`, place(0, 0, print(castleLawn), { scale: 0.68, rotate: -6 }), { size: 72 });

// Dialogs

const art = (name, drawing, size) => picture(`${FOLDER}/dialogs/${name}.png`, drawing, { size });
/** From the board's middle, y down like its drawing. */
const at = (x, y) => ({ at: [SCREEN.centerX + x, 376 - y] });
const board = (name, tone, drawing) =>
  sprite("board", art(name, [dialog(720, 480, { tone }), drawing], [800, 620]), at(0, 0));

const choice = (name, x, drawing) =>
  sprite(name, art(name, [tile(260, 280, { radius: 44 }), glow(0, 0, 120, GOLD[0]), drawing], [280, 300]), at(x, 10));
const prints = [
  [winterNight, -44, -34, -14],
  [seaside, 44, -26, 12],
  [castleLawn, 0, 40, -3],
].map(([view, x, y, rotate]) => place(x, y, print(view), { scale: 1.3, rotate }));
const sources = layout("game/json/p005_frame.json", [
  board("sources", SKY, []),
  choice("taketogether", -152, [place(0, 6, camera, { scale: 1.1 }), sparkle(-86, -90, 18, GOLD[1])]),
  choice("load", 152, prints),
  sprite("cancel", art("close", roundButton(SIGNS.no, RED, 104), 104), at(338, -218)),
]);

/** Nine friends, squeezed into a frame that has no room for a tenth. */
const friends = Object.values(SPECIES)
  .slice(0, 9)
  .map((species, index) => {
    const [x, y] = index < 4 ? [(index - 1.5) * 100, 14] : [(index - 6) * 94, 108];
    return place(x, y, sitting(species), { scale: 0.66, rotate: index % 2 ? 5 : -5 });
  });
const fullFrame = place(0, -52, [
  slab(0, 0, 540, 268, 26, linear(GOLD)),
  clipped(slab(0, 0, 512, 240, 16), [slab(0, 0, 512, 240, 0, linear(SKY)), rays(0, 60, 340), friends]),
  place(256, -104, roundButton(text(0, 0, 9, { size: 64, fill: "#fff" }), PINK, 92)),
]);
const crowd = layout("game/json/crowd.json", [
  board("crowd", VIOLET, fullFrame),
  sprite("cancel", art("fine", pillButton(SIGNS.yes, 240, 104, GRASS), [256, 120]), at(0, 156)),
]);

export default [
  layout("game/json/p005_takephoto002.json", [sprite("bg", firstView)]),
  otherViews,
  icons,
  tab,
  sources,
  crowd,
];
