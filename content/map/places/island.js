// What all ten places stand on. The origin is the middle of the lawn, and a place rises about 210 above it.

import { blossom, circle, clipped, curve, darken, ellipse, GOLD, grassTuft, INK, IVORY, leaf, LEAF } from "#kit";
import { lighten, line, linear, mix, path, PINK, place, polygon, radial, rays, SKY, sparkle, times } from "#kit";

const ROCK = ["#e2c8f7", "#8f6fd6"];

/** A pointed crystal that grows up from (x, y). */
export function crystal(x, y, height, tone = SKY, rotate = 0) {
  const body = "M-15 0L-22-66L0-100L22-66L15 0Z";
  const facets = [
    path(body, linear(tone), { stroke: lighten(tone[0], 0.6), strokeWidth: 3 }),
    path("M0-100L22-66L15 0H5L8-62Z", darken(tone[1], 0.15), { opacity: 0.55 }),
    path("M0-100L-22-66L-15 0H-7L-9-62Z", "#fff", { opacity: 0.5 }),
  ];
  return place(x, y, facets, { scale: height / 100, rotate });
}

function rock(tone) {
  const outline = path(
    polygon(
      [
        [-146, 4],
        [-134, 52],
        [-108, 62],
        [-92, 98],
        [-58, 96],
        [-36, 124],
        [-12, 116],
        [8, 142],
        [40, 112],
        [66, 116],
        [88, 84],
        [116, 76],
        [146, 4],
      ],
      13,
    ),
  );
  const facet = (data, color, opacity) => path(data, color, { opacity });
  return [
    place(
      0,
      0,
      clipped(outline, [
        ellipse(0, 60, 170, 100, linear(tone, { from: [0.3, 0.2], to: [0.6, 1] })),
        facet(
          "M-112 30L-108 62L-92 100L-78 40ZM-52 40L-58 96L-36 126L-24 50ZM-6 50L-12 116L8 144L14 50Z",
          "#fff",
          0.24,
        ),
        facet("M30 40L40 112L8 144H80L62 40ZM96 30L88 84L150 90V0Z", darken(tone[1], 0.5), 0.24),
        ellipse(0, 22, 156, 46, darken(tone[1], 0.5), { opacity: 0.3 }),
      ]),
    ),
  ];
}

/** The lawn's edge, which hangs over the rock like icing. */
function turf(tone) {
  const edge = times(21, (index) => {
    const angle = (Math.PI * index) / 20;
    return [154 * Math.cos(angle), 36 * Math.sin(angle) + (index % 2 ? 21 : 10)];
  });
  return path(
    curve([[154, -2], ...edge, [-154, -2], [0, -10]], { closed: true }),
    linear([tone[1], darken(tone[1], 0.12)]),
  );
}

function vine(x, y, length) {
  const leaves = times(Math.floor(length / 13), (index) => leaf(x, y + 12 + index * 13, 17, index % 2 ? 125 : -125));
  return [line(`M${x} ${y}v${length}`, LEAF[1], 2.5), leaves, blossom(x, y + length + 6, 8, IVORY)];
}

export function island(lawn = ["#d2f79a", "#6fcf72"], stone = ROCK) {
  const petal = (x, y, tone) => place(x, y, blossom(0, 0, 8, tone), { scale: [1, 0.8] });
  return [
    [crystal(-74, 84, 40, PINK, 196), crystal(58, 98, 38, SKY, 168), crystal(78, 86, 26, PINK, 150)],
    rock(stone),
    [vine(-132, 30, 56), vine(130, 30, 42)],
    turf(lawn),
    ellipse(0, 0, 154, 38, linear([mix(...lawn, 0.5), lawn[0]]), { stroke: lighten(lawn[0], 0.5), strokeWidth: 3 }),
    [grassTuft(-136, 6, 18), grassTuft(138, 4, 18)],
    [petal(-118, 16, IVORY), petal(-70, 28, PINK), petal(76, 27, IVORY), petal(122, 14, GOLD)],
  ];
}

const GLOBE = { y: -76, radius: 158 };

/** The shining globe behind a place, which sets it off from the valley and says that it can be touched. */
export function globe(inside) {
  const { y, radius } = GLOBE;
  const aura = radial([
    [0.86, "#fffbe0", 0.9],
    [0.93, "#fffbe0", 0.3],
    [1, "#fffbe0", 0],
  ]);
  return place(0, y, [
    circle(0, 0, radius + 26, aura),
    circle(0, 0, radius + 4, "none", { stroke: INK, strokeWidth: 4, opacity: 0.12 }),
    circle(0, 0, radius, radial(inside), { stroke: "#fff", strokeWidth: 7 }),
    rays(0, 0, radius, { count: 14, color: inside[0], opacity: 0.7 }),
    circle(0, 0, radius - 10, "none", { stroke: "#fff", strokeWidth: 4, strokeDasharray: "0 15", opacity: 0.9 }),
  ]);
}

/** A part that twinkles once in a loop, `start` seconds into it. */
export const twinkle = (x, y, radius, start, color = "#fff") => ({
  art: sparkle(x, y, radius, color),
  at: [x, y],
  motion: { scale: { 0: 0, [start]: 0, [start + 0.4]: 1, [start + 0.9]: 0 }, rotate: [0, 90] },
});
