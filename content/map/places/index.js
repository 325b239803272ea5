import { GRASS, PINK, ellipse, prop } from "#kit";
import { SITES } from "../plan.js";

export const PLACES = Object.keys(SITES).map((name) => ({
  name,
  tone: PINK,
  words: [name, name],
  emblem: prop("castle", 0, 0, 120),
  bones: {},
  slots: { island: { bone: "root", art: [ellipse(0, 0, 150, 40, GRASS), prop("castle", 0, -90, 180)] } },
  motion: { duration: 4 },
}));
