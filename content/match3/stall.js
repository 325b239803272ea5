// The market stall whose front is the board.
import { ball, blossom, circle, darken, fade, GOLD, INK, leaf, lighten, line, linear, path, PINK, posy } from "#kit";
import { rect, SKY, slab, times, tube, WOOD } from "#kit";
import { SCREEN } from "#pack";
import { BOARD, COLUMNS, PITCH, ROOF_Y, ROWS } from "./plan.js";

const { left, top, width, height } = BOARD;
const [right, bottom] = [left + width, top + height];
const POST = 26;
const STRIPES = 15;

const pigeonhole = (row, column) =>
  slab(
    left + (column + 0.5) * PITCH,
    top + (row + 0.5) * PITCH,
    PITCH - 5,
    PITCH - 5,
    17,
    (row + column) % 2 ? "#8e6cc9" : "#9a79d3",
  );

function post(x, turn) {
  const vine = times(7, (index) => {
    const y = top + 30 + index * 48;
    return [
      line(`M${x - 12} ${y + 10 * turn}L${x + 12} ${y - 10 * turn}`, "#5cbf6b", 4),
      leaf(x - 10 * turn, y + 8, 24, -70 * turn),
      index % 2 === 0 && blossom(x - 3 * turn, y + 2, 11, index % 4 ? SKY : PINK),
    ];
  });
  return [slab(x, (ROOF_Y + SCREEN.height) / 2 + 20, POST, SCREEN.height - ROOF_Y, 6, tube(WOOD)), vine];
}

export const stall = [
  rect(left - 8, ROOF_Y + 10, width + 16, SCREEN.height - ROOF_Y - 10, linear(["#6e4fab", "#8563c2"])),
  times(ROWS, (row) => times(COLUMNS, (column) => pigeonhole(row, column))),
  rect(left - 8, top - 14, width + 16, 40, fade(INK, 0.6, 0)),
  post(left - 6 - POST / 2, 1),
  post(right + 6 + POST / 2, -1),
  slab(SCREEN.centerX, bottom + 18, width + 92, 28, 10, linear([lighten(WOOD[0], 0.2), WOOD[1]])),
  times(11, (index) => circle(left + index * PITCH, bottom + 12, 3, ball(GOLD))),
];

function stripe(index) {
  const at = (span, edge) => SCREEN.centerX + ((index + edge) / STRIPES - 0.5) * span;
  const [ridge, eaves, eavesY] = [width + 56, width + 116, ROOF_Y + 32];
  const tone = index % 2 ? ["#ffffff", "#ffe9f4"] : [lighten(PINK[0], 0.15), PINK[1]];
  const flap = `M${at(eaves, 0)} ${eavesY}H${at(eaves, 1)}v4a${eaves / STRIPES / 2} 18 0 0 1 ${-eaves / STRIPES} 0Z`;
  return [
    path(`M${at(ridge, 0)} ${ROOF_Y}H${at(ridge, 1)}L${at(eaves, 1)} ${eavesY}H${at(eaves, 0)}Z`, linear(tone)),
    path(flap, linear([tone[1], darken(tone[1], 0.1)])),
  ];
}

/** In front of the tiles, so that new ones drop out from under it. */
export const awning = [
  times(STRIPES, stripe),
  line(`M${left - 58} ${ROOF_Y + 32}H${right + 58}`, "#fff", 3),
  slab(SCREEN.centerX, ROOF_Y, width + 72, 11, 5.5, linear(GOLD)),
  posy(left - 38, ROOF_Y + 12, 78, -28),
  posy(right + 38, ROOF_Y + 12, 78, 28),
];
