// Whole backgrounds, to use as they are or to copy and make one's own.
import { SCREEN } from "../builder/core/screen.js";
import { scatter } from "./arrange.js";
import { castle } from "./castle.js";
import { glow, sparkle } from "./effects.js";
import { archWindow, curtains, floor, wall } from "./indoors.js";
import { hills, mountains, trail, treeLine } from "./land.js";
import { BLUSH, darken, GRASS, INK, IVORY, LEAF, linear, MINT, PINK, radial, RED, SKY, tint, VIOLET } from "./paint.js";
import { bush, CHERRY, flowerBed, flowerField, frond, mushroom, pine, tree } from "./plants.js";
import { circle, markup, mirrored, rect } from "./shapes.js";
import { clouds, moon, rainbow, SKIES, sky, starfield, sun } from "./sky.js";
import { fairyLights } from "./trimmings.js";

/** Darkens the edges a little, which draws the eye to the middle. */
export const vignette = (opacity = 0.18, color = INK) =>
  rect(
    ...SCREEN.box,
    radial(
      [
        [0.55, color, 0],
        [1, color, opacity],
      ],
      { radius: 0.68 },
    ),
  );

/** A veil over all that is drawn so far, to calm a background behind a busy game. */
export const veil = (opacity = 0.3, color = "#fff") => rect(...SCREEN.box, color, { opacity });

/** Specks of light adrift in a box: pollen by day, fireflies by night. */
export function motes(box, count = 30, color = "#fffbd0") {
  const mote = (random, index) =>
    index % 4
      ? glow(0, 0, random.between(9, 18), color, 0.6) + circle(0, 0, 2.2, color)
      : sparkle(0, 0, random.between(7, 12), color);
  return scatter("motes", count, box, mote);
}

/** Leaves and flowers in the two near corners. */
export function nearCorners({ leaves = darken(LEAF, 0.06), tones } = {}) {
  const fronds = [
    frond(-200, 790, 300, 8, leaves),
    frond(-120, 800, 230, 24, leaves),
    frond(10, 810, 170, -20, leaves),
  ];
  return (
    mirrored(fronds, SCREEN.centerX) +
    [-40, 1400].map((x) => flowerBed(x, 782, 380, { height: 125, leaves, tones })).join("")
  );
}

/** Open country under a "day", "morning" or "sunset" sky. The middle of the ground, from y 540 down, is left free. */
export function meadow({
  time = "day",
  withCastle = true,
  withRainbow = true,
  withTrees = true,
  seed = "meadow",
} = {}) {
  const air = time === "day" ? SKIES.day[2] : "#f6e4fb";
  const far = (tone, amount) => tint(tone, air, amount);
  return markup([
    sky(time, 470),
    sun(170, time === "day" ? 80 : 300),
    withRainbow && rainbow(1000, 470, 390),
    clouds(time === "day" ? {} : { shade: "#f8cfe8" }),
    mountains(450, { haze: air, seed }),
    hills(450, far(MINT, 0.45), { heights: [10, 30, -6, -16, 6, 44, 0, 20], depth: 120 }),
    withCastle && castle(1060, 418, 240, { haze: 0.18 }),
    treeLine(470, far(LEAF, 0.45), { size: 30, right: 460 }),
    treeLine(452, far(CHERRY, 0.2), { size: 22, left: 1180 }),
    hills(485, far(GRASS, 0.28), { heights: [0, -14, 6, 16, -6, 14, 26, 0], depth: 150 }),
    withCastle &&
      trail(
        [
          [1062, 419, 22],
          [1030, 446, 34],
          [1080, 480, 56],
          [980, 520, 84],
          [960, 580, 120],
        ],
        far(["#fffdf5", "#f7d9a8"], 0.2),
      ),
    withTrees && [
      tree(370, 500, 150, far(GRASS, 0.2)),
      pine(455, 492, 96, far(LEAF, 0.3)),
      pine(1210, 490, 120, far(LEAF, 0.25)),
    ],
    hills(550, ["#b9ec88", "#5cbf6b"], { heights: [26, 30, 4, 10, 14, -4, 24, 30], depth: 250 }),
    flowerField([SCREEN.left, 560, SCREEN.box[2], 205], 150, { seed }),
    withTrees && [
      tree(-130, 570, 380, GRASS, { fruit: RED }),
      tree(95, 610, 470, CHERRY, { blossoms: IVORY }),
      tree(1510, 575, 400, GRASS),
      tree(1310, 600, 400, CHERRY, { blossoms: IVORY }),
      bush(-30, 650, 230, GRASS, { blossoms: PINK }),
      bush(1410, 650, 240, GRASS, { blossoms: IVORY }),
      mushroom(170, 640, 52) + mushroom(205, 648, 34),
    ],
    nearCorners(),
    motes([SCREEN.left, 300, SCREEN.box[2], 360], 22),
  ]);
}

