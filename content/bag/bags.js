// The seven bags, each round the middle of its 670 x 720 picture.
import { BLUSH, circle, clipped, CREAM, darken, ellipse, GOLD, GRASS, INK, LEAF, leaf, lighten, line } from "#kit";
import { linear, MINT, mirrored, mix, ORANGE, path, pattern, petalPath, PINK, place, radial, RED, rect } from "#kit";
import { scatter, SKY, slab, soft, sparkle, starPath, times, VIOLET, WOOD } from "#kit";
import { appleBlossom, cabbageRose, dahlia, daisy, hydrangea, sunflower, waterLily } from "./flowers.js";
import { pathAlong, rimCourse, tapesOf, threaded } from "./tapes.js";

const WHITE = ["#ffffff", "#f3dcf2"];
const CLOTH = [-320, -140, 640, 480];

/** Rows of petals or leaves that hang over each other like tiles. */
function shingles(tone, { width, length, pointed }) {
  const fill = (row) => linear([lighten(mix(...tone, row * 0.12), 0.3), mix(...tone, 0.6), darken(tone[1], 0.12)]);
  const petal = (row) => [
    path(petalPath(length, width * 1.22, pointed), fill(row), { stroke: lighten(tone[0], 0.5), strokeWidth: 3 }),
    line(`M0 ${-length * 0.3}V${-length * 0.84}`, "#fff", 3, { opacity: 0.35 }),
  ];
  const across = (row) => times(7 + (row % 2), (index) => (index - 3 - (row % 2) / 2) * width);
  return [3, 2, 1, 0].map((row) =>
    across(row).map((x) => place(x, row * 92 + 78 - length - (x * x) / 1100, petal(row), { rotate: 180 - x / 24 })),
  );
}

function tulipPetals(tone) {
  const petal = (length, width, fill) => [
    path(petalPath(length + 10, width + 22, 0.85), INK, { opacity: 0.14 }),
    path(petalPath(length, width, 0.85), linear(fill), { stroke: lighten(tone[0], 0.65), strokeWidth: 4 }),
    line(`M0-40V${-length * 0.84}M-16-50Q-70-150-40 ${-length * 0.66}M16-50Q70-150 40 ${-length * 0.66}`, "#fff", 4, {
      opacity: 0.3,
    }),
  ];
  return [
    rect(...CLOTH, darken(tone, 0.12)),
    mirrored(place(40, 340, petal(455, 300, ["#ecd9ff", tone[1]]), { rotate: 25 })),
    place(0, 350, petal(385, 330, ["#ffe6f7", mix(...tone, 0.6)])),
    mirrored([leaf(10, 330, 250, 66), leaf(0, 334, 170, 84, GRASS)]),
  ];
}

function wicker(tone) {
  const cane = (x, y) =>
    slab(x, y, 70, 29, 13, linear([lighten(tone[0], 0.35), tone[0], tone[1]]), {
      stroke: darken(tone[1], 0.1),
      strokeWidth: 1.5,
    });
  const weave = pattern(76, 60, [rect(0, 0, 76, 60, darken(tone[1], 0.15)), cane(38, 15), cane(0, 45), cane(76, 45)]);
  return rect(...CLOTH, weave);
}

function shellRibs(tone) {
  const rib = (turn) =>
    place(
      0,
      400,
      path(petalPath(640, 118), linear([lighten(tone[0], 0.55), tone[0], tone[1]], { to: [1, 0] }), {
        stroke: "#fff",
        strokeWidth: 3,
        strokeOpacity: 0.7,
      }),
      { rotate: turn * 11 },
    );
  return [-4, 4, -3, 3, -2, 2, -1, 1, 0].map(rib);
}

function pips() {
  const pip = [ellipse(0, -9, 13, 18, "#c92f55", { opacity: 0.35 }), path(petalPath(22, 14), GOLD)];
  return rect(...CLOTH, pattern(92, 116, [place(23, 40, pip), place(69, 98, pip)]));
}

