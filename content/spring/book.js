// The magic book. It lies shut round its origin, and moves over as it opens, so that its fold comes to lie there.
import { skeleton } from "#pack";
import { around, blossom, circle, fade, flipped, flourish, gem, glow, GOLD, leaf, LILAC, line, mirrored } from "#kit";
import { path, pearl, PINK, place, rays, rect, SKY, slab, sparkle, star, tube, VIOLET } from "#kit";
import { SKELETONS, WHITE_BLOSSOM } from "./plan.js";

const [WIDTH, HEIGHT] = [420, 560];
export const BOOK_SIZE = [2 * WIDTH, HEIGHT];
/** From the fold to the middle of a page. */
export const PAGE_MIDDLE = 202;

const LEATHER = ["#b48cf5", "#7448c8"];
const board = rect(-6, -HEIGHT / 2, WIDTH + 6, HEIGHT, LEATHER, { rx: 22 });

const corner = [path("M0 0H-70Q-62 22-36 26Q-26 26-26 36Q-22 62 0 70Z", GOLD), pearl(-14, 14, 7, PINK)];
const corners = [1, -1].map((side) => place(WIDTH, (-side * HEIGHT) / 2, corner, { scale: [1, side] }));

const sheet = (width, drop, fill) =>
  path(`M0-250Q90-282 ${width} -262V${250 + drop}Q90 ${232 + drop} 0 ${262 + drop / 2}Z`, fill);
const sprig = [leaf(0, 0, 36, -88), leaf(0, 0, 30, 178), blossom(0, 0, 14, PINK)];

const rightPage = [
  board,
  corners,
  sheet(404, 16, "#e6c9a4"),
  sheet(399, 8, "#f7e3c4"),
  sheet(393, 0, ["#fffef8", "#fff2dc"]),
  path("M0-250Q30-260 60-264V250Q30 253 0 262Z", fade("#b98a6a", 0.38, 0, { to: [1, 0] })),
  line("M30-236Q110-256 372-241V229Q110 218 30 234Z", "#f3cf8a", 2.5),
  place(366, -234, sprig),
  place(366, 222, sprig, { scale: [1, -1] }),
];

/** The frame in which the crystal's picture appears. */
const medallion = place(-PAGE_MIDDLE, -6, [
  circle(0, 0, 136, LILAC, { stroke: "#ffd470", strokeWidth: 6 }),
  rays(0, 0, 134, { opacity: 0.95 }),
  around(12, [leaf(0, -138, 34, -76), leaf(0, -138, 34, 76)], 15),
  around(6, blossom(0, -138, 16, PINK), 15),
  around(6, blossom(0, -138, 13, WHITE_BLOSSOM), 45),
  flourish(0, -196, 190),
  flourish(0, 188, 190),
]);
const ribbon = path("M-9-254H9L14 306L0 292L-14 306Z", tube(PINK));

const cover = [
  board,
  rect(-6, -HEIGHT / 2, 44, HEIGHT, tube(VIOLET), { rx: 14 }),
  [-200, -170, 170, 200].map((y) => slab(16, y, 46, 10, 5, GOLD)),
  rect(62, -250, 328, 500, "none", { rx: 18, stroke: "#ffd470", strokeWidth: 5 }),
  corners,
  place(226, 0, [
    glow(0, 0, 170, "#ffe9fb", 0.7),
    circle(0, 0, 108, ["#8f62e0", "#5b3a9c"], { stroke: "#ffd470", strokeWidth: 8 }),
    around(16, pearl(0, -126, 7)),
    star(0, 4, 82),
    gem(0, 6, 24, PINK),
    flourish(0, -190, 210, "#ffd470"),
    flourish(0, 190, 210, "#ffd470"),
    mirrored([sparkle(118, -128, 16), sparkle(122, 132, 12, "#fff3a6")]),
  ]),
  slab(396, 0, 56, 76, 18, GOLD),
  gem(396, 0, 19, SKY),
];

/** The cover swings round the fold: it narrows to nothing, and its inside widens on the other side. */
function turn(opening) {
  const run = (...keys) => (opening ? keys : keys.reverse());
  const [flat, upright] = [
    [1, 1],
    [0, 1.1],
  ];
  return {
    duration: 0.8,
    ease: "linear",
    bones: {
      book: { x: run(0, WIDTH / 2) },
      cover: { scale: run(flat, [0.75, 1.06], upright, upright, upright) },
      leftPage: { scale: run(upright, upright, upright, [0.75, 1.06], flat) },
    },
    slots: { leftPage: { alpha: 1 } },
  };
}

export const BOOK = skeleton(`${SKELETONS}/book`, {
  bones: { book: { at: [-WIDTH / 2, 0] }, cover: { parent: "book" }, leftPage: { parent: "book" } },
  slots: {
    rightPage: { bone: "book", art: place(-WIDTH / 2, 0, rightPage) },
    leftPage: { art: place(-WIDTH / 2, 0, [flipped(rightPage), medallion, ribbon]), alpha: 0 },
    cover: place(-WIDTH / 2, 0, cover),
  },
  animations: { aniOpen: turn(true), aniClose: turn(false) },
});
