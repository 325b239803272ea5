// The flowers that are pinned on the bags, each round the origin and about 100 in radius.
import { around, ball, blossom, circle, COCOA, darken, GOLD, leaf, lighten, line, mix, path, pearl } from "#kit";
import { petalPath, polar, radial, rose, shine, times } from "#kit";

const leaves = [leaf(0, 0, 112, -128), leaf(0, 0, 106, 48), leaf(0, 0, 104, -82)];

/** A ring of petals that grow lighter towards their tips. */
function whorl(count, length, width, [light, shade], { pointed = 0, start = 0 } = {}) {
  const fill = radial([shade, mix(light, shade, 0.4), lighten(light, 0.3)], {
    at: [0, 0],
    radius: length,
    absolute: true,
  });
  const petal = [
    path(petalPath(length, width, pointed), fill, {
      stroke: darken(shade, 0.08),
      strokeWidth: 1.8,
      strokeOpacity: 0.7,
    }),
    line(`M0 ${-length * 0.3}V${-length * 0.7}`, shade, 2, { opacity: 0.45 }),
  ];
  return around(count, petal, start);
}

const stamens = (count, reach) =>
  around(count, [line(`M0 0V${-reach}`, "#fff6c4", 3), pearl(0, -reach, 5.5, GOLD)], 18);

export const cabbageRose = (tone) => [leaves, rose(0, 0, 84, tone)];

export const daisy = (tone) => [
  leaves,
  whorl(11, 90, 36, darken(tone, 0.05), { start: 16 }),
  whorl(11, 82, 34, tone),
  circle(0, 0, 26, ball(GOLD)),
  shine(-8, -10, 18),
];

export const sunflower = (tone) => [
  leaves,
  whorl(13, 96, 40, darken(tone, 0.06), { pointed: 0.8, start: 14 }),
  whorl(13, 86, 38, tone, { pointed: 0.8 }),
  circle(0, 0, 37, ball(COCOA)),
  times(34, (index) => circle(...polar(5.4 * Math.sqrt(index), index * 137.5), 2.4, "#ffd9a0", { opacity: 0.75 })),
];

export const waterLily = (tone) => [
  leaves,
  whorl(8, 98, 58, darken(tone, 0.04), { pointed: 0.8, start: 22.5 }),
  whorl(8, 80, 50, tone, { pointed: 0.8 }),
  whorl(6, 52, 38, lighten(tone, 0.35), { pointed: 0.6, start: 15 }),
  stamens(8, 20),
  pearl(0, 0, 13, GOLD),
];

export const appleBlossom = (tone) => [leaves, whorl(5, 86, 92, tone), stamens(10, 33), pearl(0, 0, 17, GOLD)];

export const dahlia = (tone) => [
  leaves,
  times(4, (ring) =>
    whorl(12 - ring, 92 - ring * 19, 50 - ring * 7, lighten(tone, ring * 0.1), { pointed: 0.4, start: ring * 15 }),
  ),
  pearl(0, 0, 12, GOLD),
];

export const hydrangea = (tone) => [
  leaves,
  circle(0, 0, 62, darken(tone[1], 0.1)),
  times(7, (index) =>
    blossom(...polar(54, index * 51.4), 35, lighten(tone, (index % 3) * 0.12), { rotate: index * 23 }),
  ),
  blossom(0, 0, 40, lighten(tone, 0.35)),
];
