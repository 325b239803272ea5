// The walled garden in which the mushrooms are grown.
import { actor, backdrop, layer, layout, picture, SCREEN, sprite } from "#pack";
import { archPath, around, ball, blossom, bush, castle, CHERRY, circle, clipped, clouds, COCOA } from "#kit";
import { contactShadow, darken, ellipse, fence, flipY, flower, flowerBed, flowerField, glow, GOLD, GRASS } from "#kit";
import { grassTuft, heart, hills, LEAF, leaf, LILAC, line, linear, MINT, motes, nearCorners, path } from "#kit";
import { petalPath, PINK, place, polar, rect, rock, rose, scatter, seeded, sky, SKY, slab, soft, sparkle } from "#kit";
import { sun, times, tint, tree, treeLine, tube, VIOLET } from "#kit";
import { FOLDER, KINDS } from "./kinds.js";
import { growingMushroom } from "./mushrooms.js";
import { EARTH, fairyDust, seedOf, seedTray, shovel } from "./tools.js";

const far = (tone, amount) => tint(tone, "#e9f7ff", amount);

function glasshouse(x, y) {
  const glass = linear(["#f2fdff", "#aee6ee"]);
  const frame = { stroke: "#fff", strokeWidth: 6 };
  const panes = (left, count, height) =>
    times(count, (index) =>
      place(left + index * 44, -22, path(archPath(32, height), "#9fdde0", { ...frame, strokeWidth: 4 })),
    );
  return place(x, y, [
    path("M-190 0V-120Q-180-168-100-172H100Q180-168 190-120V0Z", glass, frame),
    path("M-92 0V-190C-92-260-30-268 0-300C30-268 92-260 92-190V0Z", glass, frame),
    line("M0-300V-190M0-300C-14-262-50-250-50-190M0-300C14-262 50-250 50-190M-190-122H-92M190-122H92", "#fff", 4),
    slab(0, -188, 200, 14, 7, PINK),
    [panes(-162, 2, 88), panes(118, 2, 88), panes(-44, 3, 146)],
    heart(0, -312, 15, GOLD),
  ]);
}

function roseArch(x, y) {
  const [radius, rise] = [104, 210];
  const random = seeded("arch");
  const onArch = times(13, (index) => polar(radius, index * 15 - 90)).map(([dx, dy]) => [dx, dy - rise]);
  const onPosts = times(12, (index) => [index % 2 ? radius : -radius, -rise + 32 * (1 + Math.floor(index / 2))]);
  const spots = [...onPosts, ...onArch].map(([dx, dy]) => [dx + random.between(-9, 9), dy + random.between(-6, 6)]);
  return place(x, y, [
    line(`M${-radius} 0V${-rise}a${radius} ${radius} 0 0 1 ${2 * radius} 0V0`, "#fff", 20),
    spots.map((spot) => times(3, () => leaf(...spot, 32, random.between(0, 360), far(LEAF, 0.12)))),
    spots.map((spot, index) => index % 3 !== 1 && rose(...spot, random.between(13, 18), index % 2 ? PINK : CHERRY)),
  ]);
}

const sunflower = (x, y, height, lean) =>
  place(x, y, [
    line(`M0 0Q${-lean} ${-height / 2} ${lean} ${-height}`, LEAF[1], 9),
    leaf(-lean / 4, -height * 0.35, 76, -62),
    leaf(0, -height * 0.55, 68, 58),
    place(lean, -height, [
      around(14, path(petalPath(58, 24, 0.6), GOLD[1]), 13),
      around(14, path(petalPath(54, 24, 0.6), ["#fff08a", "#ffc93c"])),
      circle(0, 0, 25, ball(COCOA)),
      around(9, circle(0, -15, 2.2, "#f0c088")),
    ]),
  ]);

const wateringCan = (x, y) =>
  place(x, y, [
    contactShadow(0, 0, 130),
    line("M38-74C92-92 92-20 42-22", SKY[1], 10),
    line("M-40-22L-86-78", SKY[1], 14),
    place(-90, -83, ellipse(0, 0, 20, 9, GOLD), { rotate: -40 }),
    path("M-40-88H40L48-8Q48 2 0 2T-48-8Z", tube(SKY)),
    ellipse(0, -88, 40, 9, darken(SKY[1], 0.2), { stroke: SKY[0], strokeWidth: 4 }),
    blossom(0, -40, 20, ["#ffffff", "#ffe3f1"]),
  ]);

