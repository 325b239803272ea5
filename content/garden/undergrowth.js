// Down among the grass, where the caterpillar eats. The middle is dark and plain, so that every crumb stands out.
import { backdrop, layout, picture, SCREEN, sprite } from "#pack";
import { archPath, around, ball, blossom, bubble, CHERRY, circle, contactShadow, ellipse, fade, flower } from "#kit";
import { frond, glow, GOLD, GRASS, grassTuft, heart, heartPath, IVORY, ivy, leaf, LEAF, LILAC, line } from "#kit";
import { linear, mirrored, motes, path, pearl, PINK, place, polygon, prop, puffPath, rect, rock, scatter } from "#kit";
import { seeded, SKY, soft, spot, times, tube, VIOLET, WOOD } from "#kit";
import { onlooker } from "../common/onlookers.js";
import { FOLDER, KINDS } from "./kinds.js";
import { MUSHROOM_BOX, mushroomOf } from "./mushrooms.js";

const GROUND = 660;
/** Low enough under the top edge for the head and feelers above the mouth that eats the top of the cap. */
const SCALE = 2;
/** The game counts what is left in cells of this size; one that lay beyond the picture could never be eaten. */
const CELL = 10;
const FOOT = [SCREEN.centerX + 10, 700];
/** The caterpillar first climbs towards the mushroom's anchor. That lies beside the stalk: the first bite is the child's. */
const ANCHOR = [-215, -330];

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

const BARK = ["#b98a72", "#6b4660"];

/** A tree's foot in which somebody small lives. */
const treeHouse = (x) =>
  place(x, GROUND + 20, [
    path("M-210 10C-130-30-120-200-130-690H130C120-200 130-30 210 10Z", tube(BARK)),
    line("M-84-660Q-76-500-86-380M70-640Q62-520 74-430M-10-680V-560M92-300Q92-160 124-70", BARK[1], 6, {
      opacity: 0.4,
    }),
    glow(0, -330, 120, "#fff3a6", 0.6),
    circle(0, -330, 40, ball(GOLD), { stroke: WOOD[0], strokeWidth: 10 }),
    line("M-38-330H38M0-368V-292", WOOD[0], 5),
    path(archPath(120, 190), PINK, { stroke: WOOD[0], strokeWidth: 12 }),
    line("M-20-6V-180M20-6V-180", PINK[1], 3),
    [heart(0, -130, 17, GOLD), pearl(38, -76, 8, GOLD)],
    [ivy(-116, -690, 330), ivy(110, -690, 230)],
  ]);

const berry = (x, y, size, rotate) => prop("strawberry", x, y, size, { rotate });
const strawberries = (x) =>
  place(x, GROUND + 40, [
    line("M0 0Q-20-200 60-210Q90-206 92-170M0 0Q-10-130-60-140Q-84-138-86-110", LEAF[1], 6),
    [-50, -14, 36].map((rotate) => leaf(0, 0, 130, rotate, GRASS)),
    [berry(92, -142, 76, 30), berry(-86, -86, 62, 30), blossom(16, -190, 24, IVORY)],
  ]);

const overhang = times(16, (index) => {
  const x = SCREEN.left + index * 120;
  const length = 60 + Math.abs(x - SCREEN.centerX) / 6;
  return [
    leaf(x, -30, length, 160, ["#4fc48f", "#238a7f"]),
    leaf(x + 50, -30, length * 0.8, 200, ["#9be68f", "#3fae7e"]),
  ];
});

const scenery = [
  rect(...SCREEN.box, linear(["#b5f2cf", "#4fbdb0", "#2b7f96"])),
  scatter("light", 30, [SCREEN.left, 0, SCREEN.box[2], 340], (random) =>
    circle(0, 0, random.between(16, 46), "#faffd8", { opacity: 0.2 }),
  ),
  grass("far", 34, [SCREEN.left, SCREEN.right], [380, 660], ["#6fd0b8", "#2b8496"]),
  ellipse(SCREEN.centerX, 380, 560, 520, soft("#17505f", 0.95)),
  [sunbeam(120, 70), sunbeam(330, 110), sunbeam(860, 60)],
  mirrored(grass("middle", 10, [SCREEN.left, 280], [380, 700], ["#a5ec94", "#2f9a7c"]), SCREEN.centerX),
  treeHouse(-10),
  overhang,
  [bellflower(170, GROUND + 20, false, VIOLET), bellflower(1220, GROUND + 40, true, CHERRY)],
  flower(1470, GROUND + 30, 420, IVORY, { kind: "daisy", lean: -6 }),
  [clover(310, 540, 36, ["#a9ec96", "#45b070"]), clover(1050, 500, 38, ["#8fe39a", "#38a578"])],
  moss(GROUND + 24, ["#6fd08a", "#2b8f7c"], 1),
  strawberries(1320),
  moss(GROUND + 84, ["#9be27f", "#3fa574"], 20),
  contactShadow(...FOOT, 330, 0.6),
  [rock(1070, 724, 190, LILAC), rock(950, 736, 60, LILAC), rock(104, 736, 110, LILAC)],
  prop("lady-beetle", 110, 678, 58, { rotate: 24 }),
  [280, 860, 1230].map((x, index) => [
    grassTuft(x + 26, 756, 44),
    blossom(x, 734 + (index % 2) * 14, 19, index % 2 ? SKY : GOLD),
  ]),
  [bubble(328, 512, 11), bubble(1030, 470, 13), bubble(1310, 380, 12)],
  mirrored(frond(-200, 800, 300, 14, ["#3fae7e", "#1f6f70"]), SCREEN.centerX),
  // No speck of light lies behind the mushroom, where it could be taken for a crumb.
  mirrored(motes([-150, 80, 480, 500], 14), SCREEN.centerX),
];

const meals = KINDS.map((kind) =>
  picture(`${FOLDER}/mushroom00${kind.number}_f.png`, place(0, 0, mushroomOf(kind), { scale: SCALE }), {
    box: MUSHROOM_BOX.map((length) => Math.ceil((length * SCALE) / CELL) * CELL),
  }),
);

export default [
  meals,
  layout("game/json/p010_butterfly002.json", [
    sprite("bg001", backdrop(`${FOLDER}/bg002.jpg`, scenery)),
    onlooker("snail", [1072, 634], { facingLeft: true }),
    sprite("mushroom", meals[0], { pivot: ANCHOR, ...spot(FOOT, ANCHOR) }),
  ]),
];
