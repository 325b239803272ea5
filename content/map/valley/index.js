// The painting under the islands, from the far sky to the nearest leaves.

import { motes } from "#kit";
import { distance } from "./distance.js";
import { middleGround, nearGround, nearLeaves } from "./ground.js";
import { NIGHTFALL, along } from "./pieces.js";
import { heavens } from "./sky.js";

const PAINTING = [
  heavens(),
  distance(),
  middleGround(),
  nearGround(),
  [20, 300, 1040, 2250, 2790, 3560].map(nearLeaves),
  along(450, (x) => motes([x, 330, 450, 400], x > NIGHTFALL - 200 ? 16 : 4, "#fff6b8")),
].flat(Infinity);

/** No thing reaches further than this from its x. */
const REACH = 700;

/** The part of the painting that shows between two places. */
export const valley = (left, right) =>
  PAINTING.map((piece) =>
    typeof piece === "string" ? piece : piece.x > left - REACH && piece.x < right + REACH && piece.drawing,
  );
