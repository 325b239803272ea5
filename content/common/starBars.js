// The counter of all stars and a game's three-star bar. Both are layers of the item menus' layout.
import { label, layer, picture, sprite } from "#pack";
import { bow, circle, darken, INK, LILAC, linear, panel, path, PINK, place, slab, SNOW, star, starPath } from "#kit";
import { times } from "#kit";

const art = (name, drawing, options) => picture(`game/01_common/bars/${name}.png`, drawing, options);

const COUNTER = [200, 76];
const counterPlate = [
  slab(12, 4, 172, 58, 29, INK, { opacity: 0.18 }),
  slab(12, 0, 172, 58, 29, linear(SNOW)),
  slab(14, 0, 156, 46, 23, linear(["#fffdf0", "#ffefb8"]), { stroke: "#ffd257", strokeWidth: 3 }),
];

export const starCounter = layer("star_bar_layer", { size: COUNTER }, [
  sprite("star_plate", art("counter", counterPlate, { size: COUNTER }), { at: [100, 38] }),
  sprite("star", art("star", star(0, 0, 38), { size: 84 }), { at: [38, 40] }),
  label("star_lbl", "0", { font: "fonts/latin.ttf", fontSize: 36, color: INK, at: [131, 39] }),
]);

const BAR = [92, 300];
const STAR_SPACING = 76;
/** From the bar's middle; the first star is the lowest. */
const starY = (index) => (index - 1) * STAR_SPACING - 8;

const socket = [
  circle(0, 0, 32, "#fff", { opacity: 0.55 }),
  path(starPath(26), darken(LILAC[1], 0.12), { stroke: darken(LILAC[1], 0.12), strokeWidth: 6, opacity: 0.75 }),
];
const progressFrame = [
  place(0, 8, panel(84, 262, LILAC, { radius: 42 })),
  times(3, (index) => place(0, -starY(index), socket)),
  bow(0, -120, 72, PINK),
];
const progressStar = art("progressStar", star(0, 0, 34), { size: 76 });

export const starProgress = layer("star_progress_layer", { size: BAR }, [
  sprite("progress_bar", art("progress", progressFrame, { size: BAR }), { at: [48, 150] }),
  [0, 1, 2].map((index) => sprite(`progress_star_${index + 1}`, progressStar, { at: [48, 150 + starY(index)] })),
]);
