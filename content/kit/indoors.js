import { SCREEN } from "../builder/core/screen.js";
import { around, times } from "./arrange.js";
import { contactShadow, glow, pearl, sparkle } from "./effects.js";
import { hills, treeLine } from "./land.js";
import { BLUSH, CREAM, darken, fade, GOLD, GRASS, INK, lighten, LILAC, linear, mix, pattern, PINK } from "./paint.js";
import { SKY, SNOW, tint, toneOf, tube, WOOD } from "./paint.js";
import { blossom, CHERRY } from "./plants.js";
import { archPath, circle, clipped, ellipse, heartPath, line, markup, mirrored, path, petalPath } from "./shapes.js";
import { place, polar, polygon, rect, scallops, slab, starPath } from "./shapes.js";
import { cloud, SKIES } from "./sky.js";

const { left: LEFT, centerX: MIDDLE } = SCREEN;
const WIDTH = SCREEN.box[2];

const twice = (motif) => pattern(96, 96, [place(24, 24, motif), place(72, 72, motif)]);
const WALLPAPERS = {
  stripes: () => pattern(84, 96, [rect(0, 0, 38, 96, "#fff"), rect(59, 0, 4, 96, "#fff")]),
  dots: () => twice(circle(0, 0, 7, "#fff")),
  hearts: () => twice(path(heartPath(11), "#fff")),
  stars: () => twice(path(starPath(11), "#fff")),
  flowers: () => twice(around(5, path(petalPath(13, 10), "#fff"))),
  lattice: () => pattern(80, 110, [line("M0 55L40 0L80 55L40 110Z", "#fff", 3), circle(40, 55, 5, "#fff")]),
  tiles: () => pattern(64, 64, slab(32, 32, 58, 58, 8, "#fff")),
};

/** A wall down to `floorY`. Its `paper` is stripes, dots, hearts, stars, flowers, lattice or tiles. */
export function wall(floorY = 560, tone = BLUSH, { paper = "stripes", panelling = 130 } = {}) {
  const top = floorY - panelling;
  const trim = lighten(tone[0], 0.7);
  const inset = (index) =>
    slab(MIDDLE + (index - 6) * 160, top + panelling * 0.47, 128, panelling * 0.52, 10, mix(trim, tone[1], 0.3), {
      stroke: "#fff",
      strokeWidth: 3,
    });
  return markup([
    rect(LEFT, 0, WIDTH, floorY, linear([tone[1], mix(...tone), mix(...tone, 0.7)])),
    rect(LEFT, 0, WIDTH, floorY, WALLPAPERS[paper](), { opacity: 0.34 }),
    panelling > 0 && [
      rect(LEFT, top, WIDTH, panelling, linear([trim, mix(trim, tone[1], 0.45)])),
      times(13, inset),
      rect(LEFT, top + 6, WIDTH, 12, fade(INK, 0.14, 0)),
      rect(LEFT, top - 8, WIDTH, 14, linear(SNOW)),
    ],
    rect(LEFT, floorY - 18, WIDTH, 18, linear(SNOW)),
    rect(LEFT, 22, WIDTH, 50, fade(INK, 0.14, 0)),
    path(`M${LEFT} 0V22${scallops(WIDTH, 56, 12)}V0Z`, linear(["#ffffff", trim])),
  ]);
}

/** A floor in perspective from `floorY` down, of planks or, with `tiles`, of chequers. */
export function floor(floorY = 560, tone = ["#ffe3bd", "#f2b888"], { tiles = false } = {}) {
  const depth = SCREEN.height - floorY;
  const corner = (column, row) => {
    const nearness = (row / 5) ** 1.35;
    return [MIDDLE + column * 92 * (1 + nearness * 0.9), floorY + depth * nearness];
  };
  const cell = (column, from, to) =>
    `M${corner(column, from)}L${corner(column + 1, from)}L${corner(column + 1, to)}L${corner(column, to)}Z`;
  const columns = times(22, (index) => index - 11);
  const chequers = columns.flatMap((column) =>
    times(5, (row) => ((column + row) % 2 ? cell(column, row, row + 1) : "")),
  );
  const planks = columns.map((column) => {
    const joint = 1 + (((column + 11) * 3) % 4);
    const seams = { stroke: darken(tone[1], 0.2), strokeWidth: 1.6, strokeOpacity: 0.35 };
    return [
      [0, joint],
      [joint, 5],
    ].map((rows, index) =>
      path(cell(column, ...rows), "#fff", { fillOpacity: ((column + 11 + index * 2) % 3) * 0.07, ...seams }),
    );
  });
  return markup([
    rect(LEFT, floorY, WIDTH, depth, linear([tone[1], tone[0]])),
    tiles ? path(chequers.join(""), "#fff", { opacity: 0.5 }) : planks,
    rect(LEFT, floorY, WIDTH, 44, fade(INK, 0.2, 0)),
  ]);
}

