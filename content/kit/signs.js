import { circle, heartPath, line, markup, masked, mirrored, path, place, polygon, rect, slab } from "./shapes.js";
import { starPath } from "./shapes.js";

const WHITE = "#fff";
const CUT = "#000";

/** White shapes with holes cut into them. */
const stencil = (...shapes) => masked(shapes, rect(-32, -32, 64, 64, WHITE));
const solid = (points, rounding = 5) => path(polygon(points, rounding), WHITE);

const arrow = solid([
  [-22, -9],
  [0, -9],
  [0, -24],
  [27, 0],
  [0, 24],
  [0, 9],
  [-22, 9],
]);
const chevron = line("M-16-7L0 9L16-7", WHITE, 11);
const notes = markup([
  path("M-11-17L19-24V-13L-11-6Z", WHITE, { stroke: WHITE, strokeWidth: 3 }),
  line("M-10-14V14M18-20V8", WHITE, 5),
  circle(-16, 15, 8.5, WHITE) + circle(12, 9, 8.5, WHITE),
]);
const person = (x, y, scale, fill, style) =>
  place(x, y, [circle(0, -13, 8.5, fill, style), path("M-13 20V10a13 13 0 0 1 26 0V20Z", fill, style)], { scale });

/** White signs for `roundButton`, about 50 points across. */
export const SIGNS = {
  home: stencil(
    solid(
      [
        [0, -27],
        [29, 0],
        [20, 2],
        [20, 22],
        [-20, 22],
        [-20, 2],
        [-29, 0],
      ],
      4,
    ),
    slab(14, -16, 7, 14, 2, WHITE),
    place(0, 6, path(heartPath(10), CUT)),
  ),
  camera: stencil(
    slab(0, 3, 52, 36, 9, WHITE),
    solid(
      [
        [-13, -12],
        [-8, -22],
        [8, -22],
        [13, -12],
      ],
      3,
    ),
    circle(0, 3, 13, CUT),
    circle(0, 3, 8.5, WHITE),
    circle(19, -8, 2.4, CUT),
  ),
  next: arrow,
  back: place(0, 0, arrow, { flip: true }),
  up: place(0, 0, chevron, { rotate: 180 }),
  down: chevron,
  left: place(0, 0, chevron, { rotate: 90 }),
  right: place(0, 0, chevron, { rotate: -90 }),
  play: solid(
    [
      [-14, -24],
      [27, 0],
      [-14, 24],
    ],
    9,
  ),
  skip: markup([
    solid([
      [-23, -19],
      [2, 0],
      [-23, 19],
    ]),
    solid([
      [-3, -19],
      [22, 0],
      [-3, 19],
    ]),
    slab(21, 0, 6, 32, 3, WHITE),
  ]),
  yes: line("M-18 1L-6 14L19-14", WHITE, 11),
  no: mirrored(line("M-14-14L14 14", WHITE, 11)),
  plus: line("M-17 0H17M0-17V17", WHITE, 11),
  again:
    line("M17 8A19 19 0 1 1 11-15", WHITE, 8) +
    solid(
      [
        [22, -28],
        [25, -3],
        [0, -7],
      ],
      3,
    ),
  menu: markup([-15, 0, 15].map((y) => circle(-18, y, 4.6, WHITE) + line(`M-5 ${y}H19`, WHITE, 8))),
  music: notes,
  musicOff: stencil(notes, line("M-22-22L22 22", CUT, 13), line("M-22-22L22 22", WHITE, 5.5)),
  info: circle(0, -18, 6.5, WHITE) + line("M-6-3H1V18M-8 19H9", WHITE, 8),
  heart: path(heartPath(24), WHITE),
  star: path(starPath(27), WHITE),
  mail: stencil(slab(0, 0, 50, 36, 6, WHITE), line("M-22-13L0 5L22-13", CUT, 3.5)),
  photos: stencil(
    slab(0, 0, 50, 42, 7, WHITE),
    slab(0, 0, 41, 33, 3, CUT),
    solid(
      [
        [-23, 18],
        [-8, -3],
        [2, 9],
        [9, 2],
        [23, 18],
      ],
      2,
    ),
    circle(10, -8, 4.5, WHITE),
  ),
  share: markup([
    line("M13-16L-15 0L13 16", WHITE, 5),
    [
      [13, -16],
      [-15, 0],
      [13, 16],
    ].map((spot) => circle(...spot, 8.5, WHITE)),
  ]),
  bin: stencil(
    solid([
      [-17, -9],
      [17, -9],
      [14, 24],
      [-14, 24],
    ]),
    line("M-19-16H19M-5-22H5", WHITE, 6),
    line("M-6-1V16M6-1V16", CUT, 3.5),
  ),
  lock: stencil(
    line("M-11-2V-11a11 11 0 0 1 22 0V-2", WHITE, 6),
    slab(0, 8, 38, 30, 7, WHITE),
    circle(0, 5, 4.5, CUT),
    line("M0 6V14", CUT, 4),
  ),
  shield: stencil(
    path("M0-25Q10-18 21-18C23 4 14 19 0 26C-14 19-23 4-21-18Q-10-18 0-25Z", WHITE),
    line("M-9 0L-2 7L10-7", CUT, 5),
  ),
  family: stencil(
    mirrored(person(14, -2, 1, WHITE)),
    person(0, 10, 0.68, CUT, { stroke: CUT, strokeWidth: 8 }),
    person(0, 10, 0.68, WHITE),
  ),
  gift: stencil(
    slab(0, 11, 38, 24, 4, WHITE),
    slab(0, -8, 46, 11, 3, WHITE),
    rect(-2, -14, 4, 40, CUT),
    mirrored(line("M0-15C4-28 17-26 13-18Q9-15 0-15", WHITE, 4)),
  ),
};