/** The bed of dug earth, edged with pebbles. */
function bed() {
  const [x, y, radiusX, radiusY] = [676, 632, 452, 100];
  const earth = slab(x, y, radiusX * 2, radiusY * 2, radiusY, linear(["#a8745a", "#c08d66"]));
  const tones = [LILAC, ["#fff6ea", "#e3c9b8"], ["#ffeef6", "#eeb8d4"]];
  const pebble = (px, py, index, width) => rock(px, py, width + ((index * 7) % 3) * 5, tones[index % 3]);
  const row = (py, count, width) =>
    times(count, (index) => pebble(x - 352 + (704 * index) / (count - 1), py, index, width));
  const ends = times(6, (index) => polar(radiusY, 24 + index * 26.4)).map(([dx, dy], index) =>
    [-1, 1].map((side) => pebble(x + side * (352 + dx), y + dy + 14, index + 1, 48 + index * 3)),
  );
  const furrows = times(4, (index) => `M220 ${566 + index * 44}q230 14 456 0t456 0`).join("");
  return [
    earth,
    clipped(earth, [
      line(furrows, EARTH[1], 9, { opacity: 0.13 }),
      scatter("grit", 120, [230, 540, 900, 190], (random) =>
        ellipse(0, 0, random.between(3, 7), 2.6, random.pick(["#dcb088", EARTH[1]]), { opacity: 0.45 }),
      ),
    ]),
    row(y - radiusY + 12, 17, 46),
    ends,
    row(y + radiusY + 18, 13, 62),
    [330, 560, 790, 1030].map((tuft) => grassTuft(tuft, 762, 30)),
  ];
}

const scenery = [
  sky("day", 400),
  sun(490, 74, 46),
  clouds(),
  hills(350, far(MINT, 0.5), { heights: [10, 30, 0, 10, 46, 20, 0, 20], depth: 120 }),
  castle(770, 338, 180, { haze: 0.3, hazeColor: "#e9f7ff" }),
  treeLine(392, far(GRASS, 0.38), { size: 38 }),
  hills(410, far(GRASS, 0.25), { swell: 10 }),
  tree(-70, 470, 430, far(CHERRY, 0.1), { blossoms: ["#ffffff", "#ffe3f1"] }),
  tree(1470, 470, 440, far(GRASS, 0.1), { fruit: PINK }),
  glasshouse(290, 462),
  times(11, (index) =>
    bush(-170 + index * 170, 496, 210, far(LEAF, 0.22), { blossoms: index % 2 ? undefined : CHERRY }),
  ),
  rect(SCREEN.left, 490, SCREEN.box[2], 280, linear(["#b4e88a", "#62c26e"])),
  fence(SCREEN.left, 1180, 506, 76),
  fence(1400, SCREEN.right, 506, 76),
  roseArch(1290, 520),
  flowerField([SCREEN.left, 520, SCREEN.box[2], 240], 80),
  [sunflower(-10, 570, 230, -10), sunflower(120, 560, 200, 12), sunflower(54, 590, 150, 4)],
  flowerBed(1480, 580, 200, { height: 110 }),
  [flower(186, 560, 110, VIOLET, { kind: "lupin" }), flower(1166, 556, 104, PINK, { kind: "lupin" })],
  bed(),
  wateringCan(1290, 650),
  nearCorners(),
  motes([100, 150, 1200, 300], 14),
];

const art = (name, drawing, options) => picture(`${FOLDER}/${name}.png`, drawing, options);
const PLOT_SIZE = [220, 130];

