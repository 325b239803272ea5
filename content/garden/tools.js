// What the child gardens with: the shovel, the seeds on their leaf, and the flask of fairy dust.
import { skeleton } from "#pack";
import { ball, bow, circle, clipped, darken, ellipse, glow, GOLD, heart, heartPath, line, linear, path } from "#kit";
import { pearl, PINK, place, rect, scatter, shine, SILVER, slab, sparkle, star, times, tube, VIOLET, WOOD } from "#kit";
import { SKELETONS } from "./kinds.js";

export const EARTH = ["#b98460", "#84543f"];

const BLADE = "M-50-74Q-50-84-40-84H40Q50-84 50-74V-30C50 6 22 30 0 42C-22 30-50 6-50-30Z";
const shovelDrawing = [
  slab(0, -140, 22, 130, 8, tube(WOOD)),
  place(0, -218, [
    line(heartPath(38), "#d9418e", 18),
    line(heartPath(38), PINK, 14),
    line("M-31-20Q-26-30-15-29", "#fff", 4, { opacity: 0.8 }),
  ]),
  slab(0, -184, 28, 16, 6, tube(GOLD)),
  path(BLADE, SILVER, { stroke: "#8d96cc", strokeWidth: 4 }),
  clipped(path(BLADE), rect(0, -90, 60, 140, "#8d96cc", { opacity: 0.25 })),
  line("M-36-68V-32Q-35-14-26-2", "#fff", 6),
  path("M-15-104H15V-76Q12-56 0-48Q-12-56-15-76Z", tube(GOLD)),
  heart(0, -18, 17),
  bow(0, -128, 66, VIOLET),
];

const clod = (x, y, radius) => ellipse(x, y, radius, radius * 0.8, ball(["#c9966c", "#7a4a3a"]));
const DIG_SECONDS = 1.3;
/** Both scoops throw the same clods, this far to the side and this high. */
const THROWS = [
  [-110, 110],
  [-64, 150],
  [84, 120],
];
const arc = (start, x, y) => ({ [start]: [0, 0], [start + 0.18]: [x / 2, -y], [start + 0.35]: [x, -y / 3] });
const throwOf = ([x, y]) => ({ ease: "linear", move: { ...arc(0.3, x, y), ...arc(0.85, -x, y) } });
const IN_THE_AIR = { 0: 0, 0.3: 0, 0.34: 1, 0.58: 1, 0.65: 0, 0.85: 0, 0.89: 1, 1.13: 1, 1.2: 0 };
const eachClod = (make) => Object.fromEntries(THROWS.map((flight, index) => [`clod${index}`, make(flight, index)]));

/** Its origin is in its blade. */
export const shovel = skeleton(`${SKELETONS}/shovel/shovel`, {
  bones: { shovel: { at: [0, 0] }, ...eachClod(() => ({ at: [0, 0] })) },
  slots: {
    shovel: place(0, 0, shovelDrawing, { rotate: 10 }),
    ...eachClod((_, index) => ({ alpha: 0, art: [clod(0, 0, 17 - index * 2), clod(22, 14, 8), clod(-16, 20, 6)] })),
  },
  animations: {
    aniDig: {
      duration: DIG_SECONDS,
      bones: {
        shovel: {
          y: { 0: 0, 0.14: -64, 0.28: -8, 0.48: -50, 0.68: -64, 0.83: -8, 1.03: -50, 1.3: 0 },
          rotate: { 0: 0, 0.28: -10, 0.48: 36, 0.68: 0, 0.83: -6, 1.03: -44, 1.3: 0 },
        },
        ...eachClod(throwOf),
      },
      slots: eachClod(() => ({ alpha: IN_THE_AIR })),
    },
  },
});

const GLASS = "M-19-84V-56A64 64 0 1 0 19-56V-84Z";
const flask = [
  glow(0, 4, 104, "#fff3a6", 0.75),
  path(GLASS, ["#fdf7ff", "#d9c2ff"]),
  clipped(path(GLASS), [
    path("M-70-14Q-36-36 0-20T70-24V80H-70Z", linear(["#ffe97d", "#ffa3cd", "#b074f0"])),
    scatter("dust", 22, [-56, -16, 112, 80], (random) => circle(0, 0, random.between(1.5, 3.5), "#fff")),
  ]),
  line(GLASS, "#a67be8", 4.5),
  star(0, 18, 27),
  line("M-48-8Q-43-32-24-42", "#fff", 7),
  slab(0, -86, 54, 16, 8, tube(GOLD)),
  bow(0, -62, 62, PINK),
  sparkle(38, -26, 13),
];
const stopper = [slab(0, -98, 26, 18, 5, tube(VIOLET)), pearl(0, -116, 15, PINK)];

