// The twelve animals. Each is a function from a palette to its parts, so that the witch's spell can dye it.

import { bow, daisy, flower, heart, leafy, star } from "../people/ornaments.js";
import { WHITE, at, both, each, flat, glow, layers, line, oval, ovalPath, puffPath, shape } from "../people/pen.js";
import { CHUBBY_HEAD, PLUMP_BODY, ROUND_HEAD, SLIM_BODY, TUFTED_HEAD, arm, bell, birdFoot, body } from "./anatomy.js";
import { collar, edgeOf, foot, head, longEar, longTail, muzzle, neckerchief, nose, pelt } from "./anatomy.js";
import { pointedEar, stripe, whiskers, wing } from "./anatomy.js";
import { beak, snout } from "./face.js";

const ROSY = "#ffb0c6";

const CAT_TAIL = [
  [28, -18, 7],
  [58, -18, 7.5],
  [74, -42, 8],
  [70, -68, 8.5],
  [78, -84, 8.5],
];
const MOUSE_TAIL = [
  [30, -14, 3.5],
  [62, -12, 3.2],
  [82, -34, 3],
  [72, -56, 2.6],
  [58, -48, 2.4],
  [66, -39, 2.2],
];

const tabbyBrow = (colour) => stripe(0, -166, 28, 0, colour, 5) + both(stripe(15, -165, 21, 8, colour));
const tabbyFlanks = (colour, x) => both(stripe(x, -48, 20, 75, colour) + stripe(x + 3, -33, 18, 85, colour));
const tailRings = (colour) => line("M52-6L50-30M66-30L84-28M62-52L86-54", colour, 6);
const bobtail = (x, colour) => pelt(puffPath(x, -22, 14, 14, 8, 0.55), colour);
const forelock = (colour) =>
  pelt("M-12-158Q-15-172-6-176Q-6-169-2-167Q0-179 11-178Q5-171 7-166Q12-169 17-166Q12-163 11-158", colour);
const breastFeathers = (colour) =>
  each(
    [
      [-14, -40],
      [0, -40],
      [14, -40],
      [-7, -29],
      [7, -29],
      [-14, -18],
      [0, -18],
      [14, -18],
    ],
    ([x, y]) => line(`M${x - 4} ${y}q4 6 8 0`, colour, 1.8),
  );
const tailFeathers = (colours) =>
  each(colours, (colour, i) => at(34, -22, pelt("M0 0C-14-20-10-46 0-50C10-46 14-20 0 0Z", colour), 40 + 24 * i));

const kitten = (p) => ({
  head: head(TUFTED_HEAD, p, tabbyBrow(p.mark), both(stripe(70, -118, 20, 80, p.mark)), muzzle(p)),
  nose: nose() + whiskers(edgeOf(p.fur)),
  mouth: snout(),
  ear: pointedEar(p.fur, p.inner),
  hat: at(38, -157, bow(17, "#ff7fbb"), 24),
  body: body(SLIM_BODY, p, tabbyFlanks(p.mark, 44)) + collar("#ff7fbb", bell()),
  arm: arm(p.fur, p.pale),
  foot: foot(p.pale, p.inner),
  tail: longTail(CAT_TAIL, p.fur, tailRings(p.mark), flat(ovalPath(78, -86, 16), p.pale)),
});

const tuxedoCat = (p) => ({
  head: head(TUFTED_HEAD, p, flat("M0-140Q6-104 30-95Q56-90 60-70L0-50L-60-70Q-56-90-30-95Q-6-104 0-140Z", p.pale)),
  nose: nose() + whiskers(edgeOf(p.fur)),
  mouth: snout(),
  ear: pointedEar(p.fur, p.inner),
  body: body(SLIM_BODY, p) + at(0, -52, bow(18, "#ff5f7e")),
  arm: arm(p.fur, p.pale),
  foot: foot(p.pale, p.inner),
  tail: longTail(CAT_TAIL, p.fur, flat(ovalPath(78, -86, 20), p.pale)),
});

