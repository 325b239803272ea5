// The places in front of which the group photo can be taken. The ground from y 560 down is left free for the group.
import { SCREEN } from "#pack";
import { around, ball, BLUSH, bush, castle, CHERRY, circle, clipped, clouds, COCOA, contactShadow, CREAM } from "#kit";
import { curve, ellipse, fence, flowerField, glow, GOLD, GRASS, hills, IVORY, LEAF, LILAC, line, linear } from "#kit";
import { MINT, mirrored, moon, motes, mountains, nearCorners, ORANGE, path, petalPath, pine, PINK, place } from "#kit";
import { prop, puffPath, rainbow, RAINBOW, rect, RED, rock, scatter, shine, sky, SKY, slab, SNOW, soft } from "#kit";
import { sparkle, star, starfield, sun, times, tint, trail, tree, treeLine, tube, VIOLET, WOOD } from "#kit";
import { strawberry, tier } from "./desserts.js";

const { centerX, left } = SCREEN;
const WIDTH = SCREEN.box[2];
const band = (top, height) => [left, top, WIDTH, height];

export const castleLawn = [
  sky("day", 470),
  rainbow(centerX, 500, 470),
  clouds(),
  mountains(460, { seed: "lawn" }),
  treeLine(480, tint(CHERRY, "#ffffff", 0.25), { size: 38 }),
  hills(500, tint(GRASS, "#e2f3ff", 0.3), { heights: [0, -8, 6, 30, 6, -8, 0] }),
  castle(centerX, 490, 410, { haze: 0.12 }),
  mirrored([fence(left, 440, 552, 62), bush(460, 560, 130, LEAF, { blossoms: PINK })], centerX),
  hills(556, ["#b9ec88", "#5cbf6b"], { swell: 6 }),
  flowerField(band(570, 195), 150, { seed: "lawn" }),
  trail([
    [centerX, 490, 50],
    [centerX, 560, 170],
    [centerX, 660, 400],
    [centerX, 790, 760],
  ]),
  scatter("petals", 26, [centerX - 190, 630, 380, 130], (random) => ellipse(0, 0, 7, 3.5, random.pick(PINK))),
  [tree(-110, 590, 420, GRASS, { fruit: RED }), tree(1470, 590, 420, GRASS, { fruit: GOLD })],
  [150, 1215].map((x) => tree(x, 610, 480, CHERRY, { blossoms: IVORY })),
  nearCorners(),
  motes(band(260, 400), 24),
];

// The seaside

const SAND = ["#fff4d2", "#fbd08f"];
function palm(x, y, scale, flip) {
  const blade = (turn, index) =>
    place(
      0,
      0,
      [
        path("M0 0C50-70 150-64 200 20L170 2L164 16L134-8L126 8L96-12L86 4L58-10Z", index % 2 ? GRASS : LEAF),
        line("M6-4C60-48 140-44 192 12", "#d3f7b0", 3, { opacity: 0.7 }),
      ],
      { rotate: turn },
    );
  const ring = (index) =>
    place(index * index * 0.75, -index * 42, slab(0, 0, 54 - index * 2.4, 54, 14, tube(WOOD)), { rotate: index * 2 });
  const nuts = [
    [-18, 16],
    [16, 20],
    [0, 34],
  ].map((at) => circle(...at, 18, ball(COCOA)));
  const top = place(72, -410, [mirrored([-58, -22, 16].map(blade)), nuts]);
  return place(x, y, [contactShadow(0, 22, 150), times(10, ring), top], { scale, flip });
}
const shore = (y, fill, style) =>
  path(
    `${curve(times(13, (i) => [left - 40 + i * 158, y + (i % 2 ? 12 : -8) + 8 * Math.sin(i)]))}V400H${left - 40}Z`,
    fill,
    style,
  );
const scallop = (x, y, scale, tone, rotate) =>
  place(
    x,
    y,
    times(5, (i) =>
      place(0, 0, path(petalPath(46, 22), tone, { stroke: "#fff", strokeWidth: 1.5 }), { rotate: (i - 2) * 24 }),
    ),
    { scale, rotate },
  );
