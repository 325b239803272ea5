// The cloud in which a wish is shown. The game mirrors it, so it is drawn to the left and lit from the right.

import { eased, skeleton } from "#pack";
import { WHITE, at, flat, line, ovalPath, puffPath, shape } from "./people/pen.js";

const CENTRE = [-148, -116];

const puff = (d) =>
  at(-3, 8, flat(d, "#5b3a8c", 0.16)) + shape(d, [WHITE, WHITE, "#f3e9ff"], { edge: "#c9a8ff", width: 6 });

/** From the thinker outwards, each part appears `start` seconds into the opening. */
const PARTS = {
  speck: { at: [26, 20], start: 0, art: puff(ovalPath(26, 20, 12)) },
  drop: { at: [-6, -10], start: 0.08, art: puff(ovalPath(-6, -10, 21)) },
  cloud: {
    at: CENTRE,
    start: 0.16,
    art: puff(puffPath(...CENTRE, 162, 112, 11, 0.62)) + line("M-72-208Q-44-210-30-190", "#e6d9ff", 7),
  },
};

const forParts = (describe) =>
  Object.fromEntries(Object.entries(PARTS).map(([name, part]) => [name, describe(part, name)]));

const SHOWN = forParts(() => ({ alpha: 1 }));

export default [
  skeleton("game/skeleton/air/air", {
    bones: forParts((part) => ({ at: part.at })),
    // The game shows the bubble in its setup pose for a while before it opens, so that pose is clear.
    slots: forParts(({ art }) => ({ art, alpha: 0 })),
    animations: {
      aniStart: {
        duration: 0.5,
        slots: SHOWN,
        bones: forParts(({ start }) => ({ scale: { 0: 0, [start]: 0, [start + 0.3]: eased(1, "back") } })),
      },
      aniIdle: {
        duration: 2.4,
        slots: SHOWN,
        bones: forParts((_, name) => ({ scale: name === "cloud" ? [1, [1.03, 1.05], 1] : [1, 1.15, 1] })),
      },
      aniEnd: { duration: 0.3, slots: SHOWN, bones: forParts(() => ({ scale: [1, eased(0, "windup")] })) },
    },
  }),
];
