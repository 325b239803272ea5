// The workshop's layout, and the pictures and shapes that its steps ask for by number.
import { backdrop, layer, layout, picture, shapes, sprite } from "#pack";
import { flipped, flipY, pad, place } from "#kit";
import { atelier, WINGS_AT } from "./atelier.js";
import { glitterSheet, GLITTERS, PATTERNS } from "./paints.js";
import { STYLES } from "./styles.js";
import { brush, duster, glitterIcon, held, PEN_SIZE, PEN_TILT, rubber, wand } from "./tools.js";
import { pair, wing, WING_BOX, WING_SIZE, wingMask } from "./wing.js";

const FOLDER = "game/03_minigame/p003";
const ICON = { fit: 100 };
const [WIDTH, HEIGHT] = WING_SIZE;

const numbered = (folder, index, suffix = "") => `${FOLDER}/${folder}/${pad(index + 1)}${suffix}.png`;
const leftWing = (path, rightWing) => picture(path, flipped(rightWing), { box: WING_BOX });

const wings = STYLES.map((style, index) => leftWing(numbered("style", index), wing(style)));
const masks = STYLES.map((style, index) => leftWing(numbered("style", index, "_s"), wingMask(style)));
const brushes = PATTERNS.map((pattern, index) =>
  picture(numbered("patternPen", index), held(brush(pattern)), { size: PEN_SIZE }),
);

const patternsOf = (style, number) =>
  PATTERNS.map((pattern, index) => [
    leftWing(numbered(`pattern/${pad(number)}`, index), wing(style, pattern)),
    picture(
      numbered(`patternIcon/Icon${pad(number)}`, index),
      [flipped(wing(style, pattern)), place(40, 60, held(brush(pattern)), { scale: 2.1, rotate: PEN_TILT })],
      ICON,
    ),
  ]);

/** The right one is mirrored by its scale, which its shape follows too. */
const bothSides = (suffix, art, options) => [
  sprite(`001${suffix}`, art, { at: [WIDTH / 2, HEIGHT / 2], ...options }),
  sprite(`002${suffix}`, art, { at: [WIDTH * 1.5, HEIGHT / 2], scale: [-1, 1], ...options }),
];

const overTheWings = { at: [WINGS_AT[0], flipY(WINGS_AT[1])], anchor: [0.5, 0.5], size: [2 * WIDTH, HEIGHT] };

export default [
  wings,
  masks,
  brushes,
  STYLES.map((style, index) => [
    picture(numbered("styleIcon", index), pair(style, PATTERNS[[5, 2, 3, 0, 1][index]]), ICON),
    patternsOf(style, index + 1),
  ]),
  GLITTERS.map((glitter, index) => [
    picture(numbered("stars", index), glitterSheet(glitter, index), { box: WING_BOX }),
    picture(numbered("starsPen", index), held(wand(glitter)), { size: PEN_SIZE }),
    picture(numbered("starsIcon", index), glitterIcon(glitter), ICON),
  ]),
  picture(`${FOLDER}/take.png`, held(duster), { size: [170, 220] }),
  shapes(
    `${FOLDER}/wingstyle.plist`,
    Object.fromEntries(wings.flatMap((art, index) => [1, 2].map((side) => [`style${index + 1}_${side}`, art]))),
  ),
  layout("game/json/p003_wings.json", [
    sprite("bg", backdrop(`${FOLDER}/bg001.jpg`, atelier)),
    layer("wing_mask", overTheWings, [...bothSides("", wings[0]), ...bothSides("_mask", masks[0], { hidden: true })]),
    sprite("circle", "game/01_common/ui/tips.png", { at: overTheWings.at, hidden: true }),
    layer("touchlayer", overTheWings),
    sprite("tool", brushes[0], { at: [970, 214], rotate: PEN_TILT }),
    sprite("eraser", picture(`${FOLDER}/eraser.png`, held(rubber), { size: [112, 176] }), { at: [370, 100] }),
  ]),
];
