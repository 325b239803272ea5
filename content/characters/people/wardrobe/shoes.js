// Each shoe is the right one, standing on the origin. A pair may add a `charm` that only the left foot wears.

import { bow, butterfly, crystal, daisy, flower, gem, heart, leaf, pearl, snowflake, sparkle } from "../ornaments.js";
import { star } from "../ornaments.js";
import { GOLD, LEAF, PINK, RAINBOW, SILVER, SKY, VIOLET, WHITE, at, both, clip, cord, dot, each } from "../pen.js";
import { flat, layers, line, oval, puffPath, shade, shape, strung } from "../pen.js";

const gloss = line("M-13-16Q-13-9-7-6", WHITE, 2.6, 0.7);
const sole = (colour) => shape("M-19-12Q-20 4 2 4Q24 4 22-12Z", colour);

export const pump = (fabric, options) =>
  shape("M-13-42C-12-18 13-18 13-42C22-28 28 2 2 2C-24 2-20-28-13-42Z", fabric, options) + gloss;

export const boot = (fabric, top) => shape(`M-18 ${top}H18L14-44C24-26 27 1 2 1C-23 1-21-26-14-44Z`, fabric) + gloss;

const sock = (top) => shape(`M-14 ${top}H14L12-46L16-20H-14L-12-46Z`, WHITE);
const crossedRibbons = (colour) => cord("M-11-40L11-56L-12-74L13-92M11-40L-11-56L12-74L-13-92", colour, 3);

export const SHOES = [
  () => ({ shoe: pump("#ff6fb0") + at(1, -21, bow(13, WHITE) + pearl(3.5, GOLD)) }),
  () => ({
    shoe: layers(
      sock(-68),
      strung(4, [-12, -68], [12, -68], 2, () => pearl(5.5, WHITE)),
      sole("#8a4a4a"),
      pump("#f5485f"),
      cord("M-13-36H14", "#f5485f", 4),
      at(11, -36, pearl(3.5, GOLD)),
    ),
  }),
  () => ({
    shoe:
      pump(["#f2fcff", "#9fe0ff", "#b9b6ff"], { opacity: 0.9 }) +
      both(at(8, -22, crystal(9, WHITE), 40)) +
      at(0, -25, crystal(13, SKY)) +
      at(17, -8, sparkle(9)),
    charm: at(16, -50, sparkle(10)),
  }),
  () => ({ shoe: crossedRibbons("#ffb3d6") + pump("#ffc9df") + at(12, -94, bow(10, "#ffb3d6"), 20) }),
  () => ({
    shoe: layers(
      each([35, 60, 85], (turn) => at(10, -60, leaf(15, WHITE), turn)),
      sole("#e0962e"),
      boot(GOLD, -84),
      cord("M-18-84Q0-78 18-84", WHITE, 5),
      at(0, -50, gem(9, PINK, WHITE)),
    ),
  }),
  () => ({
    shoe: layers(
      sole(SKY),
      boot("#ffdf52", -112),
      cord("M-18-112H18", SKY, 7),
      each(
        [
          [-6, -92],
          [7, -74],
          [-4, -56],
        ],
        ([x, y]) => dot(x, y, 4),
      ),
      at(2, -24, heart(8, SKY)),
    ),
  }),
  () => ({
    shoe: layers(
      sole(SILVER),
      boot("#a8c8fb", -96),
      shape(puffPath(0, -98, 19, 9, 8), WHITE),
      at(1, -28, snowflake(12)),
      line("M8-92L12-70M8-92L20-76", WHITE, 1.6),
      at(12, -66, pearl(6)),
      at(21, -73, pearl(5)),
    ),
  }),
  () => ({
    shoe: layers(
      line("M-15-12Q2 10 19-12", "#c98f55", 7),
      cord("M-14-18L14-30M16-18L-12-30M-11-50Q0-45 11-50", LEAF, 3.5),
      at(1, -25, daisy(14)),
    ),
    charm: at(9, -50, flower(8, PINK)),
  }),
  () => ({
    shoe: layers(
      crossedRibbons(GOLD),
      pump(VIOLET),
      at(1, -24, butterfly(19, "#ffb8ec", "#9fe0ff")),
      at(0, -84, gem(6, VIOLET)),
    ),
  }),
  () => ({
    shoe: layers(
      sole(WHITE),
      boot("#5fd6c0", -62),
      oval(2, -9, 17, 9, WHITE),
      line("M-7-52H7M-7-42H8M-7-32H9", WHITE, 3),
      cord("M-18-63H18", PINK, 5),
      at(16, -44, star(7)),
    ),
  }),
  () => ({
    shoe: layers(
      both(at(8, -28, oval(0, -16, 7, 19, WHITE) + oval(0, -16, 3, 12, "#ffb3d6", { width: 0 }), 14)),
      oval(1, -15, 23, 19, WHITE),
      at(1, 0, both(dot(9, -18, 2.6, "#5b3a8c") + dot(14, -11, 4, "#ffc4dd")) + dot(0, -12, 2.8, PINK)),
    ),
  }),
  () => {
    const shaft = "M-18-134H18C18-90 13-60 14-44H-14C-13-60-18-90-18-134Z";
    const stripes = each(RAINBOW, (colour, i) => flat(`M-20 ${-138 + 15 * i}q20 9 40 0v22h-40Z`, colour));
    return {
      shoe: layers(
        clip(shaft, stripes),
        line(shaft, shade(PINK, 0.4), 1.4),
        sole(GOLD),
        boot(WHITE, -52),
        at(1, -26, star(12)),
      ),
    };
  },
];