/** A friendly wood by moonlight. The middle of the ground, from y 540 down, is left free. */
export function nightWood({ seed = "wood" } = {}) {
  const moonlit = (tone, amount) => tint(tone, "#33308c", amount);
  const [leaves, bark] = [
    ["#3fa6c4", "#27508f"],
    ["#6a55a8", "#3b2f7d"],
  ];
  const farPine = (random) => pine(0, 0, random.between(130, 220), ["#5560c4", "#3d429f"], { bark: "#3d429f" });
  return markup([
    sky("night", 480),
    starfield(),
    clouds({ light: "#8f82d8", shade: "#5a4bb0", opacity: 0.4 }),
    moon(900, 130),
    hills(450, ["#6f5fc0", "#4b44a0"]),
    scatter(seed, 26, [SCREEN.left, 480, SCREEN.box[2], 40], farPine),
    rect(
      SCREEN.left,
      380,
      SCREEN.box[2],
      180,
      linear([
        [0, "#b9a6f5", 0],
        [1, "#b9a6f5", 0.5],
      ]),
    ),
    hills(535, ["#4f86b0", "#2a3f80"], { swell: 20 }),
    flowerField([SCREEN.left, 560, SCREEN.box[2], 205], 110, {
      seed,
      grass: leaves,
      tones: [SKY, VIOLET].map((tone) => moonlit(tone, 0.2)),
    }),
    [
      [-140, 580, 480],
      [1500, 590, 500],
      [90, 620, 580],
      [1290, 615, 540],
    ].map((spot) => tree(...spot, leaves, { bark })),
    [
      [-20, 670],
      [1400, 668],
    ].map((spot) => bush(...spot, 250, leaves, { blossoms: VIOLET })),
    [
      [200, 650, 70, SKY],
      [248, 662, 42, PINK],
      [1170, 648, 62, VIOLET],
    ].map((spot) => mushroom(...spot, { glowing: true })),
    nearCorners({ leaves: ["#2f8fb0", "#1f4a8a"], tones: [SKY, VIOLET, PINK].map((tone) => moonlit(tone, 0.25)) }),
    motes([SCREEN.left, 260, SCREEN.box[2], 440], 44, "#fff3a6"),
    vignette(0.3, "#15113f"),
  ]);
}

/** An empty room of the castle, with a curtained window at each x of `windows`. */
export function room(options = {}) {
  const { tone = BLUSH, paper, floorY = 560, floorTone, tiles, windows = [200, 1163], drapes = VIOLET, time } = options;
  const sill = floorY - 165;
  return markup([
    wall(floorY, tone, { paper }),
    floor(floorY, floorTone, { tiles }),
    [-214, 234, 682, 1130].map((x) => fairyLights([x, 30], [x + 448, 30], 36)),
    windows.map((x) => archWindow(x, sill, 200, sill - 125, { time }) + curtains(x, 100, 300, sill - 60, drapes)),
    vignette(0.14),
  ]);
}