const nightSky = () => [
  line("M-150-60Q-250 90-190 260M-60-40Q-110 120-76 300M60-40Q110 120 76 300M150-60Q250 90 190 260", "#2d2678", 14, {
    opacity: 0.22,
  }),
  scatter("pouch", 46, CLOTH, (random, index) =>
    index % 3 ? sparkle(0, 0, random.between(6, 11)) : path(starPath(random.between(10, 16)), GOLD),
  ),
];

// `side` is the right edge of the cloth, from the rim's end down to the middle of the bottom: cubic curves.
// A flower is [x, y, scale, tone].
const DESIGNS = [
  {
    tone: PINK,
    rim: { half: 225, y: -88, sag: 30 },
    side: [
      [290, -10, 305, 120, 262, 205],
      [222, 285, 110, 312, 0, 312],
    ],
    cloth: (tone) => shingles(tone, { width: 112, length: 230, pointed: 0 }),
    bloom: cabbageRose,
    flowers: [
      [-168, 128, 0.92, ["#fffdf5", "#ffcf9e"]],
      [168, 128, 0.92, VIOLET],
      [0, 216, 0.86, RED],
    ],
    trim: ["lace", VIOLET],
    handle: ["pearls", ["#ffffff", "#f7a8d2"]],
    charm: ["bow", SKY],
    thread: "#8f4fe0",
  },
  {
    tone: VIOLET,
    rim: { half: 262, y: -112, sag: 52 },
    side: [
      [190, -30, 262, 60, 256, 160],
      [248, 270, 110, 314, 0, 314],
    ],
    cloth: tulipPetals,
    bloom: daisy,
    flowers: [
      [-156, 110, 0.88, WHITE],
      [156, 110, 0.88, PINK],
      [0, 216, 0.9, SKY],
    ],
    trim: ["hearts", PINK],
    handle: ["vine", PINK],
    thread: "#ff4f9a",
  },
  {
    tone: ["#ffe2ab", "#e0a25e"],
    rim: { half: 268, y: -76, sag: 26 },
    side: [
      [268, 40, 244, 180, 214, 264],
      [200, 304, 110, 310, 0, 310],
    ],
    cloth: wicker,
    bloom: sunflower,
    flowers: [
      [-160, 116, 0.94, ["#fff36b", "#ffb000"]],
      [160, 116, 0.94, ["#ffc95c", "#ff6f3c"]],
      [0, 212, 0.86, PINK],
    ],
    trim: ["lace", RED],
    handle: ["rope", WOOD],
    charm: ["bow", MINT],
    thread: "#e8435f",
  },
  {
    tone: SKY,
    rim: { half: 236, y: -52, sag: -38 },
    side: [
      [312, -10, 312, 70, 256, 132],
      [216, 180, 160, 215, 128, 240],
      [176, 296, 150, 312, 0, 312],
    ],
    cloth: shellRibs,
    bloom: waterLily,
    flowers: [
      [-178, 76, 0.86, PINK],
      [178, 76, 0.86, VIOLET],
      [0, 208, 0.92, BLUSH],
    ],
    trim: ["pearls", MINT],
    handle: ["pearls", BLUSH],
    thread: "#f2479a",
  },
  {
    tone: ["#ff9a9a", "#ee3f60"],
    rim: { half: 214, y: -92, sag: 22 },
    side: [
      [300, -60, 304, 70, 246, 160],
      [190, 250, 84, 322, 0, 322],
    ],
    cloth: pips,
    bloom: appleBlossom,
    flowers: [
      [-166, 96, 0.88, WHITE],
      [166, 96, 0.88, ["#fffbe0", "#ffd75e"]],
      [0, 214, 0.84, BLUSH],
    ],
    trim: ["leaves", GRASS],
    handle: ["rope", LEAF],
    charm: ["bow", GOLD],
    thread: "#1f9e5c",
  },
  {
    tone: ["#c4f5b4", "#45bd8b"],
    rim: { half: 208, y: -84, sag: 18 },
    side: [
      [236, 10, 274, 150, 284, 246],
      [290, 306, 230, 310, 0, 310],
    ],
    cloth: (tone) => shingles(tone, { width: 104, length: 250, pointed: 0.9 }),
    bloom: dahlia,
    flowers: [
      [-172, 186, 0.92, ORANGE],
      [172, 186, 0.92, PINK],
      [0, 222, 0.76, VIOLET],
    ],
    trim: ["pompoms", ORANGE],
    handle: ["ribbon", PINK],
    thread: "#f2662e",
  },
  {
    tone: ["#8f8cf0", "#4a41ad"],
    rim: { half: 196, y: -96, sag: 24 },
    side: [
      [176, -40, 286, 20, 290, 160],
      [292, 280, 150, 314, 0, 314],
    ],
    cloth: nightSky,
    bloom: hydrangea,
    flowers: [
      [-172, 146, 0.9, SKY],
      [172, 146, 0.9, PINK],
      [0, 222, 0.8, CREAM],
    ],
    trim: ["stars", GOLD],
    handle: ["chain", GOLD],
    charm: ["tassel", PINK],
    thread: "#f2479a",
  },
];

