// What particles are made of. The pale ones take their colour from an effect's tints.
import { around, ball, blossom, bubble, circle, CREAM, fade, gem, glow, GOLD, heartPath, leaf, line } from "#kit";
import { linear, mirrored, path, petalPath, place, polygon, puffPath, radial, rays, shine, slab, soft } from "#kit";
import { sparkle, star, starPath, WOOD } from "#kit";
import { picture } from "#pack";

const PALE = ["#ffffff", "#f1eaf3"];
const texture = (name, drawing, size = 64) => picture(`particles/textures/${name}.png`, drawing, { size });

const wings = [
  path("M1 0C4-26 30-32 30-14C30-4 18 2 1 2Z", ball(PALE)),
  path("M1 2C16 0 26 8 21 19C16 28 3 20 1 2Z", ball(PALE)),
  circle(19, -14, 4.5, "#c9bcd6"),
];
const flakeArm = line("M0 0V-28M-7-23L0-16L7-23", "#fff", 4);

export const TEXTURES = {
  glow: texture("glow", glow(0, 0, 32, "#fff", 1)),
  dot: texture("dot", [glow(0, 0, 16, "#fff", 0.9), circle(0, 0, 7, "#fff")], 32),
  twinkle: texture("twinkle", [glow(0, 0, 22, "#fff", 0.8), sparkle(0, 0, 31)]),
  star: texture("star", [path(starPath(30), ball(PALE)), shine(-5, -13, 12, -60, 1)]),
  goldStar: texture("goldStar", star(0, 2, 44), 96),
  heart: texture("heart", [path(heartPath(29), ball(PALE)), shine(-15, -13, 14, -42, 1)]),
  petal: texture("petal", path("M0 28C-26 10-22-22-7-28L0-20L7-28C22-22 26 10 0 28Z", linear(PALE))),
  flower: texture("flower", [around(5, path(petalPath(31, 28), linear(PALE))), circle(0, 0, 8, ball(GOLD))]),
  daisy: texture("daisy", blossom(0, 0, 30, ["#ffffff", "#ffd9ec"], { petals: 9 })),
  leaf: texture("leaf", leaf(0, 30, 60)),
  butterfly: texture("butterfly", [mirrored(wings), line("M0-8V14M0-8L-5-20M0-8L5-20", "#8a76a6", 3)]),
  bubble: texture("bubble", bubble(0, 0, 46), 96),
  ring: texture(
    "ring",
    circle(
      0,
      0,
      127,
      radial([
        [0.62, "#ffffff", 0],
        [0.86, "#ffffff", 0.55],
        [0.92, "#ffffff", 1],
        [1, "#ffffff", 0],
      ]),
    ),
    256,
  ),
  rays: texture("rays", [rays(0, 0, 127, { opacity: 1 }), glow(0, 0, 70, "#fff", 1)], 256),
  puff: texture(
    "puff",
    [path(puffPath(44, 40, 8), ball(PALE)), place(-6, -8, path(puffPath(28, 24, 7), fade("#fff")))],
    96,
  ),
  mist: texture(
    "mist",
    [
      [-10, 6, 36],
      [12, 4, 34],
      [0, -10, 34],
    ].map((spot) => circle(...spot, soft("#fff", 0.8))),
    96,
  ),
  flame: texture(
    "flame",
    path(
      "M2-31C4-14 22-6 20 12C18 34-18 34-20 12C-21-4-6-12 2-31Z",
      radial(
        [
          [0, "#ffffff"],
          [0.6, "#ffffff", 0.9],
          [1, "#ffffff", 0.3],
        ],
        { at: [0.5, 0.7], radius: 0.7 },
      ),
    ),
  ),
  drop: texture("drop", [
    path("M0-28C8-12 19-2 19 10A19 19 0 0 1-19 10C-19-2-8-12 0-28Z", ball(PALE)),
    shine(-8, 6, 13, -70, 1),
  ]),
  confetti: texture("confetti", path("M-26-4Q-13-18 0-8T26-12V4Q13 18 0 8T-26 12Z", linear(PALE, { to: [1, 0] }))),
  gem: texture("gem", gem(0, 0, 30, ["#ffffff", "#d6cfe6"])),
  snowflake: texture("snowflake", [glow(0, 0, 30, "#cfeaff", 0.7), around(6, flakeArm)]),
  grain: texture("grain", slab(0, 0, 13, 13, 3, ball(PALE)), 16),
  sprinkle: texture("sprinkle", slab(0, 0, 28, 10, 5, linear(PALE)), 32),
  crumb: texture(
    "crumb",
    path(
      polygon(
        [
          [-13, -6],
          [2, -14],
          [14, -3],
          [8, 12],
          [-9, 11],
        ],
        4,
      ),
      ball([CREAM[1], WOOD[0]]),
    ),
    32,
  ),
  note: texture("note", [circle(-8, 17, 11, ball(PALE)), line("M0 16V-25Q6-12 18-10", "#fff", 6)]),
};

export default Object.values(TEXTURES);
