// The wings show: a lawn above the clouds at sundown, with islands adrift and plenty of sky to fly in.
import { backdrop, layer, layout, marker, SCREEN, sprite } from "#pack";
import { bush, castle, CHERRY, cloud, ellipse, fade, flower, flowerField, glow, GOLD, GRASS, hills, LEAF } from "#kit";
import { line, MINT, mirrored, moon, motes, mushroom, nearCorners, path, PINK, place, polar, rainbow } from "#kit";
import { rays, rect, scallops, sky, SKY, SNOW, soft, starfield, times, tint, tree, VIOLET } from "#kit";

const MIDDLE = SCREEN.centerX;
const LAWN_Y = 620;
const HAZE = "#f3d5f5";

/** The middle of its top is (x, y); `cargo` stands round the origin, on an island 300 wide. */
function island(x, y, width, haze, cargo) {
  const far = (tone) => tint(tone, HAZE, haze);
  return place(
    x,
    y,
    [
      path(
        "M-146 6Q-130 62-88 74Q-70 128-30 124Q-8 190 22 134Q66 130 82 78Q132 62 146 6Z",
        far(["#cbb0ee", "#8a6ccb"]),
      ),
      line("M-88 74Q-60 84-40 70M22 134Q30 104 14 86M82 78Q64 70 58 52", far("#7b5cc0"), 4, { opacity: 0.4 }),
      path(`M-152 0v12${scallops(304, 8, 18)}v-12Z`, far(LEAF)),
      ellipse(0, 0, 152, 26, far(GRASS)),
      cargo,
    ],
    { scale: width / 300 },
  );
}

const waterfall = [
  rect(48, 8, 40, 250, fade("#d9f4ff", 0.95, 0)),
  line("M58 20v120M72 40v130M81 16v70", "#fff", 3, { opacity: 0.6 }),
  ellipse(52, 4, 44, 10, SKY[0]),
];

const cloudBank = (y, width, [light, shade]) =>
  times(11, (index) =>
    cloud(SCREEN.left - 40 + index * 190 + (y % 90), y + (index % 2) * 22, width, {
      seed: index + y,
      light,
      shade,
    }),
  );

function fairyRing(index) {
  const [across, down] = polar(1, index * 10 - 105);
  return mushroom(MIDDLE + across * 420, 700 + down * 72, 22 + (index % 3) * 7, [PINK, SKY, GOLD][index % 3]);
}

export const skyGarden = [
  sky(["#7f86e8", "#b9a2f2", "#ffc3e0", "#ffeccb"], 560),
  starfield(260, 80),
  moon(90, 190, 42),
  rays(MIDDLE, 560, 640, { count: 18, opacity: 0.3 }),
  glow(MIDDLE, 540, 340, "#fff8d6", 0.9),
  rainbow(MIDDLE, 600, 470, 0.85),
  island(1080, 330, 250, 0.25, castle(0, 6, 270, { haze: 0.15, lit: true })),
  island(300, 330, 190, 0.25, [waterfall, tree(-40, 4, 230, CHERRY)]),
  island(-70, 400, 150, 0.4, mushroom(0, 4, 110, PINK)),
  island(1430, 250, 130, 0.4, tree(0, 4, 220, tint(MINT, HAZE, 0.2))),
  cloudBank(556, 250, ["#ffe3ee", "#e394d6"]),
  cloudBank(606, 280, ["#f6e3ff", "#a98ae8"]),
  hills(LAWN_Y, ["#c4f0a0", "#58bf8c"], { heights: [-24, -8, 8, 14, 14, 8, -8, -24], depth: 160 }),
  ellipse(MIDDLE, 700, 400, 52, soft("#fffbd0", 0.8)),
  times(22, fairyRing),
  flowerField([SCREEN.left, LAWN_Y + 28, SCREEN.box[2], 118], 120, { seed: "sky" }),
  mirrored(
    [
      flower(-110, 700, 310, VIOLET, { kind: "tulip" }),
      flower(20, 700, 250, PINK, { kind: "daisy", lean: 12 }),
      bush(-70, 720, 230, GRASS, { blossoms: SNOW }),
      mushroom(160, 676, 62, SKY, { glowing: true }),
      mushroom(204, 684, 38, PINK, { glowing: true }),
    ],
    MIDDLE,
  ),
  nearCorners(),
  motes([SCREEN.left, 200, SCREEN.box[2], 480], 36, GOLD[0]),
];

export default layout("game/json/p003_wingsshow.json", [
  sprite("bg", backdrop("game/03_minigame/p003/bg002.png", skyGarden)),
  // Whoever has their feet in here stands. It reaches as far below the screen as anyone can be dragged.
  layer("stand", { at: [SCREEN.left - 400, -400], size: [SCREEN.box[2] + 800, 400 + SCREEN.height - LAWN_Y] }),
  marker("yonna", { at: [MIDDLE, 50] }),
]);
