// The cottage kitchen where the jam is cooked: a marble counter on a chest of drawers, under a sunny window.
import { SCREEN } from "#pack";
import { archWindow, blossom, BLUSH, bunting, clipped, cloud, contactShadow, CREAM, curtains, curve } from "#kit";
import { darken, ellipse, fade, flowerpot, gingham, GOLD, GRASS, heart, heartPath, INK, IVORY, LEAF } from "#kit";
import { lighten, line, linear, MINT, mirrored, nosegay, ORANGE, path, pattern, PINK, place, polygon } from "#kit";
import { prop, rect, RED, scallops, scatter, SKIES, SKY, slab, sun, teacup, times, tree, tube, vignette } from "#kit";
import { VIOLET, WOOD } from "#kit";
import { canister, china, fruitBasket, preserve, utensils } from "./kitchenware.js";

const { left: LEFT, height: HEIGHT, centerX: MIDDLE } = SCREEN;
const WIDTH = SCREEN.box[2];
/** The tiled ledge, on which the sugar waits, and the counter's far and near edges. */
const LEDGE = 236;
const [BACK, FRONT] = [300, 704];
/** The top of the stand that carries the plate, and later the honey. */
export const STAND = [1000, 346];
const WINDOW_X = 614;
const PAINT = ["#ffc2d6", "#f583ae"];

const strawberry = [path("M0 13C-16 2-13-10 0-9C13-10 16 2 0 13Z", RED[0]), path("M-8-10L0-15L8-10L0-6Z", LEAF[0])];
const wallpaper = [
  rect(LEFT, 0, WIDTH, LEDGE, linear(["#ffd9a0", "#fff0c9"])),
  rect(LEFT, 0, WIDTH, LEDGE, pattern(96, 96, rect(0, 0, 48, 96, "#fff")), { opacity: 0.3 }),
  rect(LEFT, 0, WIDTH, LEDGE, pattern(96, 88, [place(24, 22, strawberry), place(72, 66, blossom(0, 0, 8, IVORY))]), {
    opacity: 0.65,
  }),
];

const orchard = [
  rect(-200, -230, 400, 230, linear(SKIES.day)),
  [sun(-70, -140, 20), cloud(60, -140, 120)],
  [ellipse(110, 6, 190, 66, lighten(MINT, 0.2)), ellipse(-90, 16, 210, 62, GRASS)],
  tree(-46, -24, 100, GRASS, { fruit: VIOLET }),
];

/** An open wall cupboard whose bottom middle is (x, y). `upper` and `lower` stand round the origin, on its shelves. */
const cupboard = (x, y, upper, lower) =>
  place(x, y, [
    slab(6, -112, 290, 240, 16, INK, { opacity: 0.13 }),
    slab(0, -120, 290, 240, 16, PAINT),
    slab(0, -126, 258, 220, 8, linear(["#d9709f", "#ffd3e2"])),
    [place(0, -108, upper), place(0, -16, lower)],
    [-108, -16].map((top) => path(`M-133 ${top}v9${scallops(266, 14, 7)}v-9Z`, "#fff")),
  ]);

const teacups = [SKY, GOLD, MINT].map((tone, index) => teacup((index - 1) * 80, -7, 0.8, tone));
const jams = [preserve(-78, 0, 68, RED), preserve(0, 0, 76, VIOLET), preserve(78, 0, 68, ORANGE)];

const tile = (x, motif) => [slab(x, 26, 48, 46, 7, linear(["#ffffff", "#e9f3ff"])), place(x, 26, motif)];
/**
 * The wall beyond the narrowest screen recedes into a warm haze, so that on a wide screen the shelves frame the counter
 * instead of competing with the board, the pot and the stand.
 */
const WALL_BOTTOM = LEDGE + 64;
const wallHaze = [-1, 1].map((side) => {
  const [from, to] = side < 0 ? [SCREEN.safeLeft, LEFT] : [SCREEN.safeRight, SCREEN.right];
  const stops = [
    [0, CREAM[0], 0],
    [0.45, CREAM[0], 0.45],
    [1, CREAM[0], 0.6],
  ];
  return rect(
    Math.min(from, to),
    0,
    Math.abs(to - from),
    WALL_BOTTOM,
    linear(stops, { from: [side < 0 ? 1 : 0, 0], to: [side < 0 ? 0 : 1, 0] }),
  );
});

const ledge = place(0, LEDGE + 12, [
  rect(LEFT, 0, WIDTH, BACK - LEDGE, "#b4d6ee"),
  times(35, (index) => tile(LEFT + 16 + index * 52, index % 2 ? blossom(0, 0, 12, SKY) : path(heartPath(7), PINK[0]))),
  rect(LEFT, 0, WIDTH, 20, fade(INK, 0.2, 0)),
  rect(LEFT, -14, WIDTH, 16, linear(WOOD)),
]);

