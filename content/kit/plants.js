// Plants grow up from their foot at (x, y), except a blossom, which lies round its middle.
import { around, scatter, seeded, times } from "./arrange.js";
import { contactShadow, glow, shine } from "./effects.js";
import { ball, CREAM, darken, GOLD, GRASS, IVORY, LEAF, lighten, linear, mix, PINK, radial, RED } from "./paint.js";
import { SKY, soft, toneOf, tube, VIOLET, WOOD } from "./paint.js";
import { circle, clipped, ellipse, line, markup, path, petalPath, place, polar, scallops } from "./shapes.js";

export const CHERRY = ["#ffdcee", "#f78fc2"];
export const FLOWER_TONES = [IVORY, PINK, GOLD, VIOLET, SKY];

/** Path data for a bumpy mass of leaves, wool or foam round the origin. */
export function puffPath(radiusX, radiusY, bumps = 11, seed = 0) {
  const random = seeded(seed);
  const points = times(bumps, (index) => {
    const [x, y] = polar(random.between(0.86, 0.94), (360 * (index + random.between(-0.2, 0.2))) / bumps);
    return [x * radiusX, y * radiusY];
  });
  const bump = (from, index) => {
    const to = points[(index + 1) % bumps];
    const radius = (Math.hypot(to[0] - from[0], to[1] - from[1]) * 0.6).toFixed(1);
    return `A${radius} ${radius} 0 0 1 ${to.map((value) => value.toFixed(1))}`;
  };
  return `M${points[0].map((value) => value.toFixed(1))}${points.map(bump).join("")}Z`;
}

/** A leaf that grows from (x, y), turned clockwise from straight up. */
export function leaf(x, y, length, rotate = 0, tone = LEAF) {
  const vein = line(`M0 ${-length * 0.08}V${-length * 0.75}`, lighten(toneOf(tone)[0], 0.35), length * 0.03, {
    opacity: 0.8,
  });
  return place(x, y, [path(petalPath(length, length * 0.56, 0.8), tone), vein], { rotate });
}

/** A flower seen from above. */
export function blossom(x, y, radius, tone = PINK, { petals = 5, heart = GOLD, rotate = 0 } = {}) {
  const [light, shade] = toneOf(tone);
  const fill = radial([shade, mix(light, shade, 0.3), lighten(light, 0.25)], { at: [0, 0], radius, absolute: true });
  const edge = radius > 14 ? { stroke: shade, strokeWidth: radius * 0.025, strokeOpacity: 0.6 } : undefined;
  const petal = path(petalPath(radius, (radius * 4.7) / petals), fill, edge);
  const gleam = radius > 14 && shine(-radius * 0.08, -radius * 0.1, radius * 0.2);
  return place(x, y, [around(petals, petal, rotate), circle(0, 0, radius * 0.25, ball(heart)), gleam]);
}

/** A rose seen from above. */
export function rose(x, y, radius, tone = PINK) {
  const [light, shade] = toneOf(tone);
  const petal = (size) =>
    circle(0, -size * 0.48, size * 0.52, linear([lighten(light, 0.3), shade]), {
      stroke: shade,
      strokeWidth: radius * 0.03,
    });
  const curl = line("M0 0a5 5 0 1 1 8 5a11 11 0 1 1-6-21", darken(shade, 0.12), 4);
  const bud = [circle(0, 0, radius * 0.3, ball(tone)), place(0, radius * 0.02, curl, { scale: radius / 85 })];
  return place(x, y, [around(6, petal(radius)), around(5, petal(radius * 0.68), 30), bud]);
}

const HEADS = {
  daisy: (tone) => blossom(0, 0, 27, tone, { petals: 9 }),
  blossom: (tone) => blossom(0, 0, 25, tone),
  rose: (tone) => rose(0, 0, 23, tone),
  tulip: (tone) => [
    path("M0-26C14-14 14 8 0 14C-14 8-14-14 0-26Z", darken(toneOf(tone), 0.08)),
    path("M19-22C25 4 14 18 0 18C-10 4 0-14 19-22Z", tone),
    path("M-19-22C-25 4-14 18 2 18C12 6 0-14-19-22Z", lighten(toneOf(tone), 0.15)),
  ],
  lupin: (tone) =>
    times(11, (index) =>
      circle((index % 2 ? 1 : -1) * (8 - index * 0.7), 22 - index * 5.4, 9 - index * 0.5, ball(tone)),
    ),
};