const calicoCat = (p) => ({
  head: head(CHUBBY_HEAD, p, flat(ovalPath(48, -138, 42, 44), p.mark), flat(ovalPath(-50, -156, 36, 26), "#a98877")),
  nose: nose() + whiskers(edgeOf(p.fur)),
  mouth: snout(),
  ear: at(4, -14, pointedEar(p.mark, p.inner), 0, 0.9),
  leftEar: at(4, -14, pointedEar("#a98877", p.inner), 0, 0.9),
  body:
    body(PLUMP_BODY, p, flat(ovalPath(-58, -36, 24), p.mark), flat(ovalPath(60, -28, 20), "#a98877")) +
    collar("#4fcfae", bell()),
  arm: arm(p.fur, p.pale),
  foot: foot(p.fur, p.inner),
  tail: at(14, 4, longTail(CAT_TAIL, p.mark, tailRings(p.fur))),
  plump: true,
});

const mouse = (p) => ({
  head: head(ROUND_HEAD, p, muzzle(p, 24)) + forelock(p.fur),
  nose: oval(0, -97, 6, 5, "#ff7f9f", { width: 1.1 }) + whiskers(edgeOf(p.fur)),
  mouth: snout({ teeth: true }),
  ear: pelt(
    ovalPath(56, -162, 36),
    p.fur,
    flat(ovalPath(56, -160, 25), p.inner),
    glow(50, -152, 20, 20, "#ff7f9f", 0.6),
  ),
  body: body(SLIM_BODY, p) + neckerchief("#ff6f7e"),
  arm: arm(p.fur, p.inner),
  foot: foot(p.inner, "#ff8fae", 13),
  tail: longTail(MOUSE_TAIL, p.inner),
});

const whiteRabbit = (p) => ({
  head: head(ROUND_HEAD, p),
  nose: nose(),
  mouth: snout({ teeth: true }),
  ear: at(25, -154, longEar(p.fur, p.inner, 80), 9),
  hat: at(-33, -155, leafy(17, flower(15, "#ff8fc4")), -24),
  body: body(SLIM_BODY, p) + at(0, -52, bow(17, "#6cc4f8")),
  arm: arm(p.fur, p.fur),
  foot: foot(p.fur, p.inner, 18),
  tail: bobtail(48, p.fur),
});

const lopRabbit = (p) => ({
  head: head(ROUND_HEAD, p, flat("M0-160Q9-130 9-106L0-90L-9-106Q-9-130 0-160Z", p.pale), muzzle(p, 30)),
  nose: nose(),
  mouth: snout({ teeth: true }),
  ear: at(44, -150, longEar(p.mark, p.inner, 92), 152),
  hat: each([-26, 26, 0], (x) => at(x, -163 + Math.abs(x) * 0.2, leafy(12, daisy(12, WHITE)), x / 2)),
  body: body(SLIM_BODY, p) + collar("#8fd67a", heart(10, "#ff7fbb")),
  arm: arm(p.fur, p.pale),
  foot: foot(p.pale, p.inner, 18),
  tail: bobtail(48, p.pale),
});

const carrot = () =>
  at(
    0,
    2,
    line("M0-8L-4-15M0-8V-17M0-8L4-15", "#4fb85f", 2.6) + shape("M-6-7Q0-12 6-7Q4 6 0 14Q-4 6-6-7Z", "#ff9440"),
    24,
  );

const plumpRabbit = (p) => ({
  head: head(CHUBBY_HEAD, p, muzzle(p, 30)),
  nose: nose("#f2608f"),
  mouth: snout({ teeth: true }),
  ear: at(26, -152, longEar(p.fur, p.inner, 52) + at(-5, -45, longEar(p.fur, null, 44), 104, 0.8), 12),
  leftEar: at(26, -152, longEar(p.fur, p.inner, 70), 12),
  body: body(PLUMP_BODY, p) + collar("#a47cf5", carrot()),
  arm: arm(p.fur, p.pale),
  foot: foot(p.pale, p.inner, 18),
  tail: bobtail(66, p.pale),
  plump: true,
});

