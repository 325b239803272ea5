// The wing maker's room at the top of a tower, at dusk: dark enough for bare wings to shine before its round window.
import { SCREEN } from "#pack";
import { around, castle, circle, clipped, cloud, contactShadow, darken, ellipse, fairyLights, floor, glow } from "#kit";
import { GOLD, hills, INK, lighten, LILAC, line, linear, MINT, moon, motes, ORANGE, path, pearl, PINK } from "#kit";
import { place, podium, rect, rug, scatter, shelf, SKY, slab, sparkle, star, starPath, tint, tube } from "#kit";
import { vignette, VIOLET, wall, WOOD } from "#kit";
import { PATTERNS } from "./paints.js";
import { STYLES } from "./styles.js";
import { brush } from "./tools.js";
import { pair } from "./wing.js";

/** Where the wings meet, on top of their stand. */
export const WINGS_AT = [650, 402];

const FLOOR_Y = 618;
const DUSK = "#8a78d8";
const [WINDOW_X, WINDOW_Y, WINDOW_RADIUS] = [WINGS_AT[0], 322, 292];

const view = [
  rect(340, 20, 620, 610, linear(["#35338f", "#5d52bd", "#a67ad6", "#ffb3c7"])),
  scatter("dusk", 46, [360, 30, 580, 380], (random) => sparkle(0, 0, random.between(2, 7), "#fff6d8")),
  moon(WINDOW_X, 116, 40),
  cloud(450, 420, 240, { light: "#d9b3ee", shade: "#a886dc", opacity: 0.7 }),
  cloud(860, 330, 220, { light: "#c3a6ee", shade: "#8f78d6", opacity: 0.7 }),
  hills(540, ["#9a82dc", "#7562c4"], { swell: 26, count: 14 }),
  castle(800, 552, 120, { haze: 0.55, hazeColor: "#a98be0", lit: true }),
  hills(572, ["#7b6bcb", "#5f52b0"], { swell: 18, count: 16 }),
];

const ring = (radius, stroke, strokeWidth, style) => circle(0, 0, radius, "none", { stroke, strokeWidth, ...style });

const roundWindow = [
  glow(WINDOW_X, WINDOW_Y, 560, "#40348f", 0.75),
  clipped(circle(WINDOW_X, WINDOW_Y, WINDOW_RADIUS), view),
  place(WINDOW_X, WINDOW_Y, [
    ring(WINDOW_RADIUS - 12, INK, 12, { opacity: 0.25 }),
    ring(WINDOW_RADIUS + 6, linear(["#cdb8f7", "#a48ae6"]), 30),
    ring(WINDOW_RADIUS - 8, "#f3d79b", 4),
    ring(WINDOW_RADIUS + 21, "#f3d79b", 4),
    around(28, place(0, -WINDOW_RADIUS - 6, path(starPath(7), "#f6e9ff"))),
  ]),
];

const dustJar = (x, y, height, tone) =>
  place(x, y, [
    glow(0, -height * 0.4, height * 0.9, tone[0], 0.5),
    slab(0, -height - 4, 24, 16, 4, WOOD),
    slab(0, -height / 2, 46, height, 16, "#fff", { opacity: 0.4 }),
    slab(0, -height * 0.38, 38, height * 0.66, 13, tone),
    sparkle(4, -height * 0.4, 10),
    line(`M-15 ${14 - height}v${height * 0.4}`, "#fff", 4, { opacity: 0.7 }),
  ]);

const jarShelf = (x, y, tones) => [
  shelf(x, y, 220, ["#e6dbff", "#b39cec"]),
  tones.map((tone, index) => dustJar(x + (index - 1) * 66, y, index % 2 ? 76 : 58, tone)),
];

const framedWings = (x, y, style, pattern) =>
  place(x, y, [
    line("M-44 -68L0 -108L44 -68", "#f3d79b", 3),
    pearl(0, -108, 6, GOLD),
    slab(4, 7, 190, 156, 26, INK, { opacity: 0.2 }),
    slab(0, 0, 190, 156, 26, tint(GOLD, DUSK, 0.15)),
    slab(0, 0, 170, 136, 18, ["#f3ebff", "#d5c4f7"]),
    place(0, 2, pair(STYLES[style], PATTERNS[pattern]), { scale: 0.19, opacity: 0.85 }),
  ]);

