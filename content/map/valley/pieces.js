// The valley is painted in pieces, so that each page can leave out those that are far from it.

import { place, times } from "#kit";
import { MARGIN, WIDTH } from "../plan.js";

export const HORIZON = 400;
export const LEFT = -MARGIN - 20;
export const RIGHT = WIDTH + MARGIN + 20;
export const WHITE = ["#ffffff", "#ffe3f1"];
export const NIGHTFALL = 2760;

/** Something that stands at one place, and so is left out of the pages that are far from it. */
export const at = (x, drawing) => ({ x, drawing });
export const put = (x, y, drawing, scale = 1) => at(x, place(x, y, drawing, { scale }));
/** `draw(x)` about every `step` points along the valley. */
export const along = (step, draw) =>
  times(Math.ceil((RIGHT - LEFT) / step) + 1, (index) => at(LEFT + index * step, draw(LEFT + index * step)));
