import { blossom, circle, clipped, ellipse, glow, GOLD, GRASS, heart, line, linear, ORANGE, outlined } from "#kit";
import { PINK, place, raised, RED, rect, roundButton, SIGNS, SKY, slab, SNOW, sparkle, star, tile, VIOLET } from "#kit";
import { picture } from "#pack";

const ui = (name, drawing, size) => picture(`game/01_common/ui/${name}.png`, drawing, { size });

/** A menu's cell, and under the suffix "_l" its selected look. */
function cell(name, size, options) {
  const face = (selected) => tile(size - 8, size - 9, { ...options, selected });
  return [ui(name, place(0, -1, face(false)), size), ui(`${name}_l`, place(0, -1, face(true)), size)];
}

/** The price is written round three tenths of the badge's width. */
const priceTag = [slab(-4, 0, 64, 34, 17, linear(SNOW), { stroke: GOLD[1], strokeWidth: 3 }), star(16, 0, 20)];

const takeOff = [circle(0, 0, 31, "none", { stroke: RED, strokeWidth: 11 }), line("M-21-21L21 21", RED, 11)];

function snapshotOfMeadow() {
  const view = [
    rect(-30, -24, 60, 48, linear(SKY)),
    circle(14, -10, 7, GOLD),
    ellipse(-14, 22, 34, 18, GRASS),
    ellipse(22, 26, 30, 17, GRASS),
  ];
  return [slab(0, 0, 62, 52, 5, "#fff"), clipped(slab(0, 0, 53, 43, 3), view), blossom(-11, 7, 9)];
}

const album = [
  place(14, -44, snapshotOfMeadow(), { rotate: 16, scale: 0.7 }),
  slab(3, 10, 98, 104, 12, VIOLET[1]),
  slab(2, 7, 92, 98, 8, "#fff7ea"),
  slab(-2, 2, 96, 100, 12, PINK),
  slab(-42, 2, 16, 100, 7, VIOLET),
  [-30, 2, 34].map((y) => slab(-44, y, 20, 7, 4, GOLD)),
  place(6, -4, snapshotOfMeadow(), { rotate: -6 }),
  heart(30, 33, 12, RED),
];

export default [
  cell("frame005", 120, {}),
  cell("frame006", 92, { tone: ["#fff1f8", "#ffa3cd"], radius: 30 }),
  ui("cancel", takeOff, 100),
  ui("up", roundButton(SIGNS.left, PINK, 84), 84),
  ui("down", roundButton(SIGNS.right, PINK, 84), 84),
  ui("skip", roundButton(SIGNS.skip, ORANGE, 104), 104),
  ui("starSmall", priceTag, [78, 44]),
  ui("star", [glow(0, 2, 60, GOLD[0]), star(0, 3, 50)], 120),
  ui(
    "endStar",
    [glow(0, 4, 100, GOLD[0], 1), outlined(star(0, 6, 80), "#fff", 5), sparkle(52, -48, 18), sparkle(-62, 40, 11)],
    200,
  ),
  ui("albumicon", place(0, 4, raised(outlined(album, "#fff", 4), { lift: 3, blur: 2 })), [132, 156]),
  picture("base/none.png", "", { size: 2 }),
  picture("pen/solid_brush.png", circle(0, 0, 31, "#fff"), { size: 64 }),
];
