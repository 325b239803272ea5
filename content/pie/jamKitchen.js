// The first scene: the fruit on its board, and the pot that takes the board's place.
import { actor, backdrop, emitter, layer, layout, marker, SCREEN, sprite } from "#pack";
import { ball, blossom, circle, contactShadow, ellipse, gem, GOLD, heart, INK, line, linear, mirrored } from "#kit";
import { path, pearl, PINK, place, polar, prop, SKY, slab, sparkle, spot, star, times, tube, VIOLET } from "#kit";
import { onlooker } from "../common/onlookers.js";
import { choppingBoard, cottageKitchen, STAND } from "./cottageKitchen.js";
import { FIRE, fireplace, mixture, pot, potFront, stirringMark, sugarHeap } from "../kitchen/pot.js";
import { jar, POURING_SPOT, sugarBowl, wand, WAND_BOX } from "../kitchen/vessels.js";
import { banana, BANANA_UPRIGHT, bananaPeel, bananaSlice, JAM, jamBit, peeledBanana, pit, plum } from "./fruit.js";
import { plumHalf, plumPiece } from "./fruit.js";
import { art, FOLDER, ripple } from "./staging.js";

// Points of the scene drawing
const BOARD = [560, 540];
const BANANA = [560, 430];
const PLUMS = [
  [430, 526],
  [690, 526],
];
/** Higher than the pot, because the fruit is flicked down into it. */
const PLATE = [STAND[0], STAND[1] - 22];
const POT = [560, 392];

const BOARD_SIZE = [680, 360];
const PLATE_TILT = -20;
const BANANA_ON_PLATE = 0.82;
const BANANA_FALL = 130;
const HALF_SPREAD = 62;

const arrowShape = "M-13-62H13V14H36L0 62L-36 14H-13Z";
const arrow = art("downarrow", [
  path(arrowShape, "#fff", { stroke: "#fff", strokeWidth: 16 }),
  path(arrowShape, linear(PINK), { stroke: PINK[1], strokeWidth: 4 }),
]);
const shadow = art("shadow", contactShadow(0, 0, 180, 0.5));
const pictures = { half: art("plumhalf", plumHalf, { size: [132, 168] }), pit: art("pit", pit, { size: 96 }) };

const sword = [
  path("M-168 0Q-140-27-100-25H62V25H-100Q-140 27-168 0Z", linear(["#ffffff", "#d5e6ff"]), {
    stroke: "#9db1e3",
    strokeWidth: 3,
  }),
  path("M-164 1H62V24H-100Q-138 25-164 1Z", "#a9bdf0", { opacity: 0.55 }),
  times(3, (index) => star(22 - index * 40, 0, 12 - index * 2, VIOLET)),
  place(108, 0, slab(0, 0, 26, 80, 10, tube(PINK)), { rotate: 90 }),
  times(4, (index) => line(`M${88 + index * 14} 11l6-22`, "#fff", 3, { opacity: 0.7 })),
  heart(156, 0, 21, GOLD),
  place(
    66,
    0,
    mirrored([line("M0 0Q30 8 44-8", GOLD[1], 19), line("M0-2Q30 6 44-10", GOLD[0], 7), pearl(47, -11, 11)]),
    { rotate: -90 },
  ),
  gem(68, 0, 17, PINK),
  sparkle(-112, -24, 17),
];

const plate = [
  ellipse(0, 16, 188, 104, INK, { opacity: 0.13 }),
  ellipse(0, 7, 190, 104, SKY[1]),
  ellipse(0, 0, 190, 104, ball(["#ffffff", "#d6eeff"]), { stroke: "#fff", strokeWidth: 4 }),
  ellipse(0, 2, 148, 76, linear(["#6fbcf0", "#a5dcff", "#bfe8ff"])),
  times(20, (index) => {
    const [x, y] = polar(1, index * 18);
    return index % 2 ? circle(x * 169, y * 90, 3.5, SKY[1]) : blossom(x * 169, y * 90, 9, PINK);
  }),
];

function plumNodes(at, index) {
  const name = `plum${index + 1}`;
  const stone = [
    sprite(`pit${index + 1}`, pictures.pit, { at: [66, 84] }),
    sprite(`pit${index + 1}_tip`, ripple, { at: [66, 84], hidden: true }),
  ];
  const half = (side, sign) => [
    sprite(`${name}_${side}_shadow`, shadow, { ...spot(at, [sign * HALF_SPREAD + 4, 74]), scale: 0.7 }),
    sprite(
      `${name}_${side}`,
      pictures.half,
      { ...spot(at, [sign * HALF_SPREAD, 0]), rotate: sign * 7 },
      sign < 0 ? stone : [],
    ),
  ];
  return [
    sprite(`${name}_shadow`, shadow, spot(at, [4, 80])),
    half("right", 1),
    half("left", -1),
    sprite(name, art(name, plum(index ? 1 : -1), { size: [180, 196] }), spot(at)),
    sprite(`${name}_arrow`, arrow, spot(at, [8, -96])),
  ];
}

