// The dialog that shows how to play: a finger lines up three apples, and they fly into a cat's bowl.
import { contactShadow, darken, dialog, ellipse, heart, lighten, path, PINK, place, RED, roundButton } from "#kit";
import { shine, SIGNS, SKY, slab, star, times, tube } from "#kit";
import { eased, layer, picture, SCREEN, sprite } from "#pack";
import { sitting } from "../characters/animals/rig.js";
import { SPECIES } from "../characters/animals/species.js";
import { border, food, FOODS } from "./foods.js";
import { FOLDER } from "./plan.js";

const SIZE = [700, 420];
const CLOSE_BUTTON_TAG = 3103;
const PITCH = 104;
const [APPLE, CHEESE, FISH, GRAPES] = [0, 2, 4, 5];
/** From the bottom up; the apple in the top row is the one to be dragged down. */
const TILES = [
  [APPLE, FISH, APPLE],
  [CHEESE, APPLE, GRAPES],
];
const BOWL = [535, 108];

const cell = (row, column) => [126 + column * PITCH, 152 + row * PITCH];
const tileName = (row, column) => `tip_${row}_${column}`;
const towards = ([x, y], [fromX, fromY]) => [x - fromX, y - fromY];

const tilePictures = new Map(
  [...new Set(TILES.flat())].map((kind) => [
    kind,
    picture(`${FOLDER}/tips/${FOODS[kind].name}.png`, [border(FOODS[kind]), food(FOODS[kind])], {
      size: 70,
      scale: 1.5,
    }),
  ]),
);

const tileSprites = (wanted) =>
  TILES.map((kinds, row) =>
    kinds.flatMap((kind, column) =>
      wanted(kind) ? sprite(tileName(row, column), tilePictures.get(kind), { at: cell(row, column) }) : [],
    ),
  );

/** From a point of the dialog's layer to one of its drawing. */
const drawn = ([x, y]) => [x - SIZE[0] / 2, SIZE[1] / 2 - y];

const bowl = [
  contactShadow(0, 52, 130),
  path("M-78-18C-76 22-56 42-38 52H38C56 42 76 22 78-18Z", tube(SKY)),
  ellipse(0, -18, 78, 19, lighten(SKY[0], 0.6)),
  ellipse(0, -17, 67, 13, darken(SKY[1], 0.15)),
  star(0, 24, 17),
  shine(-50, 16, 24, 55),
];

const frame = [
  dialog(...SIZE),
  place(...drawn(cell(0.5, 1)), slab(0, 0, 3 * PITCH + 20, 2 * PITCH + 20, 34, "#8e6cc9")),
  place(...drawn([BOWL[0], BOWL[1] - 12]), sitting(SPECIES.fatcat), { scale: 1.2 }),
  place(...drawn(BOWL), bowl, { scale: 0.8 }),
];

export const tips = layer("tips", { size: SIZE, anchor: [0.5, 0.5], at: [SCREEN.centerX, 370] }, [
  sprite("frame", picture(`${FOLDER}/tips/frame.png`, frame, { size: [780, 560] }), { at: [SIZE[0] / 2, SIZE[1] / 2] }),
  // The apples leap over the other tiles.
  tileSprites((kind) => kind !== APPLE),
  tileSprites((kind) => kind === APPLE),
  sprite("tip_heart", picture(`${FOLDER}/tips/heart.png`, heart(0, 0, 36, PINK)), {
    at: [BOWL[0] - 98, BOWL[1] + 222],
  }),
  sprite("finger", "game/01_common/ui/finger_001.png", { at: cell(1, 1), anchor: [0.3, 0.96] }),
  sprite("frameclose", picture(`${FOLDER}/tips/close.png`, roundButton(SIGNS.no, RED, 96), { size: 96 }), {
    at: [SIZE[0] - 22, SIZE[1] - 22],
    tag: CLOSE_BUTTON_TAG,
  }),
]);

const [GRIPPED, SWAPPED, CHEERED] = [0.35, 0.9, 1.35];
const [LEAP_SECONDS, LEAP_STEPS, LEAP_HEIGHT] = [0.6, 9, 130];
const DOWN = [0, -PITCH];

/** An apple waits `lined` away from its own cell, swells, and leaps into the bowl. */
function appleTrack(row, column, lined) {
  const [x, y] = towards([BOWL[0], BOWL[1] + 20], cell(row, column));
  const leaves = CHEERED + (2 - column) * 0.12;
  const lands = leaves + LEAP_SECONDS;
  const leap = (step) => {
    const along = step / LEAP_STEPS;
    const height = lined + (y - lined) * along + 4 * LEAP_HEIGHT * along * (1 - along);
    return [leaves + LEAP_SECONDS * along, eased([x * along, height], "linear")];
  };
  return {
    move: { [GRIPPED]: [0, 0], [SWAPPED]: [0, lined], ...Object.fromEntries(times(LEAP_STEPS + 1, leap)) },
    scale: { [SWAPPED]: 1, [SWAPPED + 0.2]: 1.2, [leaves]: 1, [lands]: 0.45, [lands + 0.06]: 0 },
  };
}

export const eliminateAnimation = {
  duration: 2.8,
  nodes: {
    finger: {
      move: { [GRIPPED]: [0, 0], [SWAPPED]: DOWN },
      scale: { 0: 1.15, [GRIPPED]: 1 },
      alpha: { [SWAPPED + 0.1]: 1, [CHEERED]: 0 },
    },
    [tileName(0, 1)]: { y: { [GRIPPED]: 0, [SWAPPED]: PITCH } },
    [tileName(0, 0)]: appleTrack(0, 0, 0),
    [tileName(1, 1)]: appleTrack(1, 1, -PITCH),
    [tileName(0, 2)]: appleTrack(0, 2, 0),
    tip_heart: { scale: { 0: 0, 2.1: 0, 2.45: eased(1, "back") } },
  },
};