const sailingBoat = [
  [path("M4-14V-128Q56-80 62-14Z", BLUSH), path("M-4-14V-104Q-40-64-50-14Z", GOLD), path("M4-128v-20l26 10Z", RED)],
  path("M-62-8H72Q58 20 36 20H-34Q-54 20-62-8Z", PINK),
];
const WET_SAND = ["#ffdf9e", "#e5a65c"];
const turret = (x, width, height) => [
  path(`M${x - width / 2} 0l4 ${-height}h${width - 8}l4 ${height}Q${x} 8 ${x - width / 2} 0Z`, tube(WET_SAND)),
  [-1, 0, 1].map((side) => slab(x + side * (width / 2 - 9), -height - 3, 9, 14, 2, WET_SAND)),
];
const sandcastle = [
  [contactShadow(0, 2, 140), line("M0-80v-36", "#fff", 3), path("M1-116l24 9l-24 9Z", PINK)],
  [turret(0, 54, 80), turret(-42, 40, 50), turret(42, 40, 50)],
  [path("M-10 3v-18a10 10 0 0 1 20 0V3Z", WOOD[1]), star(0, -52, 10, PINK)],
];
const parasol = [
  line("M0 0V-230", "#fff", 8),
  [
    [130, PINK],
    [84, SNOW],
    [32, PINK],
  ].map(([half, tone]) =>
    path(
      `M${-half}-190C${-half}-250 ${-half / 2}-272 0-272C${half / 2}-272 ${half}-250 ${half}-190Q0-176 ${-half}-190Z`,
      tone,
    ),
  ),
  circle(0, -276, 8, ball(GOLD)),
];

export const seaside = [
  sky("day", 400),
  sun(930, 170, 62),
  clouds(),
  [ellipse(330, 392, 190, 40, tint(MINT, "#e2f3ff", 0.3)), castle(330, 366, 150, { haze: 0.35 })],
  rect(...band(500, 268), linear(SAND)),
  [shore(574, "#efc48c", { opacity: 0.5 }), shore(560, "#fff"), shore(546, "#a9f2ea"), shore(516, "#7fe3e6")],
  rect(
    ...band(384, 110),
    linear([
      [0, "#3fa9ee"],
      [0.6, "#5fcfec"],
      [1, "#7fe3e6"],
    ]),
  ),
  scatter("waves", 46, band(398, 130), (random) =>
    line(`M0 0q12 8 24 0q12 8 24 0`, "#fff", 3, { opacity: random.between(0.3, 0.8) }),
  ),
  scatter("glitter", 14, [850, 392, 170, 110], (random) => sparkle(0, 0, random.between(5, 12))),
  [place(760, 404, sailingBoat, { scale: 0.8 }), prop("dolphin", 520, 420, 92)],
  scatter("sand", 110, band(600, 165), (random) =>
    circle(0, 0, random.between(1.5, 3), random.pick(["#fff", "#e9b884"])),
  ),
  [
    rock(-20, 610, 130),
    palm(-130, 620, 0.9, false),
    palm(130, 650, 1.1, false),
    palm(1500, 620, 0.9, true),
    palm(1290, 650, 1.1, true),
  ],
  [contactShadow(1090, 640, 200), place(1110, 640, parasol, { rotate: -10 }), place(1020, 664, sandcastle)],
  [
    scallop(250, 740, 1, PINK, -20),
    scallop(900, 750, 0.8, VIOLET, 16),
    scallop(1330, 730, 1.1, BLUSH, 10),
    scallop(-60, 720, 1, SKY, 0),
  ],
  [star(370, 722, 24, ORANGE), star(1160, 730, 30, RED), prop("crab", 60, 720, 84)],
];

// The winter night

const FROST = ["#ffffff", "#b9c8fa"];
const aurora = (y, color, phase) =>
  times(150, (i) =>
    ellipse(left + i * 12, y + 46 * Math.sin(i / 13 + phase), 26, 96 + 22 * Math.sin(i / 2.3), soft(color, 0.2)),
  );