const peeled = peeledBanana(`${FOLDER}/banana/banana`, { fall: BANANA_FALL, tilt: PLATE_TILT, scale: BANANA_ON_PLATE });
const board = art("board", choppingBoard(), { size: BOARD_SIZE });

const fruits = layer(
  "fruits",
  { size: BOARD_SIZE, image: board, ...spot(BOARD, [-BOARD_SIZE[0] / 2, BOARD_SIZE[1] / 2]) },
  [
    sprite("banana_shadow", shadow, spot(BANANA, [-6, 160])),
    sprite("banana_peel", art("peel", place(...BANANA, bananaPeel()))),
    actor("peeled_banana", peeled, { ...spot(BANANA), rotate: BANANA_UPRIGHT }),
    sprite("banana", art("banana", banana, { size: [200, 390] }), spot(BANANA)),
    sprite("banana_arrow", arrow, spot(BANANA, [130, -10])),
    PLUMS.map(plumNodes),
    sprite("sword", art("sword", place(0, 0, sword, { rotate: 14 }), { size: [350, 140] }), spot([958, 628])),
  ],
);

const halfOnPlate = (name, offset, rotate) => marker(`${name}_plate`, { ...spot(PLATE, offset), scale: 0.64, rotate });
const plateNode = sprite("plate", art("plate", plate, { size: [390, 250] }), spot(PLATE), [
  marker("banana_plate", { ...spot(PLATE, [0, -52]), scale: BANANA_ON_PLATE }),
  halfOnPlate("plum1_left", [-118, 16], -24),
  halfOnPlate("plum1_right", [-40, 40], -8),
  halfOnPlate("plum2_left", [40, 40], 8),
  halfOnPlate("plum2_right", [118, 16], 24),
]);

const BREWS = [
  { tone: ["#ffe58a", "#ffb03a"], bits: [bananaSlice(0, 0, 22), plumPiece(0, 0, 46)] },
  { tone: JAM, bits: [jamBit(0, 0, 15), jamBit(0, 0, 10), sparkle(0, 0, 10)] },
];
const stones = fireplace(FOLDER, ...POT);
const atPot = (name, drawing) => sprite(name, art(name.replace("_", ""), place(...POT, drawing)), { pivot: POT });

const potStep = layer("potstep", { size: [SCREEN.width, SCREEN.height] }, [
  stones.behind,
  atPot("pot", pot(PINK)),
  atPot("sugar", sugarHeap()),
  actor("mix_skeleton", mixture(`${FOLDER}/mix/mix`, BREWS, 5), spot(POT)),
  atPot("pot_b", potFront(PINK)),
  emitter("fruit_particle", "particles/juice.plist", spot(POT)),
  emitter("fireParticle", "particles/fire.plist", { ...spot(POT, [FIRE[0], FIRE[1] + 14]), scale: [1.45, 1.6] }),
  stones.inFront,
  sprite("hint", art("stirtips", stirringMark()), spot(POT)),
  marker("banana_pull", spot(POT, [0, -BANANA_FALL])),
  [
    [-92, 34],
    [88, 36],
    [-32, 26],
    [30, 44],
  ].map((offset, index) => marker(`plum${index + 1}_location`, spot(POT, offset))),
  actor("sugar_skeleton", sugarBowl(`${FOLDER}/sugar/sugar`), spot(POT, POURING_SPOT)),
  actor("jar_skeleton", jar(`${FOLDER}/honey/honey`, GOLD, prop("honeybee", 0, 0, 56)), spot(POT, POURING_SPOT)),
  marker("jar_skeleton_location", spot(STAND, [0, -66])),
  sprite("wand", art("wand", wand(), { box: WAND_BOX }), spot([1090, 556]), [
    emitter("wand_particle", "particles/wandGlow.plist", { at: [80, 210] }),
  ]),
]);

export default layout("game/json/p007_fruitpie.json", [
  sprite("bg001", backdrop(`${FOLDER}/bg001.jpg`, cottageKitchen)),
  onlooker("cook", [336, 372], { scale: 0.95 }),
  fruits,
  potStep,
  plateNode,
]);
