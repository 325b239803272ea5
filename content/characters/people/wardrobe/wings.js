// Each drawing is the right wing, growing from the origin: up to 295 out, 260 up and 230 down.

import { HEART, cloud, crystal, daisy, drop, flower, gem, heart, moon, pearl, snowflake } from "../ornaments.js";
import { sparkle, star, sweet } from "../ornaments.js";
import { GOLD, PINK, RAINBOW, SKY, WHITE, at, clip, cord, dot, each, layers, lerp, line, ovalPath } from "../pen.js";
import { shape, strung, times, tint } from "../pen.js";

/** A see-through wing whose colours run from the root to the tip. */
export const gauze = (d, colours, edge = WHITE, width = 4) =>
  shape(d, colours, { span: [40, 0, 270, 0], edge, width, opacity: 0.9 });

const scatter = (places, draw) => each(places, ([x, y, r], i) => at(x, y, draw(r, i)));
const spots = (places, colour) => scatter(places, (r) => dot(0, 0, r, colour));

/** Blades that spread from the root; each is [turn from straight out, length, colour?], and `draw` points along x. */
export const fan = (blades, draw) => each(blades, ([turn, length, colour]) => at(0, 0, draw(length, colour), turn));

export const blade = (length, half) =>
  `M0 0C${0.4 * length} ${-0.4 * half} ${length} ${-2.2 * half} ${length} 0C${length} ${2.2 * half} ${0.4 * length} ${0.4 * half} 0 0Z`;
export const spear = (length, half) => `M0 0Q${0.7 * length} ${-2 * half} ${length} 0Q${0.7 * length} ${2 * half} 0 0Z`;

const UPPER = "M0 0C50-130 190-240 250-190C300-130 220 10 0 0Z";
const LOWER = "M0 0C90-10 226 10 214 104C196 190 60 140 0 0Z";

function feathered(rows, tip = () => "") {
  const row = (fabric, reach) =>
    times(8, (_, t) => {
      const [x, y] = [lerp(70, 172, t), lerp(10, -140, t ** 0.8)];
      const length = reach * lerp(120, 140, t);
      return at(
        x,
        y,
        shape(blade(length, 19), fabric) +
          line(`M20 0H${0.8 * length}`, WHITE, 2, 0.6) +
          at(length - 16, 0, tip(reach)),
        lerp(58, -42, t),
      );
    });
  return each(rows, (fabric, i) => row(fabric, [1.05, 0.74, 0.42][i])) + cord("M4 6Q90-20 112-76T174-142", rows[2], 14);
}

const fairy = () =>
  layers(
    gauze(LOWER, [WHITE, "#d4f0ff", "#ffc4ec"]),
    gauze(UPPER, [WHITE, "#bfeaff", "#cfb0ff"]),
    line("M20-10Q130-70 196-140C214-166 180-176 178-154M20 10Q110 40 160 84C176 106 146 112 144 96", WHITE, 3.5),
    scatter(
      [
        [228, -150, 14],
        [206, -84, 9],
        [184, 58, 9],
      ],
      (r) => sparkle(r),
    ),
  );

const hearts = () =>
  layers(
    at(132, 70, shape(HEART, "#ffb8dc", { edge: WHITE, width: 1 }), 122, 4.4),
    at(156, -84, shape(HEART, "#ff8fc0", { edge: WHITE, width: 0.7 }), 60, 6.4),
    line("M0 0L60-30M0 0L70 30", WHITE, 9),
    at(176, -94, heart(52, "#ffe3f2"), 60) + at(146, 78, heart(30, WHITE), 122),
  );

const angel = () => feathered(["#e6e3ff", "#f4f2ff", WHITE]);

const dragonfly = () =>
  fan(
    [
      [16, 236],
      [-8, 272],
      [-33, 290],
    ],
    (length) => {
      const d = blade(length, 38);
      const veins = line(`M0 0H${length}` + times(6, (i) => `M${104 + 30 * i}-40l-22 40l22 40`), WHITE, 2, 0.8);
      return gauze(d, ["#f0fff8", "#a8f0dc", "#8fd0ff"]) + clip(d, veins);
    },
  );

