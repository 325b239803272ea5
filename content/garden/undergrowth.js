// Down among the grass, where the caterpillar eats. The middle is dark and plain, so that every crumb stands out.
import { backdrop, layout, picture, SCREEN, sprite } from "#pack";
import { around, blossom, bubble, CHERRY, circle, contactShadow, ellipse, fade, flipY, flower, frond } from "#kit";
import { glow, grassTuft, heartPath, leaf, LILAC, line, linear, mirrored, motes, path, PINK, place } from "#kit";
import { polygon, prop, puffPath, rect, rock, scatter, seeded, soft, times, tube, VIOLET } from "#kit";
import { FOLDER, KINDS } from "./kinds.js";
import { MUSHROOM_BOX, mushroomOf } from "./mushrooms.js";

const GROUND = 660;
const SCALE = 1.62;
/** The mushroom stands on a stump, just beyond the caterpillar's first walk: the first bite is the child's. */
const STUMP_TOP = 500;

const blade = (x, height, lean, width, tone) =>
  place(x, GROUND + 30, [
    path(
      `M${-width} 0Q${-width} ${-height * 0.65} ${lean} ${-height}Q${width * 0.7} ${-height * 0.55} ${width} 0Z`,
      linear(tone),
    ),
    line(`M0 0Q${-width * 0.15} ${-height * 0.6} ${lean * 0.9} ${-height * 0.94}`, tone[0], 2.5, { opacity: 0.5 }),
  ]);

function grass(seed, count, [left, right], heights, tone) {
  const random = seeded(seed);
  const x = (index) => left + ((right - left) * (index + random.next())) / count;
  return times(count, (index) =>
    blade(x(index), random.between(...heights), random.between(-130, 130), random.between(18, 32), tone),
  );
}

const clover = (x, y, size, tone) => [
  line(`M${x} ${y}Q${x - 24} ${(y + GROUND) / 2} ${x + 10} ${GROUND + 20}`, tone[1], 8),
  place(
    x,
    y,
    around(
      3,
      [place(0, -size * 0.86, path(heartPath(size), tone)), line(`M0-6V${-size}`, "#d8ffd0", 3, { opacity: 0.5 })],
      x,
    ),
  ),
];

function bellflower(x, y, flip, tone) {
  const bell = (bellX, bellY, rotate) =>
    place(
      bellX,
      bellY,
      [
        circle(0, 74, 8, "#fff3a6"),
        path("M0 0C-34 0-26 42-44 62Q-26 72-16 60Q0 78 16 60Q26 72 44 62C26 42 34 0 0 0Z", tone),
        line("M-12 12Q-18 26-18 40", "#fff", 5, { opacity: 0.6 }),
      ],
      { rotate },
    );
  const stalk = line(
    "M0 0C-20-260 0-520 130-500Q160-494 164-470M-2-330Q40-400 78-360M6-400Q-40-460-70-410",
    "#5cc584",
    9,
  );
  return place(x, y, [stalk, bell(164, -474, -10), bell(78, -364, -14), bell(-70, -414, 14)], { flip });
}

const sunbeam = (x, width) =>
  path(
    polygon([
      [x, 0],
      [x + width, 0],
      [x + width * 2 + 220, GROUND],
      [x + 220, GROUND],
    ]),
    fade("#f4ffc9", 0.2, 0),
  );
const moss = (y, tone, seed) =>
  times(10, (index) =>
    place(SCREEN.left + index * 200, y + (index % 2) * 12, path(puffPath(150, 54, 15, seed + index), linear(tone))),
  );

const TRUNK =
  "M-150 0C-146 90-160 140-226 190Q-170 204-124 180Q-100 214-40 196Q20 218 70 192Q130 208 150 184Q190 198 230 188C164 140 146 90 150 0Z";
