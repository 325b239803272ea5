// The album: five frames hang in a great blossom tree, and the recent photos lie on a picnic cloth below it.
import { actor, backdrop, layer, layout, picture, SCREEN, skeleton, sprite } from "#pack";
import { blossom, bow, bush, castle, CHERRY, circle, clouds, clump, COCOA, contactShadow, CREAM, darken } from "#kit";
import { ellipse, fairyLights, flowerBed, flowerField, gingham, GOLD, GRASS, heart, hills, INK, IVORY } from "#kit";
import { LILAC, line, linear, MINT, mirrored, motes, mountains, nearCorners, path, pearl, PINK, place } from "#kit";
import { polygon, posy, scatter, SIGNS, silhouette, sky, SKY, slab, sparkle, spot, times, tint, treeLine } from "#kit";
import { tube, VIOLET, WOOD } from "#kit";
import { onlooker } from "../common/onlookers.js";
import { PHOTO_BOARD, PHOTO_BUTTONS, PHOTO_SHAPES, photoFrame } from "../common/dialogs/photo.js";

const FOLDER = "game/03_minigame/p011";
const { centerX } = SCREEN;
const ICON = [216, 162];
/** The new photos wait in a row, shrunk so that five lie side by side on the narrowest screen. */
const ROW = { at: [centerX, 680], scale: 0.86 };
const WAITING = times(5, (i) => ({ at: [(i - 2) * 234, 0], tilt: i % 2 ? 2 : -2 }));

/** The game turns each photo by `offset` on top of its bone, so the bone turns back until only `tilt` is left. */
const FRAMES = [
  { bone: "pho", at: [335, 432], offset: -25, tilt: -5, tone: PINK },
  { bone: "pho2", at: [402, 190], offset: 10, tilt: 4, tone: SKY },
  { bone: "pho3", at: [682, 150], offset: 38, tilt: 0, tone: GOLD },
  { bone: "pho4", at: [962, 190], offset: 15, tilt: -4, tone: MINT },
  { bone: "pho5", at: [1029, 432], offset: -15, tilt: 5, tone: VIOLET },
];

const HAZE = "#ffe9e0";
const farAway = [
  sky("morning"),
  clouds(),
  mountains(470),
  hills(490, tint(GRASS, HAZE, 0.45)),
  castle(1390, 490, 210, { haze: 0.3 }),
  treeLine(520, tint(CHERRY, HAZE, 0.3)),
  hills(545, GRASS),
  flowerField([SCREEN.left, 560, 1792, 208], 110),
];

const BLOSSOMS = ["#ffc9e4", "#ee6fb0"];
/** Rows of clumps, from the shade up into the sun: their y, their count, and their shadow. */
const TIERS = [
  [250, 7, 0.75],
  [160, 8, 0.5],
  [70, 7, 0.25],
  [-10, 6, 0],
];
const tier = ([y, count, shadow]) =>
  times(count, (i) => clump([(i - (count - 1) / 2) * 170, y + (i % 2) * 22, 130, 86, shadow], BLOSSOMS, y + i));

const blossomTree = place(centerX, 0, [
  TIERS.slice(0, 2).map(tier),
  contactShadow(0, 592, 420),
  mirrored([line("M20 440Q120 330 330 300T520 262", WOOD[1], 30), line("M10 380Q90 250 250 150", WOOD[1], 34)]),
  path("M-130 590Q-58 560-52 450T-36 200H36Q46 340 52 450T130 590Q60 604 0 594Q-60 604-130 590Z", tube(WOOD)),
  line("M-22 560Q-14 500-20 470M26 380Q20 340 22 310M24 570Q22 540 26 515", darken(WOOD[1], 0.15), 4, { opacity: 0.5 }),
  [ellipse(0, 400, 36, 46, WOOD[0]), ellipse(0, 402, 29, 38, linear(darken(COCOA, 0.3)))],
  slab(0, 440, 84, 11, 5, darken(WOOD, 0.1)),
  heart(0, 500, 20, CREAM),
  TIERS.slice(2).map(tier),
  scatter("album", 70, [-600, 0, 1200, 270], (random) => blossom(0, 0, random.between(8, 14), IVORY)),
  mirrored([fairyLights([180, 282], [610, 270], 30), flowerBed(140, 592, 110, { height: 70 })]),
]);