const frost = () =>
  fan(
    [
      [46, 190],
      [24, 236],
      [-58, 250],
      [2, 250],
      [-18, 270],
      [-38, 310],
    ],
    (length) =>
      layers(
        gauze(`M0 0L${0.76 * length}-30L${length} 0L${0.76 * length} 30Z`, [WHITE, "#c9efff", "#7fc4fb"], WHITE, 3),
        line(`M0 0H${length}`, WHITE, 1.6, 0.8),
        at(0.77 * length, 0, snowflake(17)),
      ),
  );

function monarch() {
  const [upper, lower] = [
    "M0 0C40-140 200-230 266-196C276-120 230-10 0 0Z",
    "M0 0C100-14 220 0 208 86C190 176 60 150 0 0Z",
  ];
  const pane = (d, veins) =>
    shape(d, ["#ffe470", "#ffa33f", "#ff7a45"], { span: [30, 0, 260, 0] }) +
    clip(d, line(veins, "#6b3f6e", 4) + line(d, "#6b3f6e", 36));
  return layers(
    pane(lower, "M0 0L210 60M0 0L170 140"),
    pane(upper, "M0 0Q130-110 250-190M100-76L250-110M0 0L220-56"),
    spots([
      [252, -188, 6],
      [255, -160, 4.5],
      [246, -130, 5.5],
      [230, -100, 4],
      [208, -72, 5],
      [220, -194, 4],
      [199, 66, 5],
      [194, 96, 4],
      [174, 120, 5],
      [146, 128, 4],
    ]),
  );
}

const peacock = () =>
  fan(
    [
      [44, 200],
      [24, 236],
      [-56, 262],
      [4, 256],
      [-16, 272],
      [-36, 292],
    ],
    (length) =>
      layers(
        shape(blade(length, 42), ["#a8f0a0", "#3fc9b0", "#2fa8d6"], { span: [40, 0, length, 0] }),
        line(`M0 0H${length - 50}`, GOLD, 2.5),
        at(length - 38, 0, drop(30, GOLD) + at(0, 5, drop(20, "#5fe0f0")) + at(0, 8, pearl(9, "#5c4ac9")), -90),
      ),
  );

const leaves = () =>
  layers(
    fan(
      [
        [32, 220, "#b4e86f"],
        [-2, 262, "#5fc97a"],
        [-38, 316, "#8fdc6f"],
      ],
      (length, colour) =>
        shape(spear(length, 58), colour) +
        line(
          `M0 0H${length - 26}` + times(4, (i) => `M${length * (0.5 + 0.1 * i) + 14}-32l-26 32l26 32`),
          tint(colour, 0.6),
          3,
        ),
    ),
    scatter(
      [
        [170, -150, 12],
        [190, 4, 9],
        [128, 84, 8],
      ],
      (r) => drop(r, "#d9f6ff"),
    ),
    at(196, -136, daisy(19)),
  );

function nightMoth() {
  const upper = "M0 0C30-150 170-230 276-216Q240-170 258-128Q220-110 226-62Q130 6 0 0Z";
  const lower = "M0 0C110-10 214 10 200 84Q170 110 214 210Q150 170 128 126C70 120 24 60 0 0Z";
  const colours = ["#4a3fb0", "#6a52d6", "#d08cf0"];
  return layers(
    gauze(lower, colours, GOLD) + gauze(upper, colours, GOLD),
    at(192, -146, moon(28, "#fff3a6")),
    scatter(
      [
        [236, -192, 10],
        [188, -76, 11],
        [152, 62, 16],
        [168, 138, 8],
      ],
      (r) => star(r),
    ),
    scatter(
      [
        [140, -150, 9],
        [226, -122, 7],
        [176, 32, 7],
        [118, 90, 7],
      ],
      (r) => sparkle(r),
    ),
  );
}

