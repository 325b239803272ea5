// High in the cherry tree at sunrise, where the cocoon hangs and the butterfly sets out.
import { actor, backdrop, bezierPaths, emitter, layout, picture, SCREEN, sprite } from "#pack";
import { ball, blossom, castle, CHERRY, clipped, cloud, clump, ellipse, flipY, flowerBed, flowerField } from "#kit";
import { GRASS, hills, IVORY, ivy, leaf, LEAF, line, linear, MINT, motes, mountains, nearCorners, path } from "#kit";
import { pine, PINK, place, rainbow, scatter, seeded, sky, slab, sun, times, tint, trail, tree, treeLine } from "#kit";
import { VIOLET, WOOD } from "#kit";
import { onlooker } from "../common/onlookers.js";
import { butterfly } from "./butterflies.js";
import { cocoon, THREAD_TOP } from "./cocoon.js";
import { FOLDER } from "./kinds.js";

const AIR = "#ffeede";
const far = (tone, amount) => tint(tone, AIR, amount);
const BARK = ["#c48f72", "#8a5a52"];
const PETALS = ["#ffffff", "#ffc4e0"];
/** Where the cocoon's thread is tied. */
const KNOT = [SCREEN.centerX, 138];
const PERCH = [SCREEN.centerX, 360];

function spray(x, y, size = 1) {
  const random = seeded(x);
  const flowerAt = ([dx, dy, radius], index) =>
    blossom(dx, dy, radius, index % 2 ? CHERRY : PETALS, { rotate: random.between(0, 72) });
  const leaves = times(4, (index) => leaf(0, 0, 66, index * 90 + random.between(10, 70), GRASS));
  return place(
    x,
    y,
    [
      leaves,
      [
        [-26, 10, 24],
        [24, 14, 22],
        [2, -14, 29],
      ].map(flowerAt),
    ],
    { scale: size },
  );
}

const NEST = [930, 100];

const crown = (x, y, radius, tone) => [
  [
    [-0.55, 0.2, 0.5],
    [0.55, 0.15, 0.4],
    [0, 0.3, 0.25],
    [-0.1, -0.15, 0],
  ].map(([across, down, shadow], index) =>
    clump([x + across * radius, y + down * radius, radius * 0.55, radius * 0.38, shadow], tone, x + index),
  ),
  scatter(x, 12, [x - radius * 0.85, y - radius * 0.1, radius * 1.7, radius * 0.6], (random) =>
    blossom(0, 0, random.between(9, 15), PETALS),
  ),
];

const nest = place(...NEST, [
  path("M-62-18Q-56 26 0 26T62-18Q0-2-62-18Z", ["#ffe3a8", "#d9a05c"]),
  line("M-58-12Q0 14 58-12M-48 6Q-10 20 30 12M-20 0L44 8M-66-20l22 8M66-22l-20 10", "#b9794d", 3, { opacity: 0.7 }),
]);

function balloon(x, y, scale, tone) {
  const envelope = "M-14 52C-30 30-48 14-48-10A48 46 0 0 1 48-10C48 14 30 30 14 52Z";
  return place(
    x,
    y,
    [
      line("M-13 52L-9 70M13 52L9 70", WOOD[1], 1.5),
      slab(0, 76, 22, 16, 4, WOOD),
      path(envelope, ball(tone)),
      clipped(path(envelope), [ellipse(0, -4, 30, 60, "#fff", { opacity: 0.85 }), ellipse(0, -4, 12, 60, tone)]),
    ],
    { scale, opacity: 0.85 },
  );
}

const valley = [
  mountains(570, { height: 130, haze: AIR, seed: "dawn" }),
  hills(565, far(MINT, 0.4), { heights: [10, 20, 6, -8, -4, 44, 24, 10], depth: 100 }),
  castle(1060, 540, 190, { haze: 0.2, hazeColor: AIR }),
  treeLine(606, far(CHERRY, 0.2), { size: 20, right: 520 }),
  treeLine(590, far(LEAF, 0.4), { size: 20, left: 880 }),
  hills(608, far(GRASS, 0.25), { swell: 12, depth: 110 }),
  hills(672, GRASS, { heights: [30, 24, 10, -12, -12, 14, 28, 30], depth: 130 }),
  trail(
    [
      [690, 574, 16],
      [650, 598, 44],
      [730, 630, 84],
      [640, 690, 150],
      [700, 780, 280],
    ],
    ["#fff3d6", "#6fc4f5"],
  ),
  line("M712 630h34M610 684h50m16 14h30M630 740h60m30 12h50", "#fff", 3, { opacity: 0.7 }),
  [tree(470, 664, 120, CHERRY), tree(400, 656, 92, far(GRASS, 0.1)), tree(900, 668, 110, GRASS, { fruit: PINK })],
  [tree(1330, 660, 250, CHERRY, { blossoms: IVORY }), pine(1470, 650, 200)],
  [
    [190, 690, 330, 76],
    [860, 690, 560, 76],
  ].map((box) => flowerField(box, 26)),
];

