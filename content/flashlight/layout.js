// The flashlight search: the lit wood, the dark that lies over it, and the ways through it.
import { actor, backdrop, bezierPaths, define, layer, layout, picture, SCREEN, sprite } from "#pack";
import { circle, ellipse, flipY, glow, GOLD, group, linear, masked, path, polygon, radial, rect } from "#kit";
import { shine, soft, times } from "#kit";
import { ANIMALS, ICON } from "./animals.js";
import { hamster, TORCH_TIP } from "./hamster.js";
import { bough, moonflowers, PERCH, thickets, woodAtSunrise, woodByNight } from "./wood.js";

const inFolder = (name) => `game/03_minigame/p009/${name}`;
const art = (name, drawing, options) => picture(inFolder(`${name}.png`), drawing, options);
const LAYOUT = [2 * SCREEN.centerX, SCREEN.height];

// The light

const SPOT_RADIUS = 160;
const BEAM_LENGTH = 900;
const WARM = "#ffe48a";

const spot = circle(
  0,
  0,
  SPOT_RADIUS,
  radial([
    [0.8, "#fff", 1],
    [0.9, "#fff", 0.45],
    [1, "#fff", 0],
  ]),
);

/** Wedges inside one another give the beam a soft edge. Its point is at the right. */
const wedge = (index) =>
  path(
    polygon([
      [0, -140 + index * 7],
      [BEAM_LENGTH, -20 + index * 1.5],
      [BEAM_LENGTH, 20 - index * 1.5],
      [0, 140 - index * 7],
    ]),
    linear(
      [
        [0, WARM, 0.035],
        [0.6, WARM, 0.065],
        [1, WARM, 0.16],
      ],
      { to: [1, 0] },
    ),
  );

const torch = [PERCH[0] + TORCH_TIP[0], PERCH[1] + TORCH_TIP[1]];
/** The game holds the lamp's anchor 25 points above the torch. */
const lamp = sprite("lamp", art("lamp", [glow(...torch, 70, WARM, 0.5), glow(...torch, 22, "#fff", 1)]), {
  pivot: [torch[0], torch[1] - 25],
});
const torchlitBough = masked(ellipse(PERCH[0] - 50, PERCH[1], 190, 150, soft("#fff", 1)), bough);

// The dark

/** Every colour turned to black, so that in a mask a drawing leaves a hole of its own shape. */
const SILHOUETTE = define(`<filter color-interpolation-filters="sRGB">
  <feColorMatrix values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 1 0"/></filter>`);
/** The black mask lies over the moonflowers in the dark, and leaves them out, so that they glow through it. */
const blackMask = masked([rect(...SCREEN.box, "#fff"), group(moonflowers, { filter: SILHOUETTE })], woodByNight);

// The animals

/** Where each waits, with y up: behind a thicket, or above the screen. */
const HIDING_PLACES = { hedgehog: [10, 246], tortoise: [1345, 36], frog: [-30, 100], spider: [520, 745] };
const ABOVE_THE_SCREEN = [680, 900];
const SPIDER_BODY = [140, 120];

const spider = ANIMALS.find((animal) => animal.name === "spider");
const spiderCorner = HIDING_PLACES.spider.map((value, axis) => value + spider.middle[axis] - SPIDER_BODY[axis] / 2);

const arrow = art("arrow", [
  glow(0, 0, 56, WARM, 0.5),
  path(
    polygon(
      [
        [-14, -34],
        [14, -34],
        [14, -4],
        [34, -4],
        [0, 36],
        [-34, -4],
        [-14, -4],
      ],
      7,
    ),
    GOLD,
    { stroke: "#fff", strokeWidth: 4 },
  ),
  shine(-5, -20, 16, 90),
]);

/** An arrow's place is its offset from what it follows. */
function arrowOver(animal, index) {
  const [x, y] = animal === spider ? SPIDER_BODY.map((side) => side / 2) : animal.middle;
  return sprite(`arrow_${index + 1}`, arrow, { at: [x, y + 110], hidden: true });
}

/** Each comes in over the top edge, rests at its third point, and keeps clear of the hamster and the buttons. */
const FLIGHTS = [
  [
    [420, 880],
    [380, 640],
    [480, 450],
    [660, 360],
    [820, 450],
    [760, 610],
    [600, 580],
    [560, 720],
    [640, 900],
  ],
  [
    [860, 880],
    [820, 650],
    [700, 470],
    [520, 400],
    [370, 320],
    [480, 210],
    [680, 270],
    [800, 440],
    [740, 660],
    [700, 900],
  ],
  [
    [620, 880],
    [560, 660],
    [640, 480],
    [790, 350],
    [900, 220],
    [720, 170],
    [520, 270],
    [400, 450],
    [440, 670],
    [500, 900],
  ],
];

export default [
  art("light001", times(8, wedge), { box: [0, -140, BEAM_LENGTH, 280] }),
  art("light002", spot, { size: 2 * SPOT_RADIUS }),
  bezierPaths(inFolder("fly.plist"), FLIGHTS),
  layout("game/json/p009_hamsterspy.json", [
    sprite("bg001", backdrop(inFolder("bg.jpg"), woodAtSunrise)),
    sprite("branch", art("branch", torchlitBough)),
    actor("hamster", hamster, { at: [PERCH[0], flipY(PERCH[1])] }),
    lamp,
    layer(
      "anilayer",
      { size: LAYOUT },
      ANIMALS.map(({ name, figure, size }, index) =>
        actor(`animal_${index + 1}`, figure, { at: HIDING_PLACES[name] ?? ABOVE_THE_SCREEN, scale: size }),
      ),
    ),
    layer("ani7layer", { at: spiderCorner, size: SPIDER_BODY }),
    Object.entries(thickets).map(([side, drawing]) => sprite(`thicket_${side}`, art(`${side}Thicket`, drawing))),
    sprite("flowerbg", art("moonflowers", moonflowers)),
    layer("maskbg", { size: LAYOUT }),
    // A little of the lit wood shows through, so that a sharp eye can see something stir in the dark.
    sprite("blackmask", backdrop(inFolder("night.png"), blackMask), { alpha: 0.87 }),
    layer("touchlayer", { at: [SCREEN.left, 0], size: SCREEN.box.slice(2) }),
    ANIMALS.map(arrowOver),
    layer(
      "ui",
      { at: [0, -ICON[1] - 20], size: [LAYOUT[0], ICON[1]] },
      ANIMALS.map(({ emptyIcon }, index) =>
        sprite(`ui_${index + 1}`, emptyIcon, { at: [index * 170, 0], anchor: [0, 0] }),
      ),
    ),
  ]),
];
