// The second scene: the pastry, its dish, and the pie that they become.
import { actor, backdrop, layer, layout, marker, sprite } from "#pack";
import { ellipse, INK, pad, place, SKY, soft, spot } from "#kit";
import { onlooker } from "../common/onlookers.js";
import { jar } from "../kitchen/vessels.js";
import { fruitLabel, JAM } from "./fruit.js";
import { bakeShop } from "./bakeShop.js";
import { crust, cuttingLine, dish, dusting, folds, pastryOnDish, RIM, scissors, sheet } from "./pastry.js";
import { spreadingJam } from "./pastry.js";
import { art, FOLDER, ripple } from "./staging.js";

// Points of the scene drawing
const PIE = [612, 470];
const DISH = [580, 505];
const PASTRY = [1000, 384];
/** From the pie to the jar while it pours. */
const POURING = [85, -220];

const SHEET_SCALE = 0.56;
/** The finished pie's picture, round the pie: 16 by 7, with room for a doll on the back of the rim. */
const FRAME = { size: [840, 368], bottom: 158 };
const CUTS = [
  [RIM[0] + 12, 3],
  [0, -RIM[1] - 9],
  [-RIM[0] - 12, 3],
  [0, RIM[1] + 15],
];
const FOLD_REACH = 62;

const shadow = ellipse(0, 96, 330, 104, soft(INK, 0.6));

const foldNodes = folds().map(({ at, drawing }, index) => {
  const box = [at[0] - FOLD_REACH, at[1] - FOLD_REACH, FOLD_REACH * 2, FOLD_REACH * 2].map(Math.round);
  return sprite(`zhezhou${index + 1}`, art(`fold${pad(index + 1)}`, drawing, { box }), spot(PIE, at));
});
const rippleNodes = folds().map(({ at }, index) => sprite(`littletips${index + 1}`, ripple, spot(PIE, at)));

const finishedPie = layer(
  "wrapper_dofinish",
  { size: FRAME.size, anchor: 0.5, ...spot(PIE, [0, FRAME.bottom - FRAME.size[1] / 2]) },
  [
    sprite("dish", art("dish", place(...PIE, dish()))),
    sprite("pinched_wrapper", art("crust", crust, { size: [RIM[0] * 2 + 4, RIM[1] * 2 + 16] }), spot(PIE)),
    actor("jam_skeleton", spreadingJam(`${FOLDER}/jam/jam`), spot(PIE)),
    foldNodes,
    rippleNodes,
  ],
);

const jamJar = jar(`${FOLDER}/jamjar/jamjar`, JAM, fruitLabel, { ribbon: SKY, target: POURING.map((value) => -value) });

export default [
  art("circletips", cuttingLine, { size: [620, 280] }),
  layout("game/json/p007_fruitpie002.json", [
    sprite("bg001", backdrop(`${FOLDER}/bg002.jpg`, bakeShop(PIE[0], PIE[1] + 66))),
    onlooker("cook", [336, 398], { scale: 1.05 }),
    sprite("pinched_wrapper_shadow", art("dusting", place(...PIE, dusting))),
    sprite("plate", art("emptydish", place(...DISH, [shadow, dish()])), { pivot: DISH }),
    actor("wrapperdo", pastryOnDish(`${FOLDER}/pastry/pastry`, SHEET_SCALE), spot(DISH)),
    sprite("wrapperundo", art("sheet", place(...PASTRY, sheet, { scale: SHEET_SCALE })), { pivot: PASTRY }),
    finishedPie,
    CUTS.map((at, index) => layer(`cut_layer_${index + 1}`, { size: 60, anchor: 0.5, ...spot(PIE, at) })),
    actor("scissor_skeleton", scissors(`${FOLDER}/scissors/scissors`), spot([1060, 540])),
    actor("jam_pull_skeleton", jamJar, { ...spot(PIE, POURING), hidden: true }),
    marker("jam_pull_location", spot([1085, 440])),
  ]),
];