const snowflake = (radius) =>
  place(0, 0, around(6, line("M0 0V-20M-5-16L0-11L5-16", "#fff", 2.4)), { scale: radius / 20, opacity: 0.85 });
function snowyPine(x, y, height) {
  const bough = (index) =>
    place(
      0,
      -70 - index * 62,
      [
        path("M0-110Q50-30 104 30Q0 62-104 30Q-50-30 0-110Z", ["#5fc9c4", "#2f7fa8"]),
        path("M0-112Q40-48 80 0Q62 18 44 4Q24 26 0 8Q-24 26-44 4Q-62 18-80 0Q-40-48 0-112Z", FROST),
        [-66, -22, 24, 68].map((dx, i) => [
          glow(dx, 30, 18, RAINBOW[(i + index) % 6]),
          circle(dx, 30, 6, RAINBOW[(i + index) % 6]),
        ]),
      ],
      { scale: 1 - index * 0.2 },
    );
  return place(
    x,
    y,
    [
      contactShadow(0, 0, 170),
      slab(0, -20, 30, 44, 6, tube(COCOA)),
      times(4, bough),
      glow(0, -306, 44, GOLD[0]),
      star(0, -306, 20),
    ],
    { scale: height / 320 },
  );
}
const snowman = [
  contactShadow(0, 0, 140),
  mirrored(line("M40-100L96-136M80-126l20 4M80-126l2-20", COCOA[1], 5)),
  [circle(0, -58, 62, ball(FROST)), circle(0, -146, 44, ball(FROST))],
  [
    slab(24, -86, 20, 52, 6, PINK),
    slab(0, -108, 80, 18, 9, PINK),
    circle(0, -72, 6, VIOLET),
    circle(0, -46, 6, VIOLET),
  ],
  mirrored([circle(15, -154, 5, "#5b3a8c"), glow(27, -138, 12, PINK[0])]),
  [line("M-12-132Q0-122 12-132", "#5b3a8c", 3), path("M-2-148L-30-140L-2-138Z", ORANGE)],
  [
    path("M-38-174C-38-226 38-226 38-174Z", ball(VIOLET)),
    slab(0, -174, 86, 16, 8, LILAC),
    circle(0, -216, 12, ball(SNOW)),
  ],
];

export const winterNight = [
  sky(["#2c2f8f", "#4f58c4", "#8f8fe8", "#e3c8f7"], 500),
  [starfield(), aurora(190, "#7dffd0", 0), aurora(270, "#ff9fe0", 2), moon(400, 190, 50)],
  mountains(480, { color: "#c3c9fa", haze: "#e6e2fd", seed: "winter" }),
  [
    glow(860, 380, 240, "#dff4ff", 0.6),
    castle(860, 490, 320, { roof: SKY, lit: true, haze: 0.15, hazeColor: "#bfe2ff" }),
  ],
  hills(500, ["#eef1ff", "#b3bdf5"], { seed: "far snow", swell: 18 }),
  scatter("pines", 12, [left, 515, 760, 20], (random) => pine(0, 0, random.between(80, 130), ["#b9d4fa", "#7f9ae0"])),
  hills(560, ["#ffffff", "#c3cdf8"], { seed: "near snow", swell: 16 }),
  [ellipse(centerX, 680, 440, 76, "#fff"), ellipse(centerX, 683, 424, 66, linear(["#a9dcff", "#e2f6ff"]))],
  line("M400 690C520 630 640 730 760 680S920 660 960 690M520 716q120 22 260 4", "#fff", 3, { opacity: 0.8 }),
  [snowyPine(-120, 620, 380), snowyPine(90, 660, 480), snowyPine(1470, 630, 400), snowyPine(1270, 660, 470)],
  [place(270, 640, snowman, { scale: 0.9 }), snowyPine(1110, 590, 240)],
  scatter("snow", 90, band(0, 740), (random, index) =>
    index % 4 ? glow(0, 0, random.between(4, 8)) : snowflake(random.between(8, 17)),
  ),
];

