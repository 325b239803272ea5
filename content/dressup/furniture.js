// The dressing room's furniture. Each piece stands on, or hangs from, its (x, y).
import { archPath, ball, blossom, BLUSH, bow, clipped, contactShadow, darken, ellipse, fade, flourish } from "#kit";
import { gilt, glow, GOLD, heart, INK, leaf, LEAF, lighten, LILAC, line, linear, MINT, mirrored, path } from "#kit";
import { pearl, PINK, place, polar, rect, rose, shine, SKY, slab, SNOW, times, tube, VIOLET } from "#kit";
import { standing, WORN } from "../characters/people/rig.js";
import { CROWNS } from "../characters/people/wardrobe/crowns.js";
import { SHOES } from "../characters/people/wardrobe/shoes.js";

export const GILT = "#f5b942";

const GLASS = linear(["#f4fbff", "#cfe9ff", "#e3d9ff"], { to: [0.6, 1] });
const gleams = place(
  0,
  0,
  [rect(-34, -200, 22, 400, "#fff", { opacity: 0.6 }), rect(-2, -200, 8, 400, "#fff", { opacity: 0.6 })],
  { rotate: 32 },
);

function flask(x, y, tone, radius) {
  return place(x, y, [
    slab(0, -2 * radius - 1, 9, 10, 2, GOLD),
    ellipse(0, -radius, radius * 0.92, radius, ball(tone)),
    shine(-radius * 0.35, -radius * 1.35, radius * 0.6),
    heart(0, -2 * radius - 11, 8, tone),
  ]);
}

export function roseVase(x, y, scale = 1) {
  const blooms = [
    [-34, -112],
    [32, -116],
    [0, -142],
    [-2, -102],
  ];
  const drawing = [
    [-75, -40, 40, 75].map((turn) => leaf(turn * 0.3, -96, 56, turn, LEAF)),
    path("M-20-84H20Q10-68 26-46Q36-18 14-6L20 0H-20L-14-6Q-36-18-26-46Q-10-68-20-84Z", tube(["#ffffff", "#b9dcf7"])),
    [slab(0, -84, 46, 7, 3, GOLD), heart(0, -36, 10)],
    [blossom(-30, -146, 13, SNOW), blossom(32, -150, 12, GOLD, { heart: PINK })],
    blooms.map((point, index) => rose(...point, 22, index % 2 ? PINK : ["#ffe3f1", "#ff9cc8"])),
  ];
  return place(x, y, drawing, { scale });
}

export function vanity(x, y) {
  const glass = ellipse(0, -292, 78, 100);
  const bulb = (index) => {
    const [across, down] = polar(1, index * 30 + 15);
    return place(across * 88, down * 110 - 292, glow(0, 0, 24, GOLD[0], 0.9) + pearl(0, 0, 7, ["#fff", GOLD[0]]));
  };
  const drawer = (middle) => [
    slab(middle, -128, 70, 32, 8, BLUSH, { stroke: GILT, strokeWidth: 2 }),
    pearl(middle, -128, 5, GOLD),
  ];
  return place(x, y, [
    contactShadow(0, 0, 260),
    mirrored(
      path("M84-108H116C126-70 96-50 110 0H98C84-44 100-70 84-108Z", tube(SNOW), {
        stroke: LILAC[1],
        strokeWidth: 1.5,
      }),
    ),
    mirrored(gilt("M24-164Q26-186 46-206", 9)),
    ellipse(0, -292, 88, 110, GOLD, { stroke: GILT, strokeWidth: 14 }),
    clipped(glass, [ellipse(0, -292, 78, 100, GLASS), place(0, -292, gleams)]),
    [times(12, bulb), bow(0, -408, 70)],
    path("M-122-154H122V-106Q70-108 50-100Q0-82-50-100Q-70-108-122-106Z", linear(SNOW), {
      stroke: LILAC[1],
      strokeWidth: 1.5,
    }),
    [-78, 0, 78].map(drawer),
    slab(0, -158, 268, 15, 7, linear(["#ffffff", BLUSH[1]])),
    [flask(-104, -165, SKY, 17), flask(-68, -165, PINK, 12), roseVase(98, -165, 0.58)],
  ]);
}

export function pouf(x, y, tone = PINK) {
  return place(x, y, [
    contactShadow(0, 2, 140),
    mirrored(pearl(42, -4, 9, GOLD)),
    path("M-62-62V-22A62 18 0 0 0 62-22V-62Z", tube(tone)),
    gilt("M-62-22A62 18 0 0 0 62-22", 6),
    ellipse(0, -66, 66, 24, ball(lighten(tone, 0.25))),
    [-32, 0, 32].map((across) => pearl(across, across ? -68 : -64, 3.5)),
  ]);
}

