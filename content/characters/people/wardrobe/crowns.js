// A crown is { front } and, for veils and brims, a `back` that hangs behind the hair.

import { bow, butterfly, crystal, daisy, drop, flower, gem, heart, leaf, leafy, moon, pearl } from "../ornaments.js";
import { rose, shell, snowflake, sparkle, star, strawberry } from "../ornaments.js";
import { GOLD, LEAF, PINK, RAINBOW, SILVER, SKY, VIOLET, WHITE, at, both, clip, cord, dot, each } from "../pen.js";
import { glow, layers, line, oval, shade, shape, strung, times } from "../pen.js";

const headband = (colour) => cord("M-100-622C-94-722 94-722 100-622", colour, 8);

/** The band of a tiara, and things set along it. */
export const circlet = (colour) => cord("M-62-672Q0-702 62-672", colour, 7);
export const alongCirclet = (count, rise, draw) => strung(count, [-56, -676 - rise], [56, -676 - rise], -14, draw);
export const wreath = (count, draw) => strung(count, [-92, -638], [92, -638], -42, draw);

/** 1 in the middle of a row, 0 at its ends. */
const middle = (t) => 1 - Math.abs(2 * t - 1);

export function pointedCrown(metal, jewel) {
  const points = "M-46-680L-58-732L-27-712L0-750L27-712L58-732L46-680Q0-692-46-680Z";
  return layers(
    shape(points, metal),
    line("M-46-716L-40-694", WHITE, 3.5, 0.7),
    cord("M-47-680Q0-692 47-680", metal, 8),
    both(at(58, -734, pearl(7))),
    at(0, -752, pearl(8)),
    at(0, -710, jewel),
  );
}

const littleCrown = () => ({ front: pointedCrown(GOLD, heart(13, "#ff4f94")) });

const bigBow = () => ({
  front:
    headband("#ff5f8f") +
    at(30, -706, bow(62, "#ff5f8f") + both(dot(40, -24, 5) + dot(52, -2, 4.5) + dot(34, 12, 4)), 14),
});

const iceCrown = () => ({
  front: layers(
    alongCirclet(7, 18, (_, t) => at(0, -16 * middle(t), crystal(20 + 20 * middle(t), "#9fe0ff"), 56 * t - 28)),
    circlet(SILVER),
    at(0, -692, oval(0, 0, 16, 16, SKY) + snowflake(14)),
    both(at(44, -742, sparkle(9))),
  ),
});

const flowerWreath = () => ({
  front:
    wreath(8, (i, t) => at(0, 0, leaf(15), 140 * t - 70 + (i % 2 ? 20 : -20))) +
    wreath(7, (i) => [flower(18, "#ff9cc8"), daisy(18), flower(19, "#c3a0fb")][Math.abs(i - 3) % 3]),
});

const shellTiara = () => ({
  front: layers(
    both(cord("M56-680Q74-700 70-722M68-700L84-706", "#ff9f8a", 5) + at(38, -706, shell(22, "#9feee0"), 26)),
    at(0, -720, shell(35, "#ffc4e6")),
    alongCirclet(11, 0, () => pearl(6.5)),
    at(0, -696, pearl(11)),
    both(at(66, -656, drop(9, SKY))),
  ),
});

function rabbitEars() {
  const ear = (fabric) => shape("M0 0C-30-30-22-90 0-94C22-90 30-30 0 0Z", fabric);
  const whole = ear(WHITE) + at(0, -12, ear("#ffb3d6"), 0, 0.66);
  return {
    front: at(-34, -686, whole, -14) + at(36, -686, whole, 26) + headband("#ffd3e8") + at(62, -684, bow(19, SKY), 30),
  };
}

function roseVeil() {
  const veil =
    "M-70-690C-150-640-176-500-190-410Q-160-384-130-400Q-70-370 0-392Q70-370 130-400Q160-384 190-410C176-500 150-640 70-690Z";
  const lace = both(
    strung(7, [190, -410], [70, -386], 8, () => pearl(5, WHITE)) +
      line("M110-640Q150-520 156-410", WHITE, 3, 0.7) +
      at(160, -470, sparkle(9)),
  );
  return {
    back: shape(veil, [WHITE, "#fff0fa"], { opacity: 0.75, edge: WHITE }) + lace,
    front: layers(
      both(cord("M0-692C4-740 46-736 34-710C28-700 18-706 22-714M36-688C46-716 70-706 62-690", SILVER, 3.5)),
      at(0, -730, drop(14, "#ffc4e6")),
      wreath(7, (_, t) => leafy(12, rose(12 + 6 * middle(t), t === 0.5 ? PINK : WHITE))),
    ),
  };
}

const sunHat = () => ({
  back: oval(0, -650, 168, 56, "#e8b868"),
  front: layers(
    shape("M-168-650C-160-716 160-716 168-650C120-680-120-680-168-650Z", "#ffdf94"),
    shape("M-84-680C-84-770 84-770 84-680Q0-694-84-680Z", "#ffdf94"),
    line("M-60-722Q0-738 60-722M-150-668Q-120-682-90-684M150-668Q120-682 90-684", "#d9a04a", 2, 0.6),
    shape("M-84-678L-80-700Q0-714 80-700L84-678Q0-692-84-678Z", SKY),
    at(58, -696, leafy(22, daisy(24))),
  ),
});

const moonHalo = () => ({
  front: layers(
    strung(7, [-104, -676], [104, -676], -72, (i, t) =>
      at(0, 0, line("M0 0V42", GOLD, 2.5) + (i % 2 ? star(10, WHITE) : star(15)), 110 * t - 55),
    ),
    headband(GOLD),
    glow(0, -722, 44, 44, "#fff8c9"),
    at(0, -722, moon(29, "#ffe470"), -45),
    at(0, -698, gem(11, VIOLET)),
  ),
});

