// What the spring garden's drawings share.
import { pad, polygon, times } from "#kit";

export const FOLDER = "game/03_minigame/p006";
export const SKELETONS = "game/skeleton/p006";

/** The foot of the great tree, as a point of a scene drawing. */
export const TREE_FOOT = [612, 706];
export const WHITE_BLOSSOM = ["#ffffff", "#ffd9ec"];

/** Path data for a limb that tapers along a cubic curve, given as its four points in a row. */
export function limbPath([x0, y0, x1, y1, x2, y2, x3, y3], footWidth, tipWidth = 4) {
  const STEPS = 18;
  const cubic = (t, a, b, c, d) => (1 - t) ** 3 * a + 3 * (1 - t) ** 2 * t * b + 3 * (1 - t) * t * t * c + t ** 3 * d;
  const at = (t) => [cubic(t, x0, x1, x2, x3), cubic(t, y0, y1, y2, y3)];
  const edge = (side) =>
    times(STEPS + 1, (step) => {
      const t = step / STEPS;
      const [[x, y], [nextX, nextY]] = [at(t), at(t + 0.01)];
      const half = (side * (tipWidth + (footWidth - tipWidth) * (1 - t) ** 1.3)) / 2;
      const length = Math.hypot(nextX - x, nextY - y);
      return [x - (half * (nextY - y)) / length, y + (half * (nextX - x)) / length];
    });
  return polygon([...edge(1), at(1.012), ...edge(-1).reverse()]);
}

/** One entry for each item of a list, named by the prefix and its number from 1. */
export const each = (prefix, list, make) =>
  Object.fromEntries(list.map((item, index) => [`${prefix}${pad(index + 1)}`, make(item, index)]));

/** A track that swings to and fro once; neighbours in a row go opposite ways. */
export const swing = (degrees, index) => times(5, (key) => degrees * [0, 1, 0, -1][(key + 2 * index) % 4]);