function outlineOf({ rim: { half, y, sag }, side }) {
  const ends = [[half, y], ...side.map((curve) => curve.slice(4))];
  const back = side.map(([x1, y1, x2, y2], index) => `C${-x2} ${y2} ${-x1} ${y1} ${-ends[index][0]} ${ends[index][1]}`);
  return `M${-half} ${y}Q0 ${y + 2 * sag} ${half} ${y}${side.map((curve) => `C${curve.join(" ")}`).join("")}${back.reverse().join("")}Z`;
}

function pouch(design) {
  const { tone, rim, cloth } = design;
  const outline = outlineOf(design);
  const lining = `M${-rim.half} ${rim.y}Q0 ${rim.y + Math.min(2 * rim.sag - 56, -44)} ${rim.half} ${rim.y}L0 60Z`;
  const roundness = radial(
    [
      [0.55, INK, 0],
      [1, INK, 0.3],
    ],
    { at: [0.42, 0.32], radius: 0.72 },
  );
  return [
    path(lining, darken(tone[1], 0.36), { stroke: tone[1], strokeWidth: 8 }),
    path(outline, tone),
    clipped(path(outline), [cloth(tone), path(outline, roundness), ellipse(-120, 20, 150, 110, soft("#fff", 0.35))]),
    path(outline, "none", { stroke: darken(tone[1], 0.1), strokeWidth: 6 }),
  ];
}

/** The stitches are cut to the guide's shape as they are sewn, so the guide is solid wherever they lie. */
function seamOf({ rim, thread }) {
  const course = rimCourse({ ...rim, half: rim.half - 26 }, 20 + rim.sag * 0.16);
  const cross = [
    line("M-7-6L7 6", darken(thread, 0.15), 6),
    line("M-7 6L7-6", thread, 6),
    line("M-5 3L4-4.5", "#fff", 1.4, { opacity: 0.6 }),
  ];
  return {
    guide: [
      line(pathAlong(course), "#fff", 26),
      threaded(course, 24, () => circle(0, 0, 3.6, mix(INK, "#ffffff", 0.25))),
    ],
    stitches: threaded(course, 24, () => cross),
    // The needle hums while its middle, some way below its tip, is inside this box.
    box: [-rim.half - 10, rim.y + Math.min(rim.sag, 0) - 20, 2 * rim.half + 20, Math.abs(rim.sag) + 150],
  };
}

export const BAGS = DESIGNS.map((design) => ({
  pouch: pouch(design),
  flowers: design.flowers.map(([x, y, scale, tone]) => ({ x, y, drawing: place(0, 0, design.bloom(tone), { scale }) })),
  seam: seamOf(design),
  tapes: tapesOf(design),
}));

/** A bag as it looks with its flowers and tapes on. */
export const finished = (bag) => [
  bag.pouch,
  bag.flowers.map(({ x, y, drawing }) => place(x, y, drawing)),
  bag.tapes.map((tape) => tape.drawing),
];