const stump = place(SCREEN.centerX, STUMP_TOP, [
  contactShadow(0, 194, 480, 0.5),
  path(TRUNK, tube(["#a87a68", "#5f4256"])),
  line(
    "M-112 50Q-112 120-140 164M-62 70Q-58 130-72 170M-6 56V110M8 136V182M58 66Q54 120 72 166M112 48Q114 116 146 158",
    "#4d3550",
    6,
    { opacity: 0.35 },
  ),
  ellipse(0, 0, 152, 40, ["#a9806c", "#86605c"], { stroke: "#6b4a52", strokeWidth: 5 }),
  [116, 80, 44].map((radius) =>
    ellipse(0, 0, radius, radius * 0.25, "none", { stroke: "#6b4a52", strokeWidth: 3, strokeOpacity: 0.45 }),
  ),
  [
    [-128, 24, 44],
    [-84, 40, 30],
    [124, 28, 38],
    [-178, 178, 52],
    [168, 184, 44],
  ].map(([x, y, radius]) => place(x, y, path(puffPath(radius, radius * 0.48, 9, x), linear(["#7fd68a", "#35997a"])))),
  [leaf(-140, 110, 54, -70), leaf(-136, 116, 44, -20), leaf(146, 120, 52, 64)],
]);

const scenery = [
  rect(...SCREEN.box, linear(["#7fd9c4", "#35979a", "#23687f"])),
  scatter("light", 26, [SCREEN.left, 0, SCREEN.box[2], 300], (random) =>
    circle(0, 0, random.between(16, 46), "#eaffd8", { opacity: 0.13 }),
  ),
  grass("far", 34, [SCREEN.left, SCREEN.right], [380, 660], ["#55b9ac", "#256f83"]),
  ellipse(SCREEN.centerX, 270, 620, 460, soft("#1c4f74", 0.9)),
  [sunbeam(120, 70), sunbeam(330, 110), sunbeam(620, 60)],
  mirrored(grass("middle", 10, [SCREEN.left, 300], [380, 700], ["#7fdc94", "#2b8a78"]), SCREEN.centerX),
  [bellflower(190, GROUND + 20, false, VIOLET), bellflower(1220, GROUND + 40, true, CHERRY)],
  flower(-90, GROUND + 30, 380, ["#ffffff", "#ffe3f1"], { kind: "daisy" }),
  flower(1470, GROUND + 30, 370, ["#ffffff", "#ffe3f1"], { kind: "daisy", lean: -6 }),
  [
    clover(300, 530, 40, ["#8fe39a", "#38a578"]),
    clover(1076, 510, 44, ["#8fe39a", "#38a578"]),
    clover(1290, 560, 34, ["#a9ec96", "#45b070"]),
  ],
  moss(GROUND + 14, ["#4cb583", "#27807a"], 1),
  moss(GROUND + 84, ["#5fc47e", "#2c8a74"], 20),
  stump,
  [rock(1130, 716, 130, LILAC), rock(1040, 730, 60, LILAC), rock(130, 720, 110, LILAC)],
  prop("lady-beetle", 1136, 650, 62, { rotate: -24 }),
  [250, 420, 930, 1260].map((x, index) => [
    grassTuft(x + 26, 752, 44),
    blossom(x, 730 + (index % 2) * 14, 17, index % 2 ? LILAC : PINK),
  ]),
  [bubble(322, 500, 12), bubble(1052, 478, 14), bubble(96, 440, 15), bubble(1310, 380, 12)],
  mirrored(
    [frond(-190, 800, 340, 14, ["#3fae7e", "#1f6f70"]), frond(-40, 820, 230, 26, ["#3fae7e", "#1f6f70"])],
    SCREEN.centerX,
  ),
  glow(200, -20, 380, "#fffbd0", 0.5),
  // No speck of light lies behind the mushroom, where it could be taken for a crumb.
  mirrored(motes([-150, 80, 520, 500], 12), SCREEN.centerX),
];

const meals = KINDS.map((kind) =>
  picture(`${FOLDER}/mushroom00${kind.number}_f.png`, place(0, 0, mushroomOf(kind), { scale: SCALE }), {
    box: MUSHROOM_BOX.map((length) => Math.round(length * SCALE)),
  }),
);

export default [
  meals,
  layout("game/json/p010_butterfly002.json", [
    sprite("bg001", backdrop(`${FOLDER}/bg002.jpg`, scenery)),
    sprite("mushroom", meals[0], { at: [SCREEN.centerX, flipY(STUMP_TOP + 4) + (MUSHROOM_BOX[3] * SCALE) / 2] }),
  ]),
];