const clothShape = polygon(
  [
    [-540, 588],
    [540, 588],
    [630, 790],
    [-630, 790],
  ],
  30,
);
const picnicCloth = place(centerX, 0, [
  place(0, 6, path(clothShape, INK, { opacity: 0.15 })),
  path(clothShape, linear(["#7fdcd6", "#3fa9c4"]), { stroke: "#fff", strokeWidth: 12 }),
  path(clothShape, gingham("#2f8fae", 34, 0.6), { opacity: 0.25 }),
  times(44, (i) => circle(i * 24 - 516, 584, 13, "#fff")),
]);

const garden = [
  farAway,
  bush(60, 585, 260, GRASS, { blossoms: PINK }),
  bush(1290, 590, 240, GRASS, { blossoms: GOLD }),
  blossomTree,
  nearCorners(),
  picnicCloth,
  motes([0, 250, 1363, 330], 24),
];

const [width, height] = ICON;
const rim = (grow, stroke, strokeWidth, style) =>
  slab(0, 0, width + grow, height + grow, 16, "none", { stroke, strokeWidth, ...style });

const frameFront = (tone) => [
  rim(14, "#fff", 27),
  rim(14, linear(tone), 19),
  rim(14, "#fff", 5, { strokeDasharray: "0 13" }),
  bow(0, -height / 2 - 12, 74, PINK),
  mirrored(posy(width / 2 + 2, height / 2 + 2, 70, -40)),
];
const frameBack = (tone) => [
  mirrored(line(`M70 ${-height / 2}L0 -136`, "#fff", 4)),
  pearl(0, -136, 8, GOLD),
  slab(0, 9, width + 42, height + 42, 28, INK, { opacity: 0.18 }),
  slab(0, 0, width + 8, height + 8, 12, linear(["#ffffff", tint(tone[0], "#fff", 0.55)])),
];

/** The photos hang between two skeletons that sway as one: the frames' backs, and their fronts. */
const hanging = (name, drawPart) =>
  skeleton(`game/skeleton/p011/${name}`, {
    bones: Object.fromEntries(FRAMES.map(({ bone, at, offset, tilt }) => [bone, { at, rotate: tilt - offset }])),
    slots: Object.fromEntries(
      FRAMES.map(({ bone, at: [x, y], offset, tone }) => [
        bone,
        { art: place(x, y, drawPart(tone), { rotate: offset }), box: [x - 190, y - 190, 380, 380] },
      ]),
    ),
    animations: {
      aniIdle: {
        duration: 5,
        bones: Object.fromEntries(FRAMES.map(({ bone }, i) => [bone, { rotate: i % 2 ? [-2, 2, -2] : [2, -2, 2] }])),
      },
    },
  });

const swaying = (name, drawPart) =>
  actor(name, hanging(name, drawPart), { at: [0, 768], animation: "aniIdle", loop: true });

const emptyFrame = [
  slab(0, 0, width - 30, height - 30, 14, "none", { stroke: LILAC[1], strokeWidth: 4, strokeDasharray: "11 11" }),
  place(0, 4, silhouette(SIGNS.camera, LILAC[1], 0.7), { scale: 1.3 }),
  [sparkle(-56, -22, 11, GOLD[1]), sparkle(56, 28, 9, GOLD[1])],
];

const shareDialog = (shape) =>
  layer(`share_layer_${shape}`, { size: [940, 760], anchor: [0.5, 0.5], at: [centerX, 384], hidden: true }, [
    sprite(`board_${shape}`, PHOTO_BOARD, { at: [470, 364] }),
    photoFrame(shape, [470, 433]),
    sprite(`share_${shape}`, PHOTO_BUTTONS.share, { at: [380, 153] }),
    sprite(`show_${shape}`, PHOTO_BUTTONS.show, { at: [560, 153] }),
    sprite(`close_${shape}`, PHOTO_BUTTONS.cancel, { at: [882, 664], tag: 3103 }),
  ]);

export default [
  picture(`${FOLDER}/photoline.png`, emptyFrame, { size: ICON }),
  layout("game/json/p011_album.json", [
    sprite("bg001", backdrop(`${FOLDER}/bg001.jpg`, garden)),
    onlooker("bluebird", [centerX - 4, 436], { scale: 0.72 }),
    swaying("backs", frameBack),
    layer("tree", [swaying("leaf", frameFront)]),
    layer(
      "waiting",
      { ...spot(ROW.at), scale: ROW.scale },
      WAITING.map(({ at, tilt }, i) => sprite(`alter_${i + 1}`, "base/none.png", { at, rotate: tilt })),
    ),
    Object.keys(PHOTO_SHAPES).map(shareDialog),
  ]),
];