/** A flower on its stem; its `kind` is "daisy", "blossom", "rose", "tulip" or "lupin". */
export function flower(x, y, height = 100, tone = PINK, { kind = "blossom", lean = 6, leaves = LEAF } = {}) {
  const stem = line(`M0 0Q${-lean * 0.4} -40 ${lean} -74`, leaves[1], 4);
  const head = place(lean, -76, HEADS[kind](tone), { rotate: lean * 1.5 });
  return place(x, y, [stem, leaf(0, -4, 38, -48, leaves), leaf(0, -12, 34, 50, leaves), head], { scale: height / 100 });
}

export function grassTuft(x, y, height = 30, tone = LEAF) {
  const blades = "M-12 0Q-14-12-24-20Q-10-18-5-6Q-7-20-3-32Q3-20 3-7Q8-20 20-25Q11-13 12 0Z";
  return place(
    x,
    y,
    path(
      blades,
      linear([
        [0, tone[0]],
        [0.7, tone[1]],
        [1, tone[1], 0.2],
      ]),
    ),
    { scale: height / 32 },
  );
}

/** A spray of leaves on one arching stalk, for the near corners of a picture. */
export function frond(x, y, length = 220, rotate = 0, tone = LEAF) {
  const pairAt = (index) => {
    const along = 0.16 + index * 0.14;
    const [left, top, size] = [34 * along * along, -170 * along, 62 - index * 6];
    return leaf(left, top, size, -52 + along * 26, tone) + leaf(left, top, size, 58 + along * 20, tone);
  };
  const stalk = line("M0 0Q0-85 30-160", tone[1], 4);
  return place(x, y, [stalk, leaf(28, -155, 44, 22, tone), times(6, pairAt).reverse()], {
    scale: length / 200,
    rotate,
  });
}

/** One lit clump of a crown; its `shadow` runs from 0, in the sun, to 1. */
export function clump([x, y, radiusX, radiusY, shadow], [light, shade], seed) {
  const [top, bottom] = [mix(light, shade, shadow), darken(shade, shadow * 0.2)];
  const dab = (random) =>
    place(0, 0, path(petalPath(13, 8, 0.5), lighten(top, 0.35), { opacity: 0.7 }), {
      rotate: random.between(100, 250),
    });
  return place(x, y, [
    path(
      puffPath(radiusX, radiusY, 11, seed),
      linear([top, mix(top, bottom, 0.55), bottom], { from: [0.3, 0], to: [0.6, 1] }),
    ),
    place(
      -radiusX * 0.14,
      -radiusY * 0.26,
      path(
        puffPath(radiusX * 0.7, radiusY * 0.58, 9, seed + 1),
        linear([
          [0, lighten(top, 0.2), 0.85],
          [0.9, top, 0],
        ]),
      ),
    ),
    scatter(seed, 5, [-radiusX * 0.6, -radiusY * 0.5, radiusX * 1.2, radiusY * 0.8], dab),
  ]);
}

const CROWN = [
  [0, -228, 128, 76, 0.85],
  [8, -332, 88, 66, 0],
  [-84, -280, 72, 58, 0.08],
  [88, -272, 72, 60, 0.22],
  [-100, -214, 62, 46, 0.3],
  [104, -208, 60, 44, 0.45],
  [-4, -256, 78, 56, 0.15],
];

/** A round tree. `blossoms` or `fruit` is the tone of what hangs in it. */
export function tree(x, y, height = 400, tone = GRASS, { seed = x, bark = WOOD, blossoms, fruit } = {}) {
  const trunk =
    "M-44 2Q-20-8-17-60C-14-110-22-150-62-196L-46-208Q-18-180-6-160L-4-220H16L16-150Q30-180 58-200L70-186C30-150 18-110 19-60Q22-8 46 2Q22 9 8 3Q-16 10-44 2Z";
  const hanging = (random) =>
    fruit
      ? circle(0, 0, 11, ball(fruit)) + shine(-4, -4, 7)
      : blossom(0, 0, random.between(8, 13), blossoms, { rotate: random.between(0, 70) });
  const drawing = [
    contactShadow(6, 2, 230, 0.26),
    path(trunk, linear([bark[0], bark[1], darken(bark[1], 0.2)], { from: [-26, 0], to: [30, 0], absolute: true })),
    clipped(path(trunk), ellipse(0, -180, 110, 80, soft(darken(bark[1], 0.6), 0.8))),
    line("M-6-22Q-2-50-5-82M8-58Q6-84 9-108", darken(bark[1], 0.12), 2.5, { opacity: 0.4 }),
    CROWN.map((spot, index) => clump(spot, toneOf(tone), `${seed} ${index}`)),
    (fruit || blossoms) && scatter(seed, fruit ? 9 : 16, [-118, -340, 236, 140], hanging),
  ];
  return place(x, y, drawing, { scale: height / 400 });
}

