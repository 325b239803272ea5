// What the three scenes of the flower chain share: their folder, their pot, and the three flowers of the potion.
import { picture } from "#pack";
import { around, ball, blossom, circle, darken, GOLD, lighten, line, linear, path, petalPath, place } from "#kit";
import { polar, scatter, shine, times } from "#kit";

export const FOLDER = "game/03_minigame/p008";
export const POT_TONE = ["#8fd8ff", "#4a92e8"];

export const art = (name, drawing, options) => picture(`${FOLDER}/${name}.png`, drawing, options);

/** Each has an outer and an inner ring of `count` petals, `width` wide at a length of 100. */
export const BLOOMS = [
  { tone: ["#ff94c6", "#ee3a8f"], count: 6, width: 96, pointed: 0, heart: GOLD },
  { tone: ["#ffe75e", "#ff9c14"], count: 10, width: 48, pointed: 0.25, heart: ["#ffb27a", "#f0683c"] },
  { tone: ["#bf9aff", "#7d42e0"], count: 7, width: 72, pointed: 0.9, heart: GOLD },
];

/** A petal that grows up from the origin. */
export function petal({ tone: [light, shade], width, pointed }, length = 100) {
  const edge = { stroke: darken(shade, 0.05), strokeWidth: 2, strokeOpacity: 0.9 };
  const drawing = [
    path(petalPath(100, width, pointed), linear([lighten(light, 0.15), light, shade, shade]), edge),
    line("M0-34V-78", "#fff", 3, { opacity: 0.45 }),
  ];
  return place(0, 0, drawing, { scale: length / 100 });
}

/** The inner petals and the heart of a bloom whose radius is 100. */
export function bloomMiddle(kind) {
  const paler = { ...kind, tone: [lighten(kind.tone[0], 0.45), lighten(kind.tone[1], 0.15)] };
  return [
    around(kind.count, petal(paler, 68), 180 / kind.count),
    circle(0, 2, 27, darken(kind.tone[1], 0.2), { opacity: 0.4 }),
    circle(0, 0, 24, ball(kind.heart)),
    times(9, (index) => circle(...polar(15, index * 40), 2.4, "#fff", { opacity: 0.75 })),
    shine(-7, -9, 15),
  ];
}

export const bloom = (kind, x, y, radius, rotate = 0) =>
  place(x, y, [around(kind.count, petal(kind)), bloomMiddle(kind)], { scale: radius / 100, rotate });

/** One of the three layers of petals and small flowers that fill the pot, round the middle of its mouth. */
export function petalLayer(level, kind = BLOOMS[level]) {
  const [y, width, count] = [
    [44, 230, 34],
    [14, 290, 44],
    [-16, 240, 30],
  ][level];
  const loose = (random, index) => {
    const shown = index % 3 ? kind : BLOOMS[(index / 3) % BLOOMS.length];
    return place(0, 0, place(0, 22, petal(shown, 44)), { rotate: random.between(0, 360) });
  };
  const whole = (random, index) =>
    index % 2
      ? blossom(0, 0, 17, ["#ffffff", "#ffd9ec"])
      : bloom(BLOOMS[(level + index / 2) % 3], 0, 0, 33, index * 20);
  return [
    scatter(`petals ${level}`, count, [-width / 2, y - 16, width, 44], loose),
    scatter(`blooms ${level}`, 5, [10 - width / 2, y - 14, width - 20, 22], whole),
  ];
}