function littleDragon() {
  const web = "M0 0Q60-150 170-196Q250-150 276-50Q226-80 208-4Q166-40 136 44Q80 0 0 30Z";
  return (
    shape(web, ["#ffc4ec", "#e08cf0"]) +
    cord("M170-196Q206-110 208-4M170-196Q160-70 136 44", "#9a6be0", 4) +
    cord("M0 0Q60-150 170-196Q250-150 276-50", "#9a6be0", 10) +
    at(172, -204, heart(15, GOLD))
  );
}

const firebird = () =>
  feathered(["#ff6b6b", "#ffa33f", "#ffe470"], (reach) => (reach > 1 ? gem(8, "#fff3a6") : "")) +
  scatter(
    [
      [226, -226, 11],
      [262, -110, 9],
      [190, 70, 10],
    ],
    (r) => sparkle(r, "#fff3a6"),
  );

const petals = () =>
  fan(
    [
      [36, 210],
      [-46, 280],
      [-6, 262],
    ],
    (length) => {
      const d = `M0 0C${0.4 * length}-70 ${length}-96 ${length}-20L${length - 24} 0L${length} 20C${length} 96 ${0.4 * length} 70 0 0Z`;
      return (
        gauze(d, [WHITE, "#ffd9ea", "#ff9cc8"], "#ff8fc0", 2.5) +
        line(`M0 0L${0.68 * length}-16M0 0L${0.72 * length} 16`, "#ff8fc0", 2) +
        at(0.68 * length, -16, pearl(6, GOLD)) +
        at(0.72 * length, 16, flower(13, WHITE))
      );
    },
  );

const bubbles = () =>
  scatter(
    [
      [52, 0, 44],
      [132, 74, 50],
      [124, -70, 62],
      [200, -4, 38],
      [206, -150, 62],
      [200, 112, 20],
      [256, -66, 17],
      [136, -196, 20],
    ],
    (r, i) =>
      layers(
        shape(ovalPath(0, 0, r), [WHITE, tint(RAINBOW[(i + 4) % 6], 0.4), "#bfeaff"], {
          opacity: 0.75,
          edge: WHITE,
          width: 3,
        }),
        line(`M${-0.7 * r} ${-0.15 * r}Q${-0.6 * r} ${-0.6 * r} ${-0.15 * r} ${-0.7 * r}`, WHITE, 0.12 * r),
        r > 45 && sweet(0.36 * r, i % 4 ? SKY : PINK),
      ),
  );

function rainbow() {
  const upper = "M0 0C20-150 150-260 250-236Q290-206 264-168Q288-128 250-100Q258-54 208-44Q130 10 0 0Z";
  const lower = "M0 0C100-14 230-6 226 62Q246 110 200 126Q196 176 146 160C70 150 20 70 0 0Z";
  const bands = each(RAINBOW, (colour, i) => dot(0, 0, 370 - 48 * i, tint(colour, 0.15))) + dot(0, 0, 80);
  const pane = (d, size) => clip(d, at(0, 0, bands, 0, size)) + line(d, GOLD, 8) + line(d, WHITE, 3.5);
  return layers(
    pane(lower, 0.74) + pane(upper, 1),
    strung(6, [110, -60], [224, -200], 16, (i) => sparkle(6 + 1.8 * i)),
    scatter(
      [
        [250, -232, 17],
        [212, 122, 14],
      ],
      (r) => star(r),
    ),
    at(160, 70, cloud(30)) + at(146, 186, crystal(17, PINK)) + at(232, -28, crystal(15, SKY)),
  );
}

export const WINGS = [
  fairy,
  hearts,
  angel,
  dragonfly,
  frost,
  monarch,
  peacock,
  leaves,
  nightMoth,
  littleDragon,
  firebird,
  petals,
  bubbles,
  rainbow,
];
