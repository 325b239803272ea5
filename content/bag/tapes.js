// What finishes a bag: a trim over its seam, a handle, and sometimes a charm. All are drawn in the bag's own space.
import { ball, bow, circle, darken, GOLD, heart, IVORY, leaf, LEAF, lighten, line, path, pearl, PINK } from "#kit";
import { place, slab, star, times, toneOf, tube } from "#kit";

/** Where a hand holds the finished bag. */
const GRIP_Y = -253;

/** A course is a function from 0..1 to a point. */
export const rimCourse =
  ({ half, y, sag }, drop = 0) =>
  (along) => [half * (2 * along - 1), y + drop + 4 * sag * along * (1 - along)];

function handleCourse({ half, y, sag }) {
  const [reach, foot] = [half * 0.66, y + sag * 0.56 + 16];
  return (along) => [-reach * Math.cos(Math.PI * along), foot - (foot - GRIP_Y) * Math.sin(Math.PI * along)];
}

export const pathAlong = (course) =>
  `M${times(41, (index) => course(index / 40).map((value) => value.toFixed(1))).join("L")}`;

/** `draw(index)` at even steps of a course, turned with it. */
export function threaded(course, step, draw) {
  const points = times(401, (index) => course(index / 400));
  const distances = [0];
  for (let index = 1; index < points.length; index++) {
    const [[x1, y1], [x2, y2]] = [points[index - 1], points[index]];
    distances.push(distances.at(-1) + Math.hypot(x2 - x1, y2 - y1));
  }
  const count = Math.round(distances.at(-1) / step);
  return times(count, (index) => {
    const at = distances.findIndex((distance) => distance >= ((index + 0.5) * distances.at(-1)) / count);
    const [[x1, y1], [x2, y2]] = [points[at - 1], points[at]];
    return place(x2, y2, draw(index), { rotate: (Math.atan2(y2 - y1, x2 - x1) * 180) / Math.PI });
  });
}

function satin(course, tone, width) {
  const [light, shade] = toneOf(tone);
  const data = pathAlong(course);
  return [
    line(data, darken(shade, 0.06), width),
    place(0, -2, line(data, shade, width - 5)),
    place(0, -width * 0.13, line(data, light, width * 0.52)),
    place(0, -width * 0.24, line(data, "#fff", width * 0.11, { opacity: 0.55 })),
  ];
}

const twisted = (course, tone, width) => [
  line(pathAlong(course), darken(tone[1], 0.15), width * 0.7),
  threaded(course, width * 0.62, () =>
    place(
      0,
      0,
      slab(0, 0, width * 0.6, width * 1.25, width, ball(tone), { stroke: darken(tone[1], 0.15), strokeWidth: 1.5 }),
      { rotate: 35 },
    ),
  ),
];

const laceScallop = [
  circle(0, 22, 21, ["#ffffff", "#fbeaf6"], { stroke: "#ecd0ea", strokeWidth: 1.5 }),
  circle(0, 31, 4, "#e7b9de"),
];

/** Each takes a course and a tone. */
export const TRIMS = {
  lace: (course, tone) => [
    threaded(course, 36, () => laceScallop),
    satin(course, tone, 38),
    threaded(course, 44, () => pearl(0, 0, 7)),
  ],
  hearts: (course, tone) => [satin(course, tone, 46), threaded(course, 48, () => heart(0, 0, 14, IVORY))],
  pearls: (course, tone) => [
    satin(course, tone, 42),
    threaded(course, 32, (index) => pearl(0, 0, index % 2 ? 11 : 16)),
  ],
  stars: (course, tone) => [
    threaded(course, 56, () => [line("M0 0V34", GOLD[0], 3), star(0, 42, 14)]),
    twisted(course, tone, 32),
  ],
  pompoms: (course, tone) => [
    threaded(course, 42, (index) => pearl(0, 30, 15, index % 2 ? IVORY : lighten(tone, 0.2))),
    satin(course, tone, 40),
    line(pathAlong(course), "#fff", 4, { strokeDasharray: "12 12" }),
  ],
  leaves: (course, tone) => [
    threaded(course, 46, (index) => leaf(0, -16, index % 2 ? 62 : 80, 180, index % 2 ? darken(tone, 0.08) : tone)),
    twisted(course, tone, 28),
  ],
};

export const HANDLES = {
  pearls: (course, tone) => [
    line(pathAlong(course), GOLD[1], 5),
    threaded(course, 33, () => circle(0, 0, 19.5, darken(PINK[1], 0.1)) + pearl(0, 0, 16.5, tone)),
  ],
  ribbon: (course, tone) => [satin(course, tone, 32), threaded(course, 34, () => circle(0, 0, 4.5, "#fff"))],
  rope: (course, tone) => twisted(course, tone, 28),
  vine: (course, tone) => [
    threaded(course, 46, (index) => leaf(0, 0, 44, index % 2 ? 40 : 140, LEAF)),
    satin(course, LEAF, 17),
    threaded(course, 92, () => pearl(0, 0, 12, tone)),
  ],
  chain: (course, tone) => [
    threaded(course, 44, () => slab(0, 0, 34, 24, 12, "none", { stroke: tone, strokeWidth: 8 })),
    threaded(course, 44, () => slab(22, 0, 28, 9, 5, lighten(tone, 0.2), { stroke: tone[1], strokeWidth: 1.5 })),
  ],
};

/** Each takes a tone, and hangs from the origin. */
export const CHARMS = {
  bow: (tone) => place(0, 0, bow(0, 0, 150, tone), { rotate: -16 }),
  tassel: (tone) => [
    line("M0-20V20", GOLD[1], 6),
    path("M-15 26H15Q32 60 34 92Q0 104-34 92Q-32 60-15 26Z", tube(tone)),
    line("M-9 44L-19 92M0 44V96M9 44L19 92", darken(tone[1], 0.1), 2.5, { opacity: 0.6 }),
    pearl(0, 18, 19, tone),
    slab(0, 36, 40, 11, 5, GOLD),
    star(0, -22, 32),
  ],
};

/** A tape's `box` is the same for its picture and for its empty place. */
export function tapesOf({ rim, trim, handle, charm }) {
  const { half, y, sag } = rim;
  const [charmX, charmY] = [-half + 26, y + 22];
  return [
    {
      drawing: HANDLES[handle[0]](handleCourse(rim), handle[1]),
      box: [-half * 0.66 - 46, GRIP_Y - 46, half * 1.32 + 92, y + sag - GRIP_Y + 80],
      parked: { scale: 0.52, rotate: 10 },
    },
    {
      drawing: TRIMS[trim[0]](rimCourse({ ...rim, half: half - 4 }, 16), trim[1]),
      box: [-half - 34, y - 26, 2 * half + 68, sag + 124],
      parked: { scale: 0.46, rotate: -18 },
    },
    charm && {
      drawing: place(charmX, charmY, CHARMS[charm[0]](charm[1])),
      box: [charmX - 96, charmY - 76, 192, 192],
      parked: { scale: 0.85, rotate: 14 },
    },
  ].filter(Boolean);
}