const acorn = () =>
  shape("M-7-2H7Q8 9 0 13Q-8 9-7-2Z", "#f0b468", { width: 1.2 }) +
  shape("M-9 0Q-9-9 0-9Q9-9 9 0Z", "#96603f", { width: 1.2 });

const squirrel = (p) => ({
  head: head(TUFTED_HEAD, p, both(flat(ovalPath(30, -80, 42, 22), p.pale)), stripe(0, -166, 40, 0, p.mark, 8)),
  nose: nose("#7a4a3a"),
  mouth: snout({ teeth: true }),
  ear: pelt(
    "M22-154Q22-180 40-190Q42-198 40-204Q52-198 50-187Q62-168 52-140Z",
    p.fur,
    flat("M32-154Q32-172 43-180Q52-166 47-148Z", p.inner),
    flat(ovalPath(46, -200, 14), p.mark),
  ),
  body: body(SLIM_BODY, p) + collar("#6fcf6f", acorn()),
  arm: arm(p.fur, p.pale),
  foot: foot(p.fur, p.pale),
  tail: pelt(
    "M26-8C74 0 106-26 104-66C103-82 100-90 104-96C128-90 138-116 126-138C112-164 68-164 54-128C42-96 62-66 30-44Z",
    p.mark,
    line("M44-22C82-28 86-56 80-86C74-120 88-140 106-132C118-126 116-110 106-112", p.fur, 20),
    line("M44-22C82-28 86-56 80-86C74-120 88-140 106-132C118-126 116-110 106-112", p.pale, 6, 0.8),
  ),
});

const owl = (p) => ({
  head: head(
    ROUND_HEAD,
    p,
    both(line(ovalPath(27, -109, 28, 30), p.mark, 5)),
    both(flat(ovalPath(27, -109, 28, 30), p.pale)),
    line("M-5-152L0-146L5-152M-17-156L-13-151L-9-157M17-156L13-151L9-157", p.pale, 2),
  ),
  mouth: beak(),
  ear: pelt("M22-158Q44-166 60-184Q64-172 60-164L68-166Q66-146 54-134Z", p.mark),
  body: body(PLUMP_BODY, p) + breastFeathers(p.mark) + at(0, -55, star(11)),
  arm: wing(p.mark, p.fur),
  foot: birdFoot(),
  plump: true,
});

const chick = (p) => ({
  head: head(ROUND_HEAD, p),
  mouth: beak(),
  crest: shape("M-17-158C-32-176-14-188-8-174C-12-198 14-198 9-174C18-188 33-174 17-158Z", "#ff6474"),
  body:
    body(PLUMP_BODY, p) +
    pelt(
      "M-60-36L-46-24L-32-38L-16-24L0-38L16-24L32-38L46-24L60-36C62-10 36-1 0-1C-36-1-62-10-60-36Z",
      "#fff8f0",
      each(
        [
          [-34, -16],
          [-2, -14],
          [30, -18],
        ],
        (spot) => flat(ovalPath(...spot, 4.5), "#9fe0ff"),
      ),
    ),
  arm: wing(p.fur, p.mark),
  foot: birdFoot(),
  tail: at(12, -8, tailFeathers([p.mark, p.fur]), 0, 0.9),
  plump: true,
});

