import { skeleton } from "#pack";

const LOOP_SECONDS = 4;

const isMoving = (part) => typeof part === "object" && !Array.isArray(part);
const mapParts = (parts, describe) =>
  Object.fromEntries(parts.map(([name, part]) => [name, describe(part)]).filter(([, value]) => value));

/**
 * A skeleton with one endless animation, "aniIdle". `parts` run from back to front; each is a still drawing, or
 * `{ art, at, parent, motion, look }`: its joint, the part that carries it, and the tracks of its bone and its slot.
 */
export function puppet(name, parts, { duration = LOOP_SECONDS, scale = 1 } = {}) {
  const all = Object.entries(parts).map(([key, part]) => [key, isMoving(part) ? part : { art: part }]);
  return skeleton(`game/skeleton/map/${name}`, {
    bones: { whole: { at: [0, 0], scale }, ...mapParts(all, ({ at = [0, 0], parent = "whole" }) => ({ at, parent })) },
    slots: mapParts(all, ({ art }) => ({ art })),
    animations: {
      aniIdle: { duration, bones: mapParts(all, ({ motion }) => motion), slots: mapParts(all, ({ look }) => look) },
    },
  });
}

/** A track that goes through `values` and back to the first, `count` times in a loop. */
export const cycle = (count, ...values) => [...Array(count).fill(values).flat(), values[0]];

export const sway = (degrees, count = 1) => ({ rotate: cycle(count, -degrees, degrees) });

/** A track that jumps once, `start` seconds into the loop. */
export const hop = (start, height) => ({ 0: 0, [start]: 0, [start + 0.25]: -height, [start + 0.5]: 0 });
