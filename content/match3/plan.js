// Where things stand in the match-three scene, as points of a scene drawing.
import { SCREEN } from "#pack";

export const FOLDER = "game/03_minigame/p004";

export const [ROWS, COLUMNS, PITCH] = [5, 10, 70];
export const BOARD = {
  left: SCREEN.centerX - (COLUMNS * PITCH) / 2,
  top: 396,
  width: COLUMNS * PITCH,
  height: ROWS * PITCH,
};

/** A pet leaves straight down, so both feeding places lie behind the stall, whose roof begins here. */
export const ROOF_Y = 340;
export const FEEDING_PLACES = [
  [455, 312],
  [775, 312],
];
export const WAITING_SPOT = [1095, 300];