const bluebird = (p) => ({
  head: head(ROUND_HEAD, p, both(flat(ovalPath(25, -104, 28, 30), p.pale)), flat(ovalPath(0, -76, 44, 22), p.pale)),
  mouth: beak(),
  crest: each([-30, 34, 2], (turn) => at(0, -158, pelt("M0 4C-12-12-10-30 2-36C4-24 12-12 0 4Z", p.mark), turn)),
  body: body(SLIM_BODY, p) + glow(0, -46, 22, 18, "#ffb168", 0.9) + collar("#ffe470", flower(9, "#ff8fc4")),
  arm: wing(p.fur, p.mark),
  foot: birdFoot(),
  tail: tailFeathers([p.mark, p.fur, p.mark]),
});

const curls = (colour, spots) => each(spots, ([x, y]) => line(`M${x - 4} ${y}a4.5 4.5 0 1 1 5 4`, colour, 1.5, 0.55));

const lamb = (p) => ({
  head: layers(
    pelt(puffPath(0, -116, 62, 52, 13, 0.56), p.fur),
    head(ovalPath(0, -104, 54, 43), { fur: p.pale }),
    pelt(
      puffPath(0, -152, 36, 15, 8, 0.56),
      p.fur,
      curls(edgeOf(p.fur), [
        [-18, -152],
        [2, -158],
        [20, -150],
      ]),
    ),
  ),
  nose: nose(),
  mouth: snout(),
  ear: at(56, -128, longEar(p.pale, p.inner, 56), 104, 0.78),
  body:
    pelt(
      puffPath(0, -44, 47, 35, 12, 0.56),
      p.fur,
      glow(0, -64, 50, 18, edgeOf(p.fur), 0.5),
      curls(edgeOf(p.fur), [
        [-16, -28],
        [14, -24],
      ]),
    ) + collar("#ff7fbb", bell()),
  arm: arm(p.pale, p.mark),
  foot: at(26, -11, pelt(ovalPath(0, 0, 13, 12), p.mark) + line("M0 3V11", edgeOf(p.mark), 1.6)),
  tail: bobtail(58, p.fur),
  plump: true,
});

const animal = (draw, [fur, pale, mark], iris, spell) => ({
  draw,
  palette: { fur, pale, mark, inner: ROSY },
  iris,
  spell,
});

/** By model name: the drawing, its colours, the colour of its eyes, and the colour that the spell gives it. */
export const SPECIES = {
  c_cat: animal(kitten, ["#ffbb66", "#fff6e6", "#f08f3c"], "#4fbf7a", "#a07cf0"),
  c_mouse: animal(mouse, ["#c6c0de", "#f9f5ff", "#a49cc4"], "#9a6a4a", "#5fc9b0"),
  c_owl: animal(owl, ["#cf9a6c", "#fff3dc", "#a56f4c"], "#ffb52e", "#7f8cf2"),
  c_rabbit01: animal(lopRabbit, ["#ecc193", "#fff8ec", "#cf9a68"], "#9a6a4a", "#8fcc5c"),
  c_rabbit02: animal(whiteRabbit, ["#fdf6fa", "#ffe6f0", "#f0dcea"], "#5aa9f5", "#d677dd"),
  c_squirrel: animal(squirrel, ["#ee9254", "#fff1da", "#c9663a"], "#9a6a4a", "#5db4e0"),
  chicken: animal(chick, ["#ffe061", "#fff6bd", "#ffc23a"], "#b9794d", "#8fcc5c"),
  fatcat: animal(calicoCat, ["#fff7ee", "#ffffff", "#ffab52"], "#e0a030", "#a07cf0"),
  cat: animal(tuxedoCat, ["#9a9cc4", "#ffffff", "#7778a6"], "#7fd05a", "#5fc9b0"),
  fatrabbit: animal(plumpRabbit, ["#ffc6dc", "#fff5f9", "#ff9fc4"], "#a47cf5", "#7f8cf2"),
  littleblue: animal(bluebird, ["#6cc0fa", "#f3fbff", "#4690ea"], "#4a7fe0", "#d677dd"),
  sheep: animal(lamb, ["#fbf7ff", "#ffe2c8", "#b58a72"], "#5aa9f5", "#9a72d9"),
};