const outline = art(
  "xuxian",
  [
    ellipse(0, 0, 84, 40, "#fff", { opacity: 0.2 }),
    ellipse(0, 0, 84, 40, "none", { stroke: "#fff", strokeWidth: 8, strokeDasharray: "17 16.5" }),
  ],
  { size: PLOT_SIZE },
);
const crumbs = [
  [-92, 24, 9],
  [-70, 44, 6],
  [88, 30, 10],
  [60, 48, 6],
  [96, -12, 5],
  [-96, -8, 5],
].map(([x, y, radius]) => ellipse(x, y, radius, radius * 0.75, ball(["#dcb088", EARTH[1]])));
const hole = art(
  "hole",
  [
    ellipse(0, 6, 92, 48, EARTH[1], { opacity: 0.5 }),
    ellipse(0, 0, 90, 46, ["#e0b58c", "#b07c5a"]),
    ellipse(0, 0, 72, 35, linear(["#43262e", "#6f4339"])),
    crumbs,
  ],
  { size: PLOT_SIZE },
);
const soil = art(
  "soil",
  [
    path("M-92 8C-84-30-46-48 0-48S84-30 92 8C86 40 40 50 0 50S-86 40-92 8Z", ball(["#d2a279", EARTH[1]])),
    scatter("soil", 14, [-64, -24, 128, 58], (random) =>
      ellipse(0, 0, 5, 3, random.pick(["#e8c39c", EARTH[1]]), { opacity: 0.6 }),
    ),
    ellipse(0, 2, 60, 16, soft("#43262e", 0.6)),
  ],
  { size: PLOT_SIZE },
);
const spotOf = ({ number, motif, tone }) =>
  art(
    `seed00${number}_s`,
    [
      glow(0, 0, 46, tone[0], 0.6),
      path(motif(31), tone, { fillOpacity: 0.8, stroke: "#fff", strokeWidth: 4, strokeDasharray: "7 8" }),
    ],
    { size: 100 },
  );
const seedShadow = art("shadow", contactShadow(0, 0, 84, 0.5), { size: [110, 30] });

/** Plots are further apart than the shovel's reach, and the tools' home is out of reach of all of them. */
const plotAt = ({ number }) => [416 + (number - 1) * 264, flipY(636)];
const TRAY_SIZE = [600, 210];
const onTray = ({ number }, lift) => [TRAY_SIZE[0] / 2 + 12 + (number - 2) * 124, TRAY_SIZE[1] / 2 + lift];
const eachPlot = (make) => KINDS.map((kind) => make(kind.number, { at: plotAt(kind) }, kind));
/** A touch area, in the space of the skeleton that it belongs to. */
const touchArea = (name, [x, y, ...size]) => layer(name, { at: [x, y], size, hidden: true });

export default [
  art(
    "fairyDust_f",
    [
      ellipse(0, -50, 130, 130, soft("#fff3a6", 0.8)),
      ellipse(0, 4, 110, 40, soft("#fff", 0.8)),
      scatter("glow", 12, [-80, -130, 160, 150], (random) => sparkle(0, 0, random.between(7, 15))),
    ],
    { size: [270, 370] },
  ),
  layout("game/json/p010_butterfly.json", [
    sprite("bg001", backdrop(`${FOLDER}/bg001.jpg`, scenery)),
    ...eachPlot((number, place) => sprite(`xuxian${number}`, outline, place)),
    ...eachPlot((number, place) => sprite(`hole00${number}`, hole, place)),
    ...eachPlot((number, place, kind) => sprite(`seed00${number}_s`, spotOf(kind), place)),
    ...eachPlot((number, place) => sprite(`soil0${number}`, soil, place)),
    ...eachPlot((number, place, kind) =>
      actor(`seedSkeleton00${number}`, growingMushroom(kind), { ...place, hidden: true }),
    ),
    ...eachPlot((number) => touchArea(`fairyDustRect00${number}`, [-125, -30, 250, 310])),
    layer("seedLayer", { at: [860, 470], anchor: [0.5, 0.5], size: TRAY_SIZE }, [
      sprite("leaf", art("leaf", seedTray, { size: TRAY_SIZE }), { at: TRAY_SIZE.map((side) => side / 2) }),
      ...KINDS.map((kind) => sprite(`shadow00${kind.number}`, seedShadow, { at: onTray(kind, -32) })),
      ...KINDS.map((kind) =>
        sprite(`seed00${kind.number}`, art(`seed00${kind.number}`, seedOf(kind), { size: [118, 150] }), {
          at: onTray(kind, 6),
        }),
      ),
    ]),
    actor("shovel", shovel, { at: [1080, 360] }),
    touchArea("shovelRect", [-75, -55, 180, 325]),
    actor("fairyDust", fairyDust, { at: [1092, 490] }),
    touchArea("fairyDustRect", [-90, -85, 180, 225]),
  ]),
];
