// The bag picker: a market stall in the garden, with the seven bags hanging from two rails.
import { backdrop, layout, picture, SCREEN, sprite } from "#pack";
import { bush, castle, CHERRY, clouds, contactShadow, CREAM, fade, flowerBed, flowerField, garland, GOLD } from "#kit";
import { GRASS, hills, INK, LEAF, line, linear, MINT, mirrored, motes, nearCorners, pad, path, pattern } from "#kit";
import { pearl, PINK, place, raised, rect, scallops, sky, slab, SNOW, times, tint, tree, treeLine, tube } from "#kit";
import { WOOD } from "#kit";
import { BAGS, finished } from "./bags.js";
import { pincushion, spool, yarn } from "./notions.js";

const MIDDLE = SCREEN.centerX;
const [LEFT, WIDTH] = [MIDDLE - 520, 1040];
const RAILS = [146, 400];
const COUNTER_Y = 668;
const BAG_SCALE = 0.365;
const HOOKS = [
  ...times(4, (index) => [MIDDLE + (index - 1.5) * 244, RAILS[0] + 14]),
  ...times(3, (index) => [MIDDLE + (index - 1) * 270, RAILS[1] + 14]),
];

const far = (tone, amount) => tint(tone, "#e8f6ff", amount);

const garden = [
  sky("day", 470),
  clouds(),
  hills(450, far(MINT, 0.4)),
  castle(1400, 450, 250, { haze: 0.2 }),
  treeLine(490, far(LEAF, 0.4), { size: 30 }),
  hills(540, GRASS, { swell: 16 }),
  flowerField([SCREEN.left, 560, SCREEN.box[2], 205], 110),
  tree(-40, 620, 500, CHERRY, { blossoms: SNOW }),
  bush(1340, 660, 260, GRASS, { blossoms: PINK }),
  tree(1560, 620, 400, CHERRY, { blossoms: SNOW }),
];

function awning() {
  const count = 14;
  const [top, bottom] = [WIDTH / count, (WIDTH + 130) / count];
  const stripe = (index) => {
    const [from, to] = [MIDDLE + (index - count / 2) * top, MIDDLE + (index - count / 2) * bottom];
    const tone = index % 2 ? ["#ffffff", "#ffeaf4"] : PINK;
    return [
      path(`M${from} -4L${to} 62h${bottom}L${from + top} -4Z`, linear([...tone].reverse())),
      path(`M${to} 61v18${scallops(bottom, 1, 30)}v-18Z`, linear(tone)),
    ];
  };
  return [rect(LEFT, 70, WIDTH, 90, fade(INK, 0.22, 0)), times(count, stripe)];
}

const rail = (y) => [rect(LEFT, y + 6, WIDTH, 18, fade(INK, 0.14, 0)), slab(MIDDLE, y, WIDTH, 13, 6, linear(GOLD))];
const hook = ([x, y]) => [line(`M${x} ${y - 14}v14a10 10 0 1 1-11 12`, GOLD[1], 5), pearl(x, y - 14, 11, GOLD)];

const stall = [
  contactShadow(MIDDLE, 760, 1200),
  rect(LEFT, 40, WIDTH, 640, linear(["#f3e6ff", "#fffaf3", CREAM[1]])),
  rect(LEFT, 40, WIDTH, 640, pattern(72, 72, line("M0 36L36 0L72 36L36 72Z", "#fff", 5)), { opacity: 0.8 }),
  RAILS.map(rail),
  HOOKS.map(hook),
  mirrored([rect(LEFT - 18, 40, 34, 728, tube(SNOW)), garland([LEFT, 110], [LEFT + 1, 660], 0)], MIDDLE),
  awning(),
  rect(LEFT - 24, COUNTER_Y + 20, WIDTH + 48, 90, linear(MINT)),
  rect(LEFT - 24, COUNTER_Y + 20, WIDTH + 48, 90, pattern(68, 90, rect(0, 0, 3, 90, "#fff")), { opacity: 0.5 }),
  times(4, (index) => garland([LEFT + index * 260, COUNTER_Y + 34], [LEFT + (index + 1) * 260, COUNTER_Y + 34], 36)),
  slab(MIDDLE, COUNTER_Y + 12, WIDTH + 90, 28, 12, linear(WOOD)),
  spool(218, COUNTER_Y + 2, 66, PINK),
  spool(268, COUNTER_Y + 4, 48, MINT),
  pincushion(1130, COUNTER_Y + 4, 74),
  yarn(1056, COUNTER_Y + 4, 22, GOLD),
  mirrored(flowerBed(70, 770, 170, { height: 150 }), MIDDLE),
];

/** A bag swings about the top of its picture, where its handle is. */
function hangingBag(bag, index) {
  const [x, y] = HOOKS[index];
  const drawing = raised(place(0, 0, finished(bag), { scale: BAG_SCALE }), { lift: 5, blur: 4 });
  const image = picture(`game/03_minigame/p002/select/${pad(index + 1)}.png`, drawing, { box: [-120, -110, 240, 244] });
  return sprite(pad(index + 1), image, { anchor: [0.5, 1], at: [x, SCREEN.height - y + 2] });
}

export default layout("game/json/p002_flowerbag.json", [
  sprite(
    "bg",
    backdrop("game/03_minigame/p002/bg001.jpg", [garden, stall, nearCorners(), motes([SCREEN.left, 200, 360, 400], 8)]),
    { anchor: [0, 0] },
  ),
  BAGS.map(hangingBag),
]);