const POUR_SECONDS = 1.8;
/** Where the flask's mouth is while it pours: over the sprout, which is at (-166, 204). */
const MOUTH = [-150, 4];
const GRAINS = 12;
const eachGrain = (make) => Object.fromEntries(times(GRAINS, (index) => [`grain${index}`, make(index)]));
/** The keys of a grain's two falls, from the values that it has at the start, on the way and at the end of one. */
function falls(index, [start, middle, end]) {
  const fall = (at) => ({ [at.toFixed(3)]: start, [(at + 0.2).toFixed(3)]: middle, [(at + 0.46).toFixed(3)]: end });
  return { ...fall(0.3 + index * 0.04), ...fall(0.8 + index * 0.04) };
}
const spread = (index) => -16 + (((index * 5) % GRAINS) - 5.5) * 9;

/** Its origin is in the middle of the flask. */
export const fairyDust = skeleton(`${SKELETONS}/fairyDust/fairyDust`, {
  bones: { flask: { at: [0, 0] }, stopper: { parent: "flask", at: [0, -104] }, ...eachGrain(() => ({ at: MOUTH })) },
  slots: {
    ...eachGrain((index) => ({
      alpha: 0,
      art: index % 3 ? sparkle(...MOUTH, 20, ["#fff3a6", "#ffd3ec"][index % 2]) : star(...MOUTH, 13),
    })),
    stopper,
    flask,
  },
  animations: {
    aniPull: {
      duration: POUR_SECONDS,
      bones: {
        flask: {
          rotate: { 0: 0, 0.3: -112, 0.6: -122, 0.85: -110, 1.1: -122, 1.45: -112, 1.8: 0 },
          move: { 0: [0, 0], 0.3: [-68, -36], 1.45: [-68, -36], 1.8: [0, 0] },
        },
        stopper: { scale: { 0: 1, 0.15: 0, 1.6: 0, 1.8: 1 } },
        ...eachGrain((index) => ({
          ease: "linear",
          move: falls(index, [
            [0, 0],
            [spread(index) * 0.6, 56],
            [spread(index), 180],
          ]),
        })),
      },
      slots: eachGrain((index) => ({ alpha: falls(index, [0, 1, 0]) })),
    },
  },
});

/** A seed round the origin, with a first shoot. */
export const seedOf = ({ number, motif, tone, deep }) => [
  place(0, [-20, -40, -36][number - 1], [
    line("M0 4Q0-8 4-14", "#2f9a5d", 4),
    path("M4-13Q8-32 28-27Q26-9 4-13ZM3-12Q-4-26-18-20Q-13-7 3-12Z", ["#d9ff9e", "#6fd06a"], {
      stroke: "#2f9a5d",
      strokeWidth: 2,
    }),
  ]),
  path(motif(42), "#fff", { stroke: "#fff", strokeWidth: 9 }),
  path(motif(42), ball(tone), { stroke: deep, strokeWidth: 2, strokeOpacity: 0.5 }),
  shine([-21, -14, -9][number - 1], [-18, -6, -14][number - 1], 20, -50, 0.85),
];

const TRAY = "M-250-34C-170-10-150-92 10-88S226-46 232 0C226 50 140 84 0 80S-210 40-250-34Z";
const veins = times(
  5,
  (index) => `M${170 - index * 76} 2q-24-44-66-62M${170 - index * 76} 2q-22 42-62 ${58 - index * 3}`,
);

/** The leaf on which the seeds are served, round the origin. */
export const seedTray = [
  line("M220 2Q268 6 286-34", "#3fa765", 13),
  place(0, 12, path(TRAY, darken("#35a06a", 0.15))),
  path(TRAY, ["#c8f590", "#55c26c"], { stroke: "#e6ffc4", strokeWidth: 4 }),
  clipped(path(TRAY), line(`M232 0Q-120 14-250-34${veins.join("")}`, "#eaffd0", 4, { opacity: 0.6 })),
  pearl(-176, 18, 9, ["#ffffff", "#a8ecf0"]),
  pearl(196, -24, 7, ["#ffffff", "#a8ecf0"]),
];