function gardenView(width, height, time) {
  const far = (tone) => tint(tone, SKIES[time][2], time === "night" ? 0.7 : 0.25);
  const land = [
    hills(660, far(GRASS), { count: 16, swell: 16 }),
    treeLine(715, far(CHERRY), { size: 30, left: 300, right: 1060 }),
    hills(735, far(GRASS), { count: 12, swell: 10, depth: 40 }),
  ];
  return [
    rect(-width / 2, -height, width, height, linear(SKIES[time])),
    time === "night"
      ? [sparkle(-width * 0.2, -height * 0.7, 12), sparkle(width * 0.24, -height * 0.5, 9)]
      : cloud(width * 0.16, -height * 0.62, width * 0.62),
    place(-MIDDLE, -SCREEN.height, land),
  ];
}

/** An arched window whose sill's middle is (x, y). `view` is a drawing round that point; by default a garden. */
export function archWindow(
  x,
  y,
  width = 220,
  height = 320,
  { time = "day", view = gardenView(width, height, time), frame = SNOW } = {},
) {
  const arch = archPath(width, height);
  const bars = `M0 0V${-height}M${-width / 2} ${width / 2 - height}h${width}M${-width / 2} ${(width / 2 - height) / 2}h${width}`;
  const gleam = path(`M${-width} 0L${width * 0.3} ${-height}h${width * 0.22}L${-width * 0.78} 0Z`, "#fff", {
    opacity: 0.2,
  });
  return place(x, y, [
    glow(0, -height / 2, height * 0.85, "#fff", time === "night" ? 0.1 : 0.5),
    place(3, 6, line(arch, INK, 22, { opacity: 0.12 })),
    clipped(path(arch), [view, gleam]),
    line(bars, frame[0], 7),
    line(arch, frame[1], 20) + place(-1, -2, line(arch, frame[0], 14)),
    slab(0, 8, width + 56, 20, 9, linear(frame)),
  ]);
}

/** A pair of tied-back curtains under a valance, whose top middle is (x, y). */
export function curtains(x, y, width = 340, height = 400, tone = PINK) {
  const [light, shade] = toneOf(tone);
  const [edge, drape, tie] = [width / 2, Math.min(width * 0.36, 190), height * 0.62];
  const fold = (index) => {
    const [outer, inner] = [index / 4, (index + 1) / 4];
    const at = (share) => [edge - drape * share, edge - drape * share * 0.3, edge + 4 - drape * share * 0.56];
    const [[a1, a2, a3], [b1, b2, b3]] = [at(outer), at(inner)];
    const outline = `M${a1} 0Q${a1} ${tie * 0.7} ${a2} ${tie}Q${a3} ${tie + 40} ${a3} ${height}Q${(a3 + b3) / 2} ${height + 14} ${b3} ${height}Q${b3} ${tie + 40} ${b2} ${tie}Q${b1} ${tie * 0.7} ${b1} 0Z`;
    return path(outline, linear([lighten(light, 0.2), light, shade], { to: [1, 0] }));
  };
  const swags = Math.max(2, Math.round(width / 120));
  const valance = `M${-edge - 8} -4V26${scallops(width + 16, swags, 30)}V-4Z`;
  return place(x, y, [
    mirrored([times(4, fold), slab(edge - drape * 0.15, tie, drape * 0.3 + 14, 14, 7, GOLD)]),
    place(0, 6, path(valance, GOLD[0])),
    path(valance, linear([shade, light])),
    slab(0, -4, width + 44, 12, 6, linear(GOLD)),
    mirrored(pearl(edge + 24, -4, 11, GOLD)),
  ]);
}

/** An oval rug with a lace edge. */
export function rug(x, y, width = 600, tone = LILAC) {
  const lace = times(44, (index) => circle(...polar(288, (360 * index) / 44), 22, "#fff"));
  const stitches = circle(0, 0, 244, "none", { stroke: "#fff", strokeWidth: 8, strokeDasharray: "2 22" });
  const flat = [
    circle(0, 18, 312, INK, { opacity: 0.1 }),
    lace,
    circle(0, 0, 284, mix(...tone, 0.85)),
    stitches,
    circle(0, 0, 204, mix(...tone, 0.45)),
    around(10, path(petalPath(170, 70, 0.6), "#fff", { opacity: 0.35 })),
  ];
  return place(x, y, flat, { scale: [width / 620, (width / 620) * 0.24] });
}

/** A round stage whose top's middle is (x, y). */
export function podium(x, y, width = 400, tone = PINK) {
  const beads = times(15, (index) => {
    const [across, down] = polar(196, 103 + index * 11);
    return pearl(across, down * 0.2 + 17, 6);
  });
  const drawing = [
    contactShadow(0, 44, 420, 0.4),
    path("M-200 0V30A200 40 0 0 0 200 30V0Z", tube(tone)),
    beads,
    ellipse(0, 0, 200, 40, linear(["#ffffff", lighten(toneOf(tone)[0], 0.55)]), { stroke: GOLD[0], strokeWidth: 4 }),
    ellipse(0, 0, 164, 30, "none", { stroke: toneOf(tone)[0], strokeWidth: 2, opacity: 0.6 }),
  ];
  return place(x, y, drawing, { scale: width / 400 });
}

