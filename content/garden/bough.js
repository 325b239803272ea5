// High in the cherry tree at sunrise, where the cocoon hangs and the butterfly sets out.
import { actor, backdrop, bezierPaths, emitter, layout, SCREEN, sprite } from "#pack";
import { ball, blossom, castle, CHERRY, cloud, ellipse, flipY, flowerBed, GRASS, hills, leaf, line } from "#kit";
import { linear, MINT, motes, mountains, nearCorners, path, place, pond, puffPath, rays, scatter, seeded } from "#kit";
import { sky, sun, times, tint, treeLine } from "#kit";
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

const crown = (x, y, radius, tone) =>
  place(x, y, [
    path(puffPath(radius, radius * 0.62, 13, x), ball(tone)),
    scatter(x, 7, [-radius * 0.7, -radius * 0.3, radius * 1.4, radius * 0.7], (random) =>
      blossom(0, 0, random.between(10, 16), PETALS),
    ),
  ]);

const cherryTree = [
  [crown(-190, 170, 190, far(CHERRY, 0.2)), crown(330, -10, 200, far(CHERRY, 0.25))],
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
];

const scenery = [
  sky(["#5fa8f2", "#8fb8f8", "#c4b8f8", "#ffc9e4", AIR], 600),
  rays(SCREEN.centerX, 600, 760, { count: 18, opacity: 0.3 }),
  sun(SCREEN.centerX, 590, 60),
  [
    cloud(270, 420, 250, { shade: "#f8cfe8" }),
    cloud(1180, 330, 300, { shade: "#f8cfe8" }),
    cloud(1480, 450, 220, { shade: "#f8cfe8" }),
  ],
  mountains(640, { height: 110, haze: AIR, seed: "dawn" }),
  hills(630, far(MINT, 0.45), { heights: [10, 20, 6, -10, 0, 40, 20, 10], depth: 100 }),
  castle(1090, 606, 170, { haze: 0.3, hazeColor: AIR }),
  treeLine(676, far(CHERRY, 0.25), { size: 28, right: 480 }),
  treeLine(676, far(GRASS, 0.3), { size: 28, left: 900 }),
  hills(680, far(GRASS, 0.15), { swell: 14, depth: 110 }),
  pond(690, 722, 300),
  cherryTree,
  [flowerBed(290, 790, 300, { height: 130 }), flowerBed(1080, 790, 300, { height: 130 })],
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
    actor("cocoon", cocoon, { at: [KNOT[0], flipY(KNOT[1] + THREAD_TOP)] }),
    actor("butterfly", butterfly, { at: PERCH, skin: "butterfly01" }, [
      emitter("butterFlyParticle", "particles/butterflywalk.plist", { at: [0, -70] }),
    ]),
  ]),
];
