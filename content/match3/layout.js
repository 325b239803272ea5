import { flipY, pad, times } from "#kit";
import { backdrop, layer, layout, marker, picture, SCREEN, sprite } from "#pack";
import { glade } from "./glade.js";
import { BOARD, COLUMNS, FEEDING_PLACES, FOLDER, PITCH, ROOF_Y, ROWS, WAITING_SPOT } from "./plan.js";
import { awning, stall } from "./stall.js";
import { eliminateAnimation, tips } from "./tips.js";

const spot = (name, [x, y]) => marker(name, { sceneAt: [x, flipY(y)] });

/** Clipped at the stall's roof, behind which a pet goes down and out of sight. */
const animals = layer("animalLayer", { at: [SCREEN.left, flipY(ROOF_Y)], size: [SCREEN.box[2], ROOF_Y], clip: true }, [
  spot("animalStartPos", [SCREEN.right, WAITING_SPOT[1]]),
  spot("waitanimal", WAITING_SPOT),
  FEEDING_PLACES.map((place, index) => spot(`animal${pad(index + 1)}`, place)),
]);

/** The layer is clipped, to hide new tiles while they are above the board; this much room is left round the cells. */
const MARGIN = 24;
const clear = picture(`${FOLDER}/cell.png`, "", { size: 4 });
const cell = (name, row, column) =>
  sprite(name, clear, { at: [MARGIN + (column + 0.5) * PITCH, MARGIN + (row + 0.5) * PITCH] });

const foods = layer(
  "foods",
  {
    at: [BOARD.left - MARGIN, flipY(BOARD.top + BOARD.height) - MARGIN],
    size: [BOARD.width + 2 * MARGIN, BOARD.height + 2 * MARGIN],
    clip: true,
  },
  [
    times(ROWS, (row) => times(COLUMNS, (column) => cell(`line_${row}_${column}`, row, column))),
    cell("line_center", (ROWS - 1) / 2, (COLUMNS - 1) / 2),
  ],
);

export default [
  layout(
    "game/json/p004_eliminate.json",
    [
      sprite("bg001", backdrop(`${FOLDER}/bg.jpg`, [glade, stall])),
      animals,
      foods,
      sprite("awning", picture(`${FOLDER}/awning.png`, awning)),
      tips,
    ],
    { animations: { eliminateAnimation } },
  ),
];
