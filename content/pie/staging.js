// What the fruit pie's layouts have in common.
import { picture } from "#pack";
import { circle } from "#kit";

export const FOLDER = "game/03_minigame/p007";

export const art = (name, drawing, options) => picture(`${FOLDER}/${name}.png`, drawing, options);

/** The ring round a thing to tap; the usual one would be lost on fruit and pastry. */
export const ripple = art("taptips", [
  circle(0, 0, 46, "#fff", { fillOpacity: 0.6, stroke: "#fff", strokeWidth: 20 }),
  circle(0, 0, 46, "none", { stroke: "#e0217a", strokeWidth: 12 }),
]);
