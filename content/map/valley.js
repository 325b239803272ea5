import { GRASS, SKY, linear, rect } from "#kit";
import { HEIGHT, MARGIN, WIDTH } from "./plan.js";

export const valley = () => [
  rect(-MARGIN, 0, WIDTH + 2 * MARGIN, HEIGHT, linear(SKY)),
  rect(-MARGIN, 400, WIDTH + 2 * MARGIN, HEIGHT, linear(GRASS)),
];