// The land of sweets

function lollipop(x, y, height, tone) {
  const blade = path("M0 0C30-10 52-46 40-92L78-64C76-24 40 6 0 0Z", "#fff", { opacity: 0.85 });
  const sweet = [circle(0, 0, 80, ball(tone)), clipped(circle(0, 0, 76), around(5, blade)), shine(-34, -46, 40)];
  return place(x, y, [contactShadow(0, 0, 80), slab(0, -110, 14, 220, 7, tube(SNOW)), place(0, -250, sweet)], {
    scale: height / 330,
  });
}
const CANE = "M0 0V-190C0-256 84-256 84-190";
const candyCane = (x, y, scale, flip) =>
  place(
    x,
    y,
    [
      contactShadow(0, 12, 70),
      line(CANE, "#fff", 28),
      line(CANE, RED[1], 28, { strokeDasharray: "20 22", strokeLinecap: "butt" }),
    ],
    { scale, flip },
  );
const gumdrop = (x, y, scale, tone) =>
  place(
    x,
    y,
    [contactShadow(0, 0, 80), path("M-38-4C-40-76 40-76 38-4Q0 10-38-4Z", ball(tone)), shine(-15, -40, 20, -50)],
    { scale },
  );
const candyFloss = (x, y, tone) => [
  contactShadow(x, y, 90),
  path(`M${x} ${y}l-26-190h52Z`, tube(CREAM)),
  place(x, y - 260, [path(puffPath(120, 110, 11, x), ball(tone)), shine(-46, -54, 56, -36, 0.5)]),
];
const cakeHouse = [
  [
    tier(0, 146, 56, CREAM, PINK),
    tier(-58, 104, 44, LILAC, MINT),
    tier(-103, 62, 32, BLUSH, PINK),
    strawberry(0, -133, 1.1),
  ],
  [
    path("M-13 15V-6a13 13 0 0 1 26 0V15Z", COCOA),
    mirrored(circle(42, -4, 7, SKY, { stroke: "#fff", strokeWidth: 2 })),
  ],
];

export const sweetLand = [
  sky(["#a9dcff", "#e6dcff", "#ffdcee", "#fff3d6"], 480),
  [rainbow(430, 480, 340), clouds({ light: "#fff6fb", shade: "#ffc4e3" })],
  mountains(470, { color: "#f2a6cf", haze: "#ffeef3", seed: "sweets" }),
  hills(480, ["#e9dcff", "#c9a8ff"], { seed: "icing", swell: 24 }),
  place(860, 484, cakeHouse, { scale: 1.9 }),
  [
    [330, 110, MINT],
    [430, 140, ORANGE],
    [560, 100, SKY],
    [1070, 130, VIOLET],
  ].map(([x, height, tone]) => lollipop(x, 516, height, tone)),
  hills(550, ["#d2f9e6", "#7fdcc0"], { seed: "mint", swell: 18 }),
  trail(
    [
      [860, 516, 56],
      [800, 570, 130],
      [700, 650, 300],
      [680, 790, 640],
    ],
    ["#fff1f8", "#ffc4e0"],
  ),
  scatter("sprinkles", 130, band(590, 175), (random) =>
    place(0, 0, slab(0, 0, 16, 6, 3, random.pick(RAINBOW)), { rotate: random.between(-50, 50) }),
  ),
  [
    candyFloss(-100, 610, SKY),
    candyFloss(1470, 610, CHERRY),
    candyCane(20, 640, 1.2, false),
    candyCane(1370, 650, 1.2, true),
  ],
  [lollipop(220, 640, 440, PINK), lollipop(1180, 640, 420, GOLD)],
  mirrored([gumdrop(-120, 750, 1.5, VIOLET), gumdrop(100, 745, 1.2, RED), gumdrop(190, 756, 0.8, GOLD)], centerX),
  motes(band(100, 420), 22, "#fff"),
];