function catEars() {
  const ear = (fabric) => shape("M-30 6Q-22-40 0-56Q22-40 30 6Z", fabric);
  return {
    front:
      both(at(62, -682, ear("#8f7ab8") + at(0, -2, ear("#ffc4dd"), 0, 0.62), 28)) +
      headband("#8f7ab8") +
      at(0, -698, bow(17, PINK) + pearl(7, GOLD)),
  };
}

const royalCrown = () => ({
  front: layers(
    shape("M-56-688C-96-756-20-762 0-744C20-762 96-756 56-688Z", "#e8406e"),
    both(cord("M54-690C92-754 20-764 0-742", GOLD, 7) + strung(3, [66, -730], [26, -753], -8, () => pearl(4.5))),
    cord("M0-690V-746", GOLD, 11),
    at(0, -760, star(15)),
    shape("M-62-698Q0-710 62-698Q72-684 62-672Q0-684-62-672Q-72-684-62-698Z", WHITE),
    strung(5, [-50, -686], [50, -686], -6, (i) => gem(i === 2 ? 12 : 8, i % 2 ? LEAF : SKY)),
  ),
});

const berryBeret = () => ({
  front: at(
    -14,
    -688,
    layers(
      shape("M-84 16C-130-10-80-58 0-58C80-58 130-10 84 16Q0-4-84 16Z", "#ff5f78"),
      each(
        [
          [-70, -12],
          [-40, -30],
          [-24, -10],
          [16, -14],
          [44, -32],
          [68, -10],
        ],
        ([x, y]) => at(x, y, drop(5.5, "#fff3a6")),
      ),
      cord("M-84 16Q0-4 84 16", WHITE, 8),
      each([-105, -65, 65, 105, 180], (turn) => at(0, -56, leaf(turn === 180 ? 13 : 19), turn)),
      cord("M0-56Q-2-70 8-76", LEAF, 6),
      at(84, 10, strawberry(14)),
    ),
    -10,
  ),
});

function unicornHorn() {
  const horn = "M-20-690L-3-780Q0-786 3-780L20-690Z";
  const twists = times(5, (i) => line(`M-24 ${-696 - 17 * i}q24 2 48-16`, RAINBOW[5 - i], 5));
  const ear = shape("M-19 4Q-22-30 0-48Q22-30 19 4Z", WHITE) + shape("M-9 0Q-11-20 0-33Q11-20 9 0Z", "#ffb3d6");
  return {
    front: layers(
      both(at(66, -682, ear, 30)),
      shape(horn, "#fff0a8") + clip(horn, twists),
      alongCirclet(5, 2, (i, t) => leafy(12, rose(14 + 4 * middle(t), [SKY, VIOLET, PINK][2 - Math.abs(i - 2)]))),
      at(18, -764, sparkle(11)),
    ),
  };
}

const feelers = () => ({
  front: layers(
    both(cord("M24-696C26-740 52-764 70-750C80-738 64-728 58-738", "#8f6be0", 4) + at(72, -756, heart(13, PINK), 20)),
    headband(LEAF),
    at(-66, -676, butterfly(28, "#ffb84f", "#ffe470"), -28),
    at(72, -668, flower(13, WHITE)),
  ),
});

function steepleHat() {
  const cone = "M-54 0L-4-92Q0-98 4-92L54 0Q0-12-54 0Z";
  const streamer = "M50-770C150-780 150-640 196-560Q160-560 150-520C110-600 130-720 50-770Z";
  return {
    back: shape(streamer, ["#ffe3f4", "#ffb8e0"], { opacity: 0.85 }),
    front: at(
      22,
      -682,
      shape(cone, "#c3a0fb") +
        clip(cone, line("M-50-14L40-48M-30-52L30-76", WHITE, 5, 0.8)) +
        strung(8, [-52, 0], [52, 0], -6, () => pearl(9)) +
        at(0, -92, star(12)),
      17,
    ),
  };
}

function jewelCrown() {
  const arches =
    "M-62-676Q-84-700-84-728Q-62-724-54-708Q-58-734-44-750Q-26-736-24-716Q-22-750 0-768Q22-750 24-716Q26-736 44-750Q58-734 54-708Q62-724 84-728Q84-700 62-676Q0-694-62-676Z";
  return {
    front: layers(
      glow(0, -722, 104, 60, "#fff8c9", 0.6),
      shape(arches, ["#fff6b8", "#ffd24f", "#ffb02e"], { edge: shade(GOLD, 0.7) }),
      both(
        at(84, -730, pearl(6)) + at(44, -752, pearl(6)) + at(40, -718, drop(10, SKY)) + at(68, -704, drop(7, LEAF), 25),
      ),
      at(0, -768, star(11, WHITE)) + at(0, -722, heart(19, "#ff4f94")),
      circlet(GOLD) + alongCirclet(7, 0, (i) => gem(8, RAINBOW[i % 6])),
      both(strung(7, [60, -668], [0, -660], 10, () => pearl(2.8)) + at(70, -756, sparkle(9))),
      at(0, -648, drop(10, PINK)),
    ),
  };
}

export const CROWNS = [
  littleCrown,
  bigBow,
  iceCrown,
  flowerWreath,
  shellTiara,
  rabbitEars,
  roseVeil,
  sunHat,
  moonHalo,
  catEars,
  royalCrown,
  berryBeret,
  unicornHorn,
  feelers,
  steepleHat,
  jewelCrown,
];
