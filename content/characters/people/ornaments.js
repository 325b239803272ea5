// Small things sewn on dresses and set in crowns. Each is centred on the origin and reaches about `r` from it.

import { GOLD, LEAF, WHITE, around, at, both, dot, flat, layers, line, oval, ovalPath, polygon } from "./pen.js";
import { puffPath, radians, shade, shape, times, tint } from "./pen.js";

/** Makes an ornament of a drawing that is 20 in radius. */
const ornament =
  (draw) =>
  (r, ...colours) =>
    at(0, 0, draw(...colours), 0, r / 20);

const starPath = (points, inner) =>
  polygon(
    Array.from({ length: 2 * points }, (_, i) => {
      const [reach, angle] = [i % 2 ? inner : 20, radians((180 * i) / points)];
      return [reach * Math.sin(angle), -reach * Math.cos(angle)];
    }),
  );

export const HEART = "M0 18C-30-2-20-26 0-10C20-26 30-2 0 18Z";

export const star = ornament((colour = GOLD) => shape(starPath(5, 10.5), colour) + dot(-3, -5, 2.6, WHITE, 0.8));
export const sun = ornament((colour = GOLD) => shape(starPath(10, 13), colour) + oval(0, 0, 10, 10, tint(colour, 0.4)));
export const sparkle = ornament((colour = WHITE) => flat("M0-20Q3-3 20 0Q3 3 0 20Q-3 3-20 0Q-3-3 0-20Z", colour));
export const heart = ornament((colour) => shape(HEART, colour) + line("M-14-5Q-13-11-8-10", WHITE, 3, 0.8));
export const moon = ornament((colour = GOLD) => shape("M6-19A20 20 0 1 0 19 7A15 15 0 0 1 6-19Z", colour));

export const pearl = (r, colour = "#fff6fb") =>
  oval(0, 0, r, r, colour, { width: 1.1 }) + dot(-0.3 * r, -0.35 * r, 0.32 * r);

export const gem = ornament((colour, setting = GOLD) =>
  layers(
    oval(0, 0, 18, 21, setting),
    oval(0, 0, 13, 16, [shade(colour, 0.3), colour, tint(colour, 0.5)]),
    flat("M0-10L8 0L0 10L-8 0Z", WHITE, 0.3),
    dot(-5, -7, 3.6),
  ),
);

export const crystal = ornament((colour) =>
  layers(
    shape("M0-22L12-4L0 22L-12-4Z", colour),
    flat("M0-22L0 22L-12-4Z", WHITE, 0.4),
    flat("M0-22L12-4L0 1L-12-4Z", WHITE, 0.3),
  ),
);

export const drop = ornament(
  (colour) => shape("M0-20C8-8 14 0 14 7A14 14 0 0 1-14 7C-14 0-8-8 0-20Z", colour) + dot(-5, 4, 3.5, WHITE, 0.85),
);

export const flower = ornament(
  (colour, centre = GOLD) =>
    around(5, shape("M0 0C-15-8-11-21 0-20C11-21 15-8 0 0Z", colour, { width: 1.3 })) + pearl(5.5, centre),
);

export const daisy = ornament(
  (colour = WHITE, centre = GOLD) => around(10, oval(0, -12, 4.6, 8.5, colour, { width: 1 })) + pearl(7, centre),
);

export const rose = ornament((colour) =>
  layers(
    shape(puffPath(0, 0, 17, 17, 6), colour),
    shape(puffPath(0, -1, 11, 10, 5), tint(colour, 0.2), { width: 1.4 }),
    line("M-1-1C3-4 5 2 0 3C-7 4-7-6 0-7", shade(colour, 0.7), 1.8),
  ),
);

/** Grows upwards from the origin to twice `r`. */
export const leaf = ornament(
  (colour = LEAF) =>
    shape("M0 0C-17-10-13-29 0-40C13-29 17-10 0 0Z", colour) + line("M0-3V-29", tint(colour, 0.55), 1.8),
);

/** Puts a leaf on either side of a blossom. */
export const leafy = (r, blossom) => both(at(0.3 * r, 0, leaf(0.72 * r), 105)) + blossom;

export const bow = ornament((colour) =>
  layers(
    both(shape("M0 0Q10 6 14 19L8 17L5 22Q1 12 0 0Z", shade(colour, 0.12), { width: 1 })),
    both(shape("M0 0C8-13 20-16 21-8C23-2 22 4 19 8C14 11 7 6 0 0Z", colour, { width: 1 })),
    both(flat("M3 0Q9-6 14-5Q11-1 3 0Q9 0 12 3Q8 4 3 0Z", shade(colour, 0.6), 0.6)),
    oval(0, 0, 4.4, 5.2, colour, { width: 1 }),
  ),
);

export const snowflake = ornament(
  (colour = WHITE) => around(6, line("M0 0V-19M-5-16L0-11L5-16", colour, 2.8)) + dot(0, 0, 4, colour),
);

export const shell = ornament((colour) =>
  layers(
    shape("M-6 17L-20-1Q-22-11-13-11Q-12-20-4-17Q0-22 4-17Q12-20 13-11Q22-11 20-1L6 17Z", colour, { width: 1.3 }),
    both(line("M1 14L4-15M3 14L13-9", shade(colour, 0.5), 1.2)),
  ),
);

export const butterfly = ornament((colour, lower = tint(colour, 0.4)) =>
  layers(
    both(shape("M0 0C16-2 20 14 11 16C5 17 1 9 0 0Z", lower, { width: 1.2 })),
    both(shape("M0 0C3-16 20-22 21-11C22-3 12 3 0 0Z", colour, { width: 1.2 }) + dot(14, -10, 2.8)),
    line("M0-5V8", "#6b4a9c", 3.4),
    both(line("M0-5Q1-12 5-15", "#6b4a9c", 1.1)),
  ),
);

export const strawberry = ornament(() =>
  layers(
    shape("M0 20C-14 14-22-8-11-13Q0-16 11-13C22-8 14 14 0 20Z", "#ff5470"),
    times(5, (i) => dot([-8, 0, 8, -4, 4][i], [-2, 0, -2, 8, 8][i], 1.4, "#fff3a6")),
    shape("M0-20L4-15L13-15L7-9L3-11L0-6L-3-11L-7-9L-13-15L-4-15Z", LEAF, { width: 1.2 }),
  ),
);

export const sweet = ornament((colour) =>
  layers(
    oval(0, 0, 19, 19, WHITE, { edge: shade(colour, 0.4) }),
    around(5, flat("M0 0Q-2-12 6-17.5L15-11Q4-10 0 0Z", colour)),
  ),
);

export const cloud = ornament((colour = WHITE) => shape(puffPath(0, 0, 18, 9, 7, 0.55), colour, { width: 1 }));
export const ring = (r, colour, width) => line(ovalPath(0, 0, r), colour, width);
