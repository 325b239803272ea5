// The first scene: buds peep out of the flower bed, and the good ones are gathered in a bowl.
import { backdrop, layout, SCREEN, sprite } from "#pack";
import { blossom, circle, dialog, fade, glow, GOLD, GRASS, INK, IVORY, leaf, line, linear, pad, path } from "#kit";
import { PINK, place, RED, roundButton, SIGNS, slab, spot, times, VIOLET } from "#kit";
import { badBud, BOWL_BOX, bowlBack, bowlFront, BUD_BOX, goodBud, goodHead } from "./buds.js";
import { art, bloom, BLOOMS, FOLDER } from "./common.js";
import { bedFront, castleGarden, HOLE_ANGLES, onBed } from "./garden.js";

const BOWL = [702, 636];
const BAR = [706, 62];
const TIP = [SCREEN.centerX + 20, 410];
const [BAR_WIDTH, BAR_HEIGHT] = [440, 40];
const BACK_KEY_TAG = 3103;

// A sunk bud's tip lies just under the near rim of its pot.
const hole = art("dot", "", { size: 8 });
const holes = HOLE_ANGLES.map((rotate, index) =>
  sprite(`dot${pad(index + 1)}`, hole, { ...spot(onBed(rotate, BUD_BOX[3] / 2 + 4)), rotate }),
);

/** From the bowl's mouth, back to front. The sixth, which the buds fly to, is in the middle. */
const HEAP = [
  [-34, -66],
  [38, -68],
  [-88, -38],
  [92, -38],
  [-122, -2],
  [0, -30],
  [122, -2],
  [-62, 8],
  [64, 8],
  [0, 20],
];
const heads = BLOOMS.map((kind, index) => art(`flower${index + 1}`, bloom(kind, 0, 0, 46), { size: 98 }));
const KINDS = [2, 1, 1, 0, 0, 0, 2, 2, 1, 0];
const heap = HEAP.map((at, index) =>
  sprite(`flower_${index + 1}`, heads[KINDS[index]], { ...spot(BOWL, at), rotate: index * 23 }),
);

const capsule = (grow, fill, style) => slab(0, 0, BAR_WIDTH + grow, BAR_HEIGHT + grow, BAR_HEIGHT, fill, style);
const barSize = { size: [BAR_WIDTH + 40, BAR_HEIGHT + 40] };
const trough = [place(0, 6, capsule(20, INK, { opacity: 0.18 })), capsule(4, linear(["#d9c8f7", "#fbf7ff"]))];
const tenth = (index) => (index / 10 - 0.5) * BAR_WIDTH;
const frame = [
  times(9, (index) => line(`M${tenth(index + 1)} -18V18`, "#fff", 2.5, { opacity: 0.8 })),
  capsule(10, "none", { stroke: "#fff", strokeWidth: 12 }),
  capsule(0, "none", { stroke: GOLD[1], strokeWidth: 3 }),
];
const fill = art(
  "framewater",
  [
    capsule(0, linear(PINK)),
    slab(0, -10, BAR_WIDTH - 24, 12, 6, fade("#fff", 0.6, 0.1)),
    times(10, (index) => blossom(tenth(index + 0.5), 0, 13, IVORY)),
  ],
  { size: [BAR_WIDTH, BAR_HEIGHT] },
);
const emblem = [circle(0, 0, 46, "#fff"), leaf(0, 0, 62, -125), leaf(0, 0, 62, 125), bloom(BLOOMS[0], 0, 0, 42)];

/** One half of the tip: a bud in its pot, and whether to tap it. */
const example = (x, bud, tone, sign) =>
  place(x, 0, [
    slab(0, 0, 250, 320, 36, tone[0], { fillOpacity: 0.22, stroke: tone[0], strokeWidth: 4 }),
    glow(0, -60, 120),
    place(0, -10, bud),
    path("M-52 70H52L42 136Q0 148-42 136Z", linear(["#ffc9a8", "#f58a6a"], { to: [1, 0] })),
    slab(0, 68, 124, 28, 10, ["#ffd9bf", "#f79a7a"]),
    place(-84, 116, roundButton(sign, tone, 104)),
  ]);

const tip = [dialog(660, 440), example(-140, goodBud, GRASS, SIGNS.yes), example(148, badBud, RED, SIGNS.no)];

export default [
  art("bud", goodBud, { box: BUD_BOX }),
  art("badbud", badBud, { box: BUD_BOX }),
  art("bud_a", place(0, 0, goodHead, { scale: 0.8 }), { size: 132 }),
  art("frame", frame, barSize),
  layout("game/json/p008_hitflower.json", [
    sprite("bg001", backdrop(`${FOLDER}/bg001.jpg`, castleGarden)),
    holes,
    sprite("bg_0", art("bed", bedFront, { box: [84, 380, 1236, 388] })),
    sprite("flowerBowl", art("bowl", bowlBack, { box: BOWL_BOX }), spot(BOWL), heap),
    sprite("flowerBowlCover", art("bowlcover", bowlFront, { box: BOWL_BOX }), spot(BOWL)),
    sprite("barbg", art("barbg", trough, barSize), spot(BAR)),
    sprite("bar", fill, spot(BAR)),
    sprite("flowernumber", art("emblem", emblem, { size: 124 }), spot(BAR, [-BAR_WIDTH / 2 - 40, 0])),
    sprite("framepop", art("tip", tip, { size: [760, 580] }), spot(TIP), [
      sprite("hand", "game/01_common/ui/finger_001.png", { ...spot(TIP, [-52, 6]), rotate: -32, scale: 0.9 }),
      sprite("cancle", art("close", roundButton(SIGNS.play, VIOLET, 116), { size: 116 }), {
        ...spot(TIP, [310, -200]),
        tag: BACK_KEY_TAG,
      }),
    ]),
  ]),
];
