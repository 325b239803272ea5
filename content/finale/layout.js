// The layout of the feeding finale.

import { contactShadow, flipY, pad } from "#kit";
import { backdrop, layer, layout, picture, sprite } from "#pack";
import { arbour, PLACES, PLATE_Y, SEAT_Y } from "./arbour.js";
import { PIE_SHADOW, PLAIN_PIE } from "./foods.js";

const FOLDER = "game/03_minigame/p007/finale";
/** Small enough that a bewitched animal's bat wings clear its neighbour's, the screen's edge and the star bar. */
const ANIMAL_SCALE = 1.1;
const FOOD_Y = flipY(PLATE_Y - 26);

const seatShadow = picture(`${FOLDER}/seatShadow.png`, contactShadow(0, 0, 150, 0.5));

/** An animal goes just behind its placeholder, so each placeholder has a layer to itself, in front of the shadow. */
const seat = (x, i) => [
  sprite(`chair${pad(i + 1)}_s`, seatShadow, { at: [x, flipY(SEAT_Y)] }),
  layer(`seat${i + 1}`, {}, [layer(`animal${i + 1}`, { at: [x, flipY(SEAT_Y + 4)], scale: ANIMAL_SCALE })]),
];

/** A food hovers with its layer, so that its own position stays its home. */
const serving = (x, i) => [
  sprite(`food${i + 1}_shadow`, PIE_SHADOW, { at: [x, FOOD_Y] }),
  layer(`hover${i + 1}`, {}, [sprite(`food${i + 1}`, PLAIN_PIE, { at: [x, FOOD_Y] })]),
];

const foodflow = {
  duration: 2,
  nodes: { hover1: { y: [0, 8, 0] }, hover2: { y: [8, 0, 8] }, hover3: { y: [0, 8, 0] } },
};

export default layout(
  "game/json/p007_fruitpie003.json",
  [sprite("bg", backdrop(`${FOLDER}/arbour.jpg`, arbour)), ...PLACES.flatMap(seat), ...PLACES.flatMap(serving)],
  { animations: { foodflow } },
);
