// The animals' menu icons and their tab.

import { outlined, pad, recolored } from "#kit";
import { picture } from "#pack";
import { heart } from "../people/ornaments.js";
import { at, faint } from "../people/pen.js";
import { sitting } from "./rig.js";
import { SPECIES } from "./species.js";

const PARTY_UI = "game/03_minigame/p005/ui";

/** In the order of the menus. */
const MENU = "c_cat c_rabbit02 c_mouse chicken c_owl fatcat c_rabbit01 fatrabbit cat littleblue c_squirrel sheep".split(
  " ",
);

/** A pet that has yet to be won is pale, with a heart to be earned. */
const awaited = (drawing) =>
  faint(0.7, recolored(drawing, { saturation: 0.1 })) + outlined(at(58, -30, heart(36, "#ff7fbb"), 12), "#fff", 5);

const icons = MENU.map((name, i) => {
  const icon = (suffix, drawing) =>
    picture(`${PARTY_UI}/p005_animal/${pad(i + 1)}${suffix}.png`, drawing, { fit: 100 });
  return [icon("", sitting(SPECIES[name])), icon("_n", awaited(sitting(SPECIES[name])))];
});

export default [icons, picture(`${PARTY_UI}/animal.png`, sitting(SPECIES.c_cat), { fit: 72 })];