export function hatBox(x, y, width, height, tone) {
  const stripes = times(5, (index) =>
    rect(width * (index / 5 - 0.45), -height, width / 10, height, "#fff", { opacity: 0.45 }),
  );
  return place(x, y, [
    slab(0, -height / 2, width, height, 7, tube(tone)),
    stripes,
    rect(-width / 2, 14 - height, width, 8, fade(INK, 0.2, 0)),
    slab(0, 6 - height, width + 10, 18, 6, tube(darken(tone, 0.04))),
  ]);
}

export const hatBoxes = (x, y) => [
  contactShadow(x, y, 150),
  [hatBox(x, y, 128, 66, MINT), hatBox(x - 6, y - 69, 98, 54, VIOLET), hatBox(x + 2, y - 126, 66, 40, PINK)],
  bow(x + 2, y - 176, 56, GOLD),
];

/** An open cabinet of crowns and shoes. */
export function cabinet(x, y) {
  const cushion = (across, shelf, number) =>
    place(across, shelf, [
      slab(0, -9, 80, 18, 9, ball(VIOLET)),
      place(0, 322, clipped(ellipse(0, -720, 150, 70), standing(WORN.crown(CROWNS[number]()))), { scale: 0.5 }),
    ]);
  const pair = (across, shelf, number) =>
    place(across, shelf - 1, mirrored(place(20, 0, SHOES[number]().shoe)), { scale: 0.8 });
  const shelves = [-290, -200, -110];
  return place(x, y, [
    contactShadow(0, 0, 270),
    mirrored(pearl(96, -8, 12, GOLD)),
    place(0, -12, path(archPath(244, 440), tube(SNOW), { stroke: LILAC[1], strokeWidth: 2 })),
    place(0, -104, path(archPath(208, 330), linear(["#f3a6d0", "#ffd9ec"]), { stroke: GILT, strokeWidth: 4 })),
    glow(0, -340, 100, "#fff", 0.7),
    shelves.map(
      (shelf) => rect(-102, shelf + 8, 204, 16, fade(INK, 0.16, 0)) + slab(0, shelf + 4, 208, 9, 3, linear(SNOW)),
    ),
    [cushion(0, shelves[0], 0), cushion(-50, shelves[1], 1), cushion(50, shelves[1], 3)],
    [pair(-50, shelves[2], 3), pair(50, shelves[2], 5)],
    mirrored([slab(54, -56, 98, 58, 10, BLUSH, { stroke: GILT, strokeWidth: 2 }), heart(54, -56, 10)]),
    [flourish(0, -456, 150), heart(0, -462, 16)],
  ]);
}

export function column(x, floorY) {
  const flutes = [-12, 0, 12].map((across) => line(`M${across} 70V${floorY - 50}`, LILAC[1], 3, { opacity: 0.4 }));
  const collar = (y) => slab(0, y, 58, 11, 5, linear(GOLD));
  return place(x, 0, [
    rect(22, 0, 18, floorY, fade(INK, 0.14, 0, { to: [1, 0] })),
    [rect(-23, 0, 46, floorY, tube(SNOW)), flutes, collar(56), collar(floorY - 34)],
    slab(0, floorY - 10, 68, 38, 7, tube(SNOW)),
  ]);
}

/** A white kitten, asleep on a cushion. */
export function kitten(x, y) {
  const fur = ball(["#ffffff", "#e2d6f5"]);
  const edge = { stroke: "#cdb9ec", strokeWidth: 1.5 };
  const face = mirrored([path("M10-24L34-44Q40-26 33-8Z", fur, edge) + path("M19-23L31-34Q34-24 31-15Z", PINK[0])]);
  const features = mirrored([
    line("M9-1Q16 6 23-1", INK, 2.5),
    ellipse(24, 10, 7, 4, PINK[0], { opacity: 0.7 }),
    line("M0 10Q3 16 8 12", INK, 1.6),
  ]);
  return place(x, y, [
    contactShadow(0, 4, 190),
    mirrored(pearl(90, -12, 8, GOLD)),
    path("M-88-14Q-80-44 0-42Q80-44 88-14Q70 10 0 8Q-70 10-88-14Z", ball(VIOLET)),
    ellipse(14, -50, 56, 32, fur, edge),
    line("M62-44Q72-16 22-20", "#cdb9ec", 19) + line("M62-44Q72-16 22-20", "#faf6ff", 16),
    [ellipse(-46, -22, 15, 8, fur, edge), ellipse(-14, -20, 15, 8, fur, edge)],
    place(
      -32,
      -52,
      [face, ellipse(0, 0, 38, 30, fur, edge), features, path("M-4 6H4L0 11Z", PINK[1]), bow(-24, -24, 28)],
      { rotate: -8 },
    ),
  ]);
}
