// Where things stand in the match-three scene, as points of a scene drawing.
import { SCREEN } from "#pack";

export const FOLDER = "game/03_minigame/p004";

export const [ROWS, COLUMNS, PITCH] = [5, 10, 68];
/** The board's top is just under the awning's flaps, and its wooden base ends above the screen's bottom edge. */
export const BOARD = {
  left: SCREEN.centerX - (COLUMNS * PITCH) / 2,
  top: 392,
  width: COLUMNS * PITCH,
  height: ROWS * PITCH,
};

/** A pet leaves straight down, so both feeding places lie behind the stall, whose roof begins here. */
export const ROOF_Y = 340;
export const FEEDING_PLACES = [
  [445, 312],
  [765, 312],
];
/** Far enough in that a waiting pet's wings stay on the narrowest screen. */
export const WAITING_SPOT = [1068, 300];