/** A wall shelf whose top's middle is (x, y). */
export function shelf(x, y, width = 260, tone = SNOW) {
  const bracket = place(width * 0.33, 12, path("M-9 0H9V14Q9 34 0 42Q-9 34-9 14Z", darken(tone, 0.06)));
  return place(x, y, [
    rect(6 - width / 2, 14, width - 12, 22, fade(INK, 0.16, 0)),
    mirrored(bracket),
    slab(0, 8, width, 16, 7, linear(tone)),
  ]);
}

/** A table whose top's middle is (x, y), under a cloth with a scalloped hem. */
export function table(x, y, width = 600, { height = 190, depth = width * 0.16, cloth = BLUSH, wood = WOOD } = {}) {
  const [half, front] = [width / 2, depth / 2];
  const leg = place(
    half * 0.78,
    front,
    path(
      `M-17 0H17C24 ${height * 0.4} 6 ${height * 0.6} 11 ${height}H-9C-6 ${height * 0.6} -24 ${height * 0.4} -17 0Z`,
      tube(wood),
    ),
  );
  const hem = `M${-half} ${front - 4}V${front + 44}${scallops(width, Math.round(width / 56), 18)}V${front - 4}Z`;
  return place(x, y, [
    contactShadow(0, front + height, width),
    mirrored(leg),
    place(0, 8, path(hem, "#fff")),
    path(hem, linear([cloth[1], mix(...cloth)])),
    path(
      polygon(
        [
          [-half * 0.86, -front],
          [half * 0.86, -front],
          [half + 4, front],
          [-half - 4, front],
        ],
        12,
      ),
      linear([mix(...cloth), cloth[0]]),
    ),
  ]);
}

/** A work top seen close up, from `y` down over the whole width, in gingham or, with `wooden`, in boards. */
export function tabletop(y = 430, tone = PINK, { wooden = false } = {}) {
  const depth = SCREEN.height - y;
  const checks = pattern(88, 60, [
    rect(0, 0, 44, 60, tone[0], { opacity: 0.3 }),
    rect(0, 0, 88, 30, tone[0], { opacity: 0.3 }),
  ]);
  const seam = (index) => rect(LEFT, y + depth * ((index + 1) / 5) ** 1.3, WIDTH, 2.5, tone[1], { opacity: 0.35 });
  return markup([
    rect(LEFT, y - 26, WIDTH, 26, fade(INK, 0, 0.16)),
    rect(
      LEFT,
      y,
      WIDTH,
      depth,
      linear(wooden ? [mix(...tone, 0.4), lighten(tone[0], 0.3)] : lighten([tone[0], "#fff"], 0.75)),
    ),
    wooden ? times(4, seam) : rect(LEFT, y, WIDTH, depth, checks),
    rect(LEFT, y, WIDTH, 6, "#fff", { opacity: 0.6 }),
  ]);
}

/** A golden rod along a path. */
export const gilt = (data, width) =>
  line(data, "#e09a2b", width) + place(-width / 8, -width / 8, line(data, "#ffe58f", width * 0.55));

/** A chandelier that hangs `drop` from the top edge. */
export function chandelier(x, drop) {
  const candle = (reach) =>
    place(reach, -8, [
      glow(0, -38, 36, GOLD[0], 0.9),
      slab(0, -14, 9, 26, 3, CREAM),
      path("M0-46Q9-32 0-28Q-9-32 0-46Z", GOLD),
      ellipse(0, 0, 14, 5, GOLD),
      path("M0 32L6 46L0 56L-6 46Z", ["#ffffff", SKY[0]]),
    ]);
  return place(x, drop, [
    gilt(`M0 ${-drop}V40`, 6),
    mirrored([gilt("M0 16C20 52 86 48 86-6", 6), gilt("M0 16C10 36 42 32 42-6", 5), candle(86), candle(42)]),
    [
      pearl(0, -30, 9, GOLD),
      pearl(0, 16, 14, PINK),
      path("M0 40L9 60L0 76L-9 60Z", ["#ffffff", PINK[0]]),
      sparkle(12, 60, 10),
    ],
  ]);
}

/** A full cup whose saucer is at (x, y). */
export const teacup = (x, y, scale, tone) =>
  place(
    x,
    y,
    [
      ellipse(0, 0, 44, 11, SNOW, { stroke: GOLD[1], strokeWidth: 2 }),
      line("M26-34C52-40 48-10 20-12", tone[1], 6),
      path("M-32-42H32C32-14 20-2 0-2C-20-2-32-14-32-42Z", tube(tone)),
      ellipse(0, -42, 32, 8, "#d99558", { stroke: "#fff", strokeWidth: 4 }),
      blossom(0, -19, 9, SNOW),
    ],
    { scale },
  );
