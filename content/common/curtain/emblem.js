// The game's emblem: the dale at dawn in a golden frame, over a ribbon with the title. Drawn round the frame's middle.
import { around, ball, blossom, castle, CHERRY, circle, clipped, cloud, CREAM, crown, darken, ellipse } from "#kit";
import { glow, GOLD, GRASS, INK, line, linear, mirrored, path, pearl, PINK, place, polar, polygon, posy } from "#kit";
import { RAINBOW, raised, rect, scatter, SNOW, sparkle, text, times, tree, VIOLET } from "#kit";

const RADIUS = 178;

const dale = [
  rect(
    -RADIUS,
    -RADIUS,
    2 * RADIUS,
    2 * RADIUS,
    linear([
      [0, "#7cc6ff"],
      [0.45, "#cdeaff"],
      [0.7, "#ffe3f1"],
    ]),
  ),
  RAINBOW.map((color, band) =>
    circle(0, 50, 172 - band * 9, "none", { stroke: color, strokeWidth: 9.5, opacity: 0.8 }),
  ),
  glow(0, 10, 140, "#fffbe0", 0.95),
  cloud(-122, -26, 104),
  cloud(128, -12, 90),
  path("M-180 60Q-130 10 -70 50T60 44T180 40V180H-180Z", linear(["#d9c8fb", "#bfe9c9"])),
  ellipse(0, 150, 230, 96, linear(GRASS)),
  path("M-13 62C-24 90 30 96 -34 170H60C70 110 8 92 13 62Z", linear(CREAM)),
  castle(0, 66, 200),
  tree(-126, 92, 84, CHERRY),
  tree(128, 94, 78),
  [-150, 56].map((left) => scatter(left + 200, 6, [left, 92, 100, 34], () => blossom(0, 0, 6, SNOW))),
  sparkle(-84, -112, 11),
  sparkle(72, -132, 8),
];

const frame = [
  around(28, circle(0, -RADIUS - 17, 22, "#fff")),
  around(28, circle(0, -RADIUS - 28, 3.5, PINK[0])),
  circle(0, 0, RADIUS + 8, "none", { stroke: "#f09a1e", strokeWidth: 25 }),
  circle(0, 0, RADIUS + 8, "none", { stroke: linear([GOLD[0], "#ffd45e", GOLD[1]]), strokeWidth: 20 }),
  times(36, (index) => pearl(...polar(RADIUS + 8, index * 10 + 5), 5)),
];

const ribbon = [
  mirrored([
    path(
      polygon(
        [
          [230, 150],
          [352, 142],
          [322, 186],
          [356, 226],
          [230, 234],
        ],
        6,
      ),
      linear([PINK[1], darken(PINK[1], 0.15)]),
    ),
    path("M230 234L282 204H230Z", darken(PINK[1], 0.45)),
  ]),
  path("M-282 118Q0 162 282 118V206Q0 250 -282 206Z", linear(["#ff94c5", PINK[1]])),
  [126, 198].map((y) => line(`M-280 ${y}Q0 ${y + 44} 280 ${y}`, GOLD[0], 3)),
];

export const emblem = [
  raised(frame, { lift: 8, blur: 8 }),
  clipped(circle(0, 0, RADIUS - 3, "#fff"), dale),
  raised(crown(0, -RADIUS - 40, 124)),
  mirrored(posy(188, 92, 140, -50)),
  raised(ribbon),
];

/** The words on the ribbon, one letter to each step of `advance`, bent to follow it. */
export function title(words, size, advances) {
  const letters = [...words];
  const widths = letters.map((letter) => advances(letter) * size);
  const total = widths.reduce((sum, width) => sum + width);
  const look = { size, fill: "#fff", outline: [darken(PINK[1], 0.3), 4.5] };
  let left = -total / 2;
  return letters.map((letter, index) => {
    const x = left + widths[index] / 2;
    left += widths[index];
    return place(x, 183 - 22 * (x / 282) ** 2, text(0, 0, letter, look), { rotate: (-9 * x) / 282 });
  });
}

/** A butterfly seen from above, whose wings beat when it is squeezed across. */
export const butterfly = (tone) => [
  mirrored([
    path("M2 2C26 2 40 18 32 32C22 44 4 28 2 2Z", tone, { stroke: "#fff", strokeWidth: 3 }),
    path("M2 0C8 -34 44 -48 50 -28C54 -10 30 4 2 0Z", tone, { stroke: "#fff", strokeWidth: 3 }),
    circle(34, -22, 6, "#fff", { opacity: 0.85 }),
    circle(22, 22, 4, "#fff", { opacity: 0.85 }),
    line("M1 -16Q3 -30 11 -35", INK, 2),
  ]),
  ellipse(0, 4, 5, 18, ball(VIOLET)),
  circle(0, -15, 6.5, ball(VIOLET)),
];