const hangingStar = (x, y, radius) => [
  line(`M${x} 0V${y}`, "#e9dcff", 2, { opacity: 0.7 }),
  glow(x, y, radius * 3, GOLD[0], 0.5),
  star(x, y, radius),
];

const paintPot = (x, y, width, tone) =>
  place(
    x,
    y,
    [
      contactShadow(0, 0, 110),
      path("M-46 -70H46L40 -8Q0 10 -40 -8Z", tube(LILAC)),
      ellipse(0, -70, 48, 15, "#fff"),
      ellipse(0, -69, 40, 11, tone),
      path("M-34 -62Q-14 -55 8 -56V-42Q0 -30 -7 -44Q-12 -20 -21 -28Q-25 -34 -24 -48Q-34 -46 -34 -62Z", tone),
    ],
    { scale: width / 96 },
  );

const brushJar = (x, y) =>
  place(x, y, [
    contactShadow(0, 0, 110),
    [-16, 15, 0].map((rotate, index) =>
      place(rotate * 1.6, -120, brush({ tone: tint(PATTERNS[index].tone, DUSK, 0.35) }), { rotate, scale: 0.66 }),
    ),
    path("M-40 -92H40Q54 -30 34 0H-34Q-54 -30 -40 -92Z", tube(tint(MINT, DUSK, 0.4))),
    place(0, -44, path(starPath(18), "#fff", { opacity: 0.85 })),
  ]);

function stand([x, y]) {
  const foot = 700;
  return [
    rug(x, foot + 18, 640, tint(PINK, DUSK, 0.3)),
    podium(x, foot - 6, 230, VIOLET),
    path(
      `M${x - 48} ${foot}Q${x - 8} ${foot - 14} ${x - 7} ${foot - 60}V${y}h14V${foot - 60}Q${x + 8} ${foot - 14} ${x + 48} ${foot}Q${x} ${foot + 14} ${x - 48} ${foot}Z`,
      tube(GOLD),
    ),
    pearl(x, foot - 66, 14, GOLD),
    pearl(x, foot - 150, 11, GOLD),
    pearl(x, y, 20, GOLD),
  ];
}

const splash = (random) =>
  ellipse(0, 0, random.between(8, 20), random.between(3, 6), lighten(random.pick([PINK, SKY, GOLD, MINT])[1], 0.3), {
    opacity: 0.6,
  });

export const atelier = [
  wall(FLOOR_Y, ["#9d8ce6", "#7968cc"], { paper: "stars", panelling: 110 }),
  floor(FLOOR_Y, ["#b9a2e8", darken("#a98fe0", 0.15)]),
  roundWindow,
  fairyLights([SCREEN.left, 30], [400, 10], 60),
  fairyLights([900, 10], [SCREEN.right, 30], 60),
  framedWings(-70, 270, 3, 0),
  framedWings(1200, 280, 4, 1),
  framedWings(1440, 400, 1, 4),
  jarShelf(140, 330, [PINK, GOLD, SKY]),
  jarShelf(60, 476, [MINT, VIOLET, ORANGE]),
  jarShelf(1170, 490, [GOLD, MINT, PINK]),
  [
    [60, 140, 16],
    [1070, 150, 18],
    [1360, 150, 15],
    [1480, 200, 20],
  ].map((lamp) => hangingStar(...lamp)),
  scatter("splashes", 26, [SCREEN.left, FLOOR_Y + 30, SCREEN.box[2], 120], splash),
  stand(WINGS_AT),
  brushJar(90, 716),
  paintPot(-30, 740, 96, PINK),
  paintPot(-130, 700, 80, GOLD),
  paintPot(200, 690, 76, SKY),
  paintPot(1150, 712, 90, ORANGE),
  paintPot(1260, 744, 100, MINT),
  brushJar(1400, 720),
  motes([200, 80, 900, 520], 16),
  vignette(0.18),
];