const cherryTree = [
  [crown(-190, 170, 190, CHERRY), [330, 600, 860, 1110].map((x) => crown(x, -24, 170, far(CHERRY, 0.12)))],
  path(
    "M-120 790C-50 600-40 380-90 60H70C50 130 70 170 130 150C300 80 480 112 680 116S930 96 1050 62C950 126 830 150 680 150S330 140 190 206C90 260 70 520 130 790Z",
    linear(BARK, { to: [0.5, 1] }),
  ),
  line("M-20 700Q10 520-6 380M40 620Q30 480 50 340M190 168Q330 116 520 126", "#e3b896", 5, { opacity: 0.5 }),
  path(
    "M130 790C70 520 90 260 190 206C330 140 530 150 680 150C520 134 330 122 176 190C60 250 30 520 70 790Z",
    BARK[1],
    { opacity: 0.45 },
  ),
  [ellipse(-4, 290, 26, 38, "#d9ab8a"), ellipse(-2, 292, 18, 29, linear(["#5a3844", BARK[1]]))],
  line("M420 124Q470 70 540 56M860 126Q930 150 980 196M280 160Q300 220 350 246", BARK[1], 11),
  [
    crown(-130, 20, 230, CHERRY),
    crown(110, 10, 190, CHERRY),
    crown(1500, 10, 230, CHERRY),
    crown(1290, -30, 160, far(CHERRY, 0.15)),
  ],
  [
    spray(546, 54),
    spray(986, 198, 0.9),
    spray(1050, 66, 1.1),
    spray(352, 246, 0.85),
    spray(410, 126, 0.8),
    spray(820, 112, 0.85),
    spray(170, 180),
  ],
  ivy(-56, 110, 400),
];

const scenery = [
  sky(["#5fa8f2", "#8fb8f8", "#c4b8f8", "#ffc9e4", AIR], 600),
  sun(SCREEN.centerX, 520, 56),
  rainbow(SCREEN.centerX, 600, 400, 0.8),
  [
    [300, 420, 220],
    [1180, 330, 260],
    [1480, 430, 220],
  ].map((at) => cloud(...at, { shade: "#f8cfe8" })),
  [balloon(420, 380, 0.62, PINK), balloon(1370, 330, 0.9, VIOLET)],
  valley,
  cherryTree,
  [250, 1130].map((x) => flowerBed(x, 796, 260, { height: 130 })),
  nearCorners(),
  motes([150, 180, 1100, 380], 16),
];

/** Each flight starts upwards from the perch, tours the narrowest screen, and leaves by the top. */
const TOUR = [PERCH, [790, 560], [1030, 500], [980, 230], [640, 200], [360, 330], [430, 600], [700, 1000]];
const LOOP = [PERCH, [600, 570], [360, 500], [440, 230], [760, 330], [1010, 520], [1040, 260], [820, 400], [900, 1000]];
const mirror = (points) => points.map(([x, y]) => [2 * SCREEN.centerX - x, y]);

export default [
  bezierPaths(`${FOLDER}/hudie.plist`, [TOUR, mirror(TOUR), LOOP]),
  layout("game/json/p010_butterfly003.json", [
    sprite("bg001", backdrop(`${FOLDER}/bg003.jpg`, scenery)),
    onlooker("bluebird", [NEST[0], NEST[1] + 12], { scale: 0.95, facingLeft: true }),
    sprite("nest", picture(`${FOLDER}/nest.png`, nest)),
    actor("cocoon", cocoon, { at: [KNOT[0], flipY(KNOT[1] + THREAD_TOP)] }),
    actor("butterfly", butterfly, { at: PERCH, skin: "butterfly01" }, [
      emitter("butterFlyParticle", "particles/butterflywalk.plist", { at: [0, -70] }),
    ]),
  ]),
];