function marble() {
  const vein = (random) => {
    const course = times(5, (step) => [(step - 2) * 70, (step - 2) * -22 + random.between(-16, 16)]);
    return line(curve(course), "#fff", random.between(1.5, 4), { opacity: 0.3 });
  };
  const top = rect(LEFT, BACK, WIDTH, FRONT - BACK, linear(["#6ccbc0", "#9be6d4", "#b5f0dc"]));
  const sunlight = (side) =>
    path(
      `M${WINDOW_X + side * 8} ${BACK}h${side * 130}l${side * 120 + 90} 330H${WINDOW_X + side * 14 + 90}Z`,
      fade("#fffbe0", 0.45, 0),
    );
  return [
    top,
    clipped(top, scatter("marble", 22, [LEFT, BACK, WIDTH, FRONT - BACK], vein)),
    [-1, 1].map(sunlight),
    rect(LEFT, BACK, WIDTH, 26, fade(INK, 0.2, 0)),
  ];
}

const drawer = (index) =>
  place(MIDDLE + (index - 3) * 270, FRONT + 56, [
    slab(0, 14, 246, 76, 12, linear(lighten(PAINT, 0.2)), { stroke: "#fff", strokeWidth: 4 }),
    heart(0, -6, 14, GOLD),
  ]);
const counterFront = [
  rect(LEFT, FRONT, WIDTH, HEIGHT - FRONT, linear(darken(PAINT, 0.06))),
  times(7, drawer),
  rect(LEFT, FRONT + 22, WIDTH, 18, fade(INK, 0.3, 0)),
  rect(LEFT, FRONT, WIDTH, 22, linear(["#e9fff7", "#5fc2b6"])),
];

const towel = (x, color) =>
  place(x, FRONT, [
    path("M-92-120H92L112 0H-112Z", gingham(color, 16)),
    path(`M-112 0V44${scallops(224, 8, 9)}V0Z`, gingham(color, 16)),
    rect(-112, 0, 224, 44, fade(INK, 0.18, 0)),
  ]);

const stand = place(...STAND, [
  contactShadow(0, 150, 240, 0.5),
  path("M-24 30H24C14 90 30 118 76 134A76 24 0 0 1-76 134C-30 118-14 90-24 30Z", tube(PAINT)),
  ellipse(0, 12, 130, 52, PAINT[1]),
  ellipse(0, 0, 130, 52, linear(BLUSH), { stroke: "#fff", strokeWidth: 4 }),
]);

const page = [
  path("M0 0Q50-22 112-10L128 76Q60 62 0 84Z", linear(CREAM, { from: [1, 0], to: [0, 0] })),
  line("M22 56q36-12 78-8", WOOD[0], 3, { strokeDasharray: "12 8" }),
];
const recipeBook = (x, y) =>
  place(x, y, [
    contactShadow(0, 80, 260),
    mirrored([path("M0 6L120-4L140 88L0 96Z", VIOLET[1]), page]),
    [prop("banana", -62, 18, 58), prop("pie", 62, 18, 62)],
  ]);

export const cottageKitchen = [
  wallpaper,
  archWindow(WINDOW_X, LEDGE - 14, 270, 250, { view: orchard }),
  curtains(WINDOW_X, 2, 380, 206, ["#ffb0bb", "#f0607f"]),
  cupboard(250, 196, teacups, jams),
  /** Only a plate hangs on each far wall: a wide screen shows more room, not more to look at. */
  [china(-60, 206, 40, VIOLET), china(1420, 206, 40, SKY)],
  bunting([800, 4], [1256, 4], 22),
  place(1120, 78, utensils(0, 0), { scale: 0.8 }),
  ledge,
  wallHaze,
  flowerpot(WINDOW_X + 46, LEDGE - 10, 0.6, nosegay("tulip", PINK)),
  marble(),
  counterFront,
  stand,
  [canister(-120, 372, 160, SKY), canister(4, 380, 132, PINK), canister(110, 386, 104, GOLD)],
  place(1390, 420, fruitBasket(0, 0), { scale: 1.3 }),
  recipeBook(10, 520),
  towel(1390, PINK[1]),
  [prop("strawberry", 1350, 630, 76), prop("cherries", 1430, 640, 88)],
  vignette(0.1),
];

/** Round its middle. */
export function choppingBoard() {
  const board = polygon(
    [
      [-258, -140],
      [258, -140],
      [292, 130],
      [-292, 130],
    ],
    56,
  );
  const grain = (index) =>
    line(`M-330 ${index * 40 - 110}q160 ${index % 2 ? 16 : -14} 330 0t330 0`, "#d9a068", 2.5, { opacity: 0.4 });
  return [
    place(6, 34, path(board, INK, { opacity: 0.14 })),
    place(0, 22, path(board, linear(["#c98d58", "#b9794d"]))),
    path(board, linear(["#f1c690", "#fbdfb2"])),
    clipped(path(board, "#000"), times(7, grain)),
    place(0, 0, path(board, "none", { stroke: "#d9a068", strokeWidth: 5, opacity: 0.7 }), { scale: [0.93, 0.86] }),
    place(228, 88, path(heartPath(17), "#c98d58"), { scale: [1, 0.8] }),
  ];
}