export function pine(x, y, height = 300, tone = LEAF, { bark = darken(WOOD) } = {}) {
  const tier = (index) => {
    const [half, foot, top] = [92 - index * 20, -34 - index * 62, -160 - index * 47];
    const outline = `M0 ${top}Q${-half * 0.4} ${foot - 36} ${-half} ${foot}${scallops(2 * half, 5 - (index >> 1), 13)}Q${half * 0.4} ${foot - 36} 0 ${top}Z`;
    return path(
      outline,
      linear(lighten(darken(toneOf(tone), 0.12), index * 0.06), { from: [0.2, 0.6], to: [0.9, 0.3] }),
    );
  };
  const trunk = path("M-14 0L-10-50H10L14 0Q0 5-14 0Z", tube(bark));
  return place(x, y, [contactShadow(0, 0, 150, 0.26), trunk, times(4, tier)], { scale: height / 300 });
}

const SHRUB = [
  [0, -66, 66, 52, 0.1],
  [-62, -36, 52, 38, 0.2],
  [64, -34, 52, 36, 0.35],
  [2, -28, 58, 32, 0.25],
];

/** A bush; `blossoms` is the tone of its flowers. */
export function bush(x, y, width = 220, tone = GRASS, { seed = x, blossoms } = {}) {
  const bloom = (random) => blossom(0, 0, random.between(8, 13), blossoms, { rotate: random.between(0, 70) });
  const drawing = [
    contactShadow(0, 0, 240, 0.3),
    SHRUB.map((spot, index) => clump(spot, toneOf(tone), `${seed} ${index}`)),
    blossoms && scatter(seed, 8, [-80, -82, 160, 64], bloom),
  ];
  return place(x, y, drawing, { scale: width / 230 });
}

export function mushroom(x, y, height = 90, tone = RED, { glowing = false } = {}) {
  const cap = "M-56-50C-56-84-26-100 0-100C26-100 56-84 56-50C56-36-56-36-56-50Z";
  const spots = [
    [-28, -72, 11],
    [8, -88, 9],
    [32, -64, 12],
    [-2, -57, 7],
    [-52, -54, 7],
  ];
  const drawing = [
    glowing && glow(0, -64, 130, tone[0], 0.6),
    contactShadow(0, 0, 80),
    ellipse(0, -44, 48, 11, darken(CREAM[1], 0.2)),
    path("M-13-46H13Q14-26 21-10Q22 3 0 3Q-22 3-21-10Q-14-26-13-46Z", tube([CREAM[0], darken(CREAM[1], 0.1)])),
    path(cap, ball(tone)),
    clipped(
      path(cap),
      spots.map(([left, top, radius]) => ellipse(left, top, radius, radius * 0.8, "#fffaf0", { opacity: 0.95 })),
    ),
  ];
  return place(x, y, drawing, { scale: height / 100 });
}

/** Grass and small flowers strewn over a box, larger towards its near edge. */
export function flowerField(box, count = 90, { seed = "field", tones = FLOWER_TONES, grass = LEAF } = {}) {
  const draw = (random, index, [, y]) => {
    const nearness = 0.35 + (0.85 * (y - box[1])) / box[3];
    if (index % 2) return place(0, 0, grassTuft(0, 0, 24 * nearness, grass), { opacity: 0.55, flip: index % 4 === 1 });
    const head = blossom(0, 0, random.between(8, 12), random.pick(tones), { rotate: random.between(0, 70) });
    return place(0, 0, [leaf(0, 4, 17, -100, grass), leaf(0, 4, 17, 105, grass), head], {
      scale: [nearness, nearness * 0.82],
    });
  };
  return scatter(seed, count, box, draw);
}

/** A clump of tall flowers of several kinds. */
export function flowerBed(x, y, width = 240, { seed = x, height = 110, tones = FLOWER_TONES, leaves = LEAF } = {}) {
  const kinds = Object.keys(HEADS);
  const draw = (random, index) =>
    flower(0, 0, height * random.between(0.65, 1.1), random.pick(tones), {
      kind: kinds[index % kinds.length],
      lean: random.between(-12, 12),
      leaves,
    });
  const bed = [x - width / 2, y - 16, width, 24];
  return markup([
    scatter(seed, Math.ceil(width / 32), bed, draw),
    scatter(seed, Math.ceil(width / 40), [bed[0], y, width, 14], () => grassTuft(0, 0, 36, leaves)),
  ]);
}
