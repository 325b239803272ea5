// Things from the sewing box.
import { around, ball, circle, contactShadow, darken, ellipse, GOLD, LEAF, leaf, line, linear, path } from "#kit";
import { pearl, PINK, place, RAINBOW, RED, shine, slab, times, toneOf, tube, WOOD } from "#kit";

export const sewingButton = (x, y, radius, tone) =>
  place(
    x,
    y,
    [
      circle(0, 0, 40, ball(tone)),
      circle(0, 0, 29, "none", { stroke: darken(tone[1], 0.1), strokeWidth: 4 }),
      around(4, circle(0, -13, 5, darken(tone[1], 0.35)), 45),
      line("M-9-9L9 9M-9 9L9-9", "#fff", 4),
      shine(-22, -24, 16, -42),
    ],
    { scale: radius / 40 },
  );

/** These stand on (x, y). */
export const spool = (x, y, height, tone) =>
  place(
    x,
    y,
    [
      contactShadow(0, 0, 80, 0.25),
      slab(0, -50, 56, 80, 8, tube(tone)),
      times(7, (index) => line(`M-27 ${-78 + index * 10}q27 5 54-3`, "#fff", 1.6, { opacity: 0.4 })),
      [-7, -93].map((top) => slab(0, top, 74, 14, 7, WOOD)),
    ],
    { scale: height / 100 },
  );

export const pincushion = (x, y, width) =>
  place(
    x,
    y,
    [
      contactShadow(0, 0, 120),
      [-38, -14, 12, 36].map((rotate, index) =>
        place(0, -30, [line("M0 0V-74", "#b3bcdc", 2.5), pearl(0, -76, 7, toneOf(RAINBOW[index + 2]))], { rotate }),
      ),
      ellipse(0, -34, 54, 37, ball(RED)),
      line("M0-68Q-44-44-24-2M0-68Q44-44 24-2M0-68V2", darken(RED[1], 0.1), 2, { opacity: 0.6 }),
      [-110, -150, 150, 110].map((turn) => leaf(0, -68, 30, turn, LEAF)),
    ],
    { scale: width / 108 },
  );

export const yarn = (x, y, radius, tone) =>
  place(
    x,
    y,
    [
      contactShadow(0, 0, 90),
      line("M20-6Q70 10 96-4T150 4", tone[1], 4),
      circle(0, -40, 42, ball(tone)),
      line(
        "M-36-60Q0-60 30-12M-22-74Q18-66 40-30M-41-42Q-10-44 12-2M-38-24Q-30-34-20-40M-26-8Q-18-22-6-30M-8 1Q-2-10 4-16",
        "#fff",
        2.5,
        { opacity: 0.5 },
      ),
    ],
    { scale: radius / 42 },
  );

/** The point is 174 from the origin, up and to the left, where the game lays its stitches. */
export const needle = place(
  0,
  0,
  [
    line("M0 62C50 40 78 84 44 112S-34 124-50 160", "#fff", 13),
    line("M0 62C50 40 78 84 44 112S-34 124-50 160", PINK[1], 8),
    path(
      "M0-174C9-130 14-20 17 58C18 100-18 100-17 58C-14-20-9-130 0-174ZM0 42C-8 42-8 78 0 78C8 78 8 42 0 42Z",
      linear(["#ffffff", "#cdd6f2", "#8d98c8"], { to: [1, 0] }),
      { stroke: "#6f74b4", strokeWidth: 3, fillRule: "evenodd" },
    ),
    line("M-3-110L-7 24", "#fff", 3.5),
    line("M0 62C-30 70-50 62-58 36", PINK[1], 8),
    pearl(-59, 30, 11, GOLD),
  ],
  { rotate: -31.6 },
);
