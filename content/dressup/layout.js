import { backdrop, bezierPaths, eased, emitter, layer, layout, picture, sprite } from "#pack";
import { bow, contactShadow, flipY, flourish, gilt, GOLD, line, mirrored, pearl, place, times } from "#kit";
import { standing, WORN } from "../characters/people/rig.js";
import { DRESSES } from "../characters/people/wardrobe/dresses.js";
import { room, STAGE } from "./room.js";

const FOLDER = "game/03_minigame/p001";

// A rack of gowns, which swing on their hangers when it is tapped.

const RACK = { x: 312, rail: 400, foot: 650, reach: 112 };
const GOWNS = [
  { dress: 3, across: -56 },
  { dress: 1, across: 58 },
  { dress: 2, across: 0 },
];

const rack = place(RACK.x, 0, [
  contactShadow(0, RACK.foot + 8, 270),
  mirrored([
    gilt(`M${RACK.reach} ${RACK.rail - 20}V${RACK.foot - 26}`, 10),
    gilt(`M${RACK.reach - 30} ${RACK.foot}Q${RACK.reach} ${RACK.foot - 52} ${RACK.reach + 30} ${RACK.foot}`, 9),
    pearl(RACK.reach, RACK.rail - 28, 13),
  ]),
  gilt(`M${-RACK.reach} ${RACK.rail}H${RACK.reach}M${-RACK.reach} ${RACK.foot - 36}H${RACK.reach}`, 9),
  [flourish(0, RACK.rail - 16, 180), bow(0, RACK.rail - 24, 60)],
]);

function gown({ dress, across }, index) {
  const hook = [RACK.x + across, RACK.rail];
  const { bodice, skirt, belt, collar, overskirt } = DRESSES[dress]();
  const drawing = place(...hook, [
    line("M-7 2A7 7 0 1 1 3 6Q0 10 0 20M0 20L-24 34H24Z", GOLD[1], 4),
    place(0, 226, standing(WORN.dress({ bodice, skirt, belt, collar, overskirt })), { scale: 0.42 }),
  ]);
  return sprite(`gown${index}`, picture(`${FOLDER}/gown${index}.png`, drawing), { pivot: hook });
}

function swing(index) {
  const start = 0.1 + index * 0.12;
  const turns = [14, -12, 8, -5, 2, 0].map((turn, step) => [(start + 0.3 * (step + 1)).toFixed(2), turn]);
  return {
    rotate: { 0: 0, [start.toFixed(2)]: 0, ...Object.fromEntries(turns) },
    scale: { 0: 1, 0.3: eased(1.06, "back"), 1.2: 1 },
  };
}

// Two sparks wind up round Yonna when she changes her gown or her wings.

const swirl = (side) =>
  times(7, (turn) => [STAGE[0] + side * (turn % 2 ? -1 : 1) * (270 - turn * 24), 70 + turn * 105]);

export default [
  layout(
    "game/json/p001_dress.json",
    [
      sprite("bg001", backdrop(`${FOLDER}/bg001.jpg`, room)),
      layer("dreees", {}, [sprite("rack", picture(`${FOLDER}/rack.png`, rack)), GOWNS.map(gown)]),
      emitter("glimmer", "particles/glimmer.plist", { at: [STAGE[0], 380] }),
      layer("stage", {}, [layer("yonna", { at: [STAGE[0], flipY(STAGE[1])], scale: 0.87 })]),
    ],
    {
      animations: {
        animation0: {
          duration: 2.3,
          nodes: Object.fromEntries(GOWNS.map((_, index) => [`gown${index}`, swing(index)])),
        },
      },
    },
  ),
  bezierPaths(`${FOLDER}/dress.plist`, [swirl(1), swirl(-1)]),
];
