// The pot, its fireplace and what cooks in it. All are drawn round the middle of the pot's mouth.
import { picture, skeleton, sprite } from "#pack";
import { around, ball, blossom, circle, clipped, contactShadow, curve, darken, ellipse, GOLD, group } from "#kit";
import { heart, INK, IVORY, leaf, lighten, line, linear, mirrored, pad, path, pearl, place, polar, radial } from "#kit";
import { scatter, seeded, shine, slab, soft, sparkle, times, tube, WOOD } from "#kit";

/** The radii of the pot's opening. */
export const MOUTH = [184, 70];
/** Where the flames start. */
export const FIRE = [0, 232];

const [RX, RY] = MOUTH;
const BELLY = `M${-RX - 4} 6C-236 70-222 208 0 212C222 208 236 70 ${RX + 4} 6A${RX + 4} ${RY + 4} 0 0 1 ${-RX - 4} 6Z`;
const RIM_GOLD = linear([GOLD[1], GOLD[0], "#ffd75e", "#f5a021"], { from: [-RX, 0], to: [RX, 0], absolute: true });

function rim(sweep) {
  const arc = `M${-RX - 6} 0A${RX + 6} ${RY + 6} 0 0 ${sweep} ${RX + 6} 0`;
  return [line(arc, RIM_GOLD, 22), place(0, -4, line(arc, "#fffbe0", 4, { opacity: 0.7 }))];
}

/** The near wall of the pot, which hides the lower part of what lies in it. */
export function potFront(tone) {
  const dot = (index) => {
    const [x, y] = polar(1, 104 + index * 9.5);
    return pearl(x * 208, 42 + y * 76, 5.5);
  };
  const posy = [leaf(14, 0, 44, 84), blossom(64, -10, 17, IVORY), leaf(76, -14, 30, 62)];
  return [
    path(BELLY, radial([lighten(tone[0], 0.2), tone[1], darken(tone[1], 0.3)], { at: [0.33, 0.38], radius: 0.8 })),
    clipped(path(BELLY, "#000"), [
      ellipse(0, 20, RX + 26, RY + 16, INK, { opacity: 0.16 }),
      ellipse(0, 226, 190, 56, soft("#ffc978", 0.7)),
      times(17, dot),
    ]),
    place(0, 160, [mirrored(posy), heart(0, -2, 27, GOLD)]),
    shine(-158, 120, 62, 48, 0.45),
    rim(0),
  ];
}

/** The whole pot, empty. */
export function pot(tone) {
  const handle = "M196 44C262 6 282 92 204 104";
  return [
    mirrored([line(handle, GOLD[1], 19), place(-1, -3, line(handle, GOLD[0], 7))]),
    ellipse(0, 0, RX + 4, RY + 4, linear([lighten(tone[0], 0.55), tone[0], darken(tone[1], 0.25)])),
    ellipse(0, 52, RX * 0.8, RY * 0.8, soft(INK, 0.4)),
    rim(1),
    potFront(tone),
  ];
}

const STONE_TONES = [
  ["#f1eefc", "#a59fcf"],
  ["#fdeee6", "#c7a3ad"],
  ["#e6f1fb", "#93a8cf"],
];

function stone(index, width) {
  const random = seeded(`stone ${index}`);
  const tone = STONE_TONES[index % STONE_TONES.length];
  const corner = (step) => {
    const [x, y] = polar(random.between(0.9, 1.06), step * 45 + random.between(-9, 9));
    return [x * 52, Math.min(y * 40, 30)];
  };
  const speck = (chance) => ellipse(0, 0, chance.between(2, 5), 2, darken(tone[1]), { opacity: 0.25 });
  const drawing = [
    contactShadow(0, 28, 104, 0.45),
    path(curve(times(8, corner), { closed: true }), ball(tone)),
    scatter(index, 5, [-26, -8, 58, 28], speck),
    shine(-18, -20, 30, -18, 0.55),
  ];
  return place(0, 0, drawing, { scale: width / 104 });
}

const log = (rotate) =>
  place(0, 0, [slab(0, 0, 32, 250, 14, tube(darken(WOOD, 0.14))), ellipse(0, 116, 15, 11, "#ffe3bd")], { rotate });
const KINDLING = place(0, 226, [ellipse(0, 0, 250, 74, soft("#6b4a6e", 0.8)), log(76), log(-78)]);

/**
 * The sprites "Stone001" to "Stone010" for a pot whose mouth is at (x, y) of a scene drawing: those `behind` the pot
 * and those `inFront` of it and of its fire. The first brings the firewood. The options are a sprite's.
 */
export function fireplace(folder, x, y, options = {}) {
  const ring = [
    [-150, 172, 92],
    [150, 172, 92],
    [-216, 196, 100],
    [216, 196, 100],
    [-214, 238, 104],
    [214, 238, 104],
    [-142, 262, 108],
    [142, 262, 108],
    [-50, 278, 106],
    [50, 278, 106],
  ];
  const stones = ring.map(([dx, dy, width], index) => {
    const drawing = place(x, y, [index === 0 && KINDLING, place(dx, dy, stone(index, width))]);
    return sprite(`Stone${pad(index + 1)}`, picture(`${folder}/stone${pad(index + 1)}.png`, drawing), options);
  });
  return { behind: stones.slice(0, 4), inFront: stones.slice(4) };
}

/** A heap of sugar in the pot. */
export function sugarHeap() {
  const heap = "M-104 50C-70 26-40-22 0-24C40-22 70 26 104 50C60 76-60 76-104 50Z";
  const grain = (random) => circle(0, 0, random.between(1.4, 3), random.pick(["#fff", "#fff", "#e9dcff"]));
  return [
    path(heap, linear(["#ffffff", "#ece4ff"], { from: [0.3, 0], to: [0.8, 1] })),
    scatter("sugar", 110, [-140, -22, 280, 76], grain),
    sparkle(-26, 2, 12, "#ffe98a"),
    sparkle(40, 26, 9, "#ffc4e2"),
  ];
}

/** The ring of arrows that asks for stirring. */
export function stirringMark() {
  const half = [line("M-112 14C-126-32-10-56 84-34", "#fff", 15), path("M74-62L128-18L62-8Z", "#fff")];
  const inner = [line("M-112 14C-126-32-10-56 84-34", "#8f62e0", 8), path("M79-51L115-22L71-15Z", "#8f62e0")];
  return group(around(2, [half, inner]), { strokeLinejoin: "round" });
}

const POOL = { y: 8, radius: RX - 2, squash: (RY - 4) / (RX - 2) };
const BIT_COUNT = 9;
const BUBBLES = [
  [-96, 6],
  [54, -18],
  [112, 20],
  [-24, 34],
];

const surface = ({ tone }) => [
  ellipse(0, POOL.y, POOL.radius, RY - 4, radial([tone[0], tone[0], tone[1]], { at: [0.46, 0.55], radius: 0.62 })),
  line("M-138-16Q-104-42-44-47", "#fff", 6, { opacity: 0.5 }),
];

/** A spiral on the surface, turned by `degrees`. */
function swirl(degrees) {
  const point = (start) => (step) => {
    const [x, y] = polar(10 + step * 11, start + degrees - step * 30);
    return [x, POOL.y + y * POOL.squash];
  };
  return times(3, (arm) => line(curve(times(14, point(arm * 120))), "#fff", 5, { opacity: 0.36 }));
}

/** Where a floating bit is after `turns` round the pot. */
function orbit(index, turns) {
  const [x, y] = polar(index % 3 ? 128 : 58, (index * 360) / BIT_COUNT + turns * 360);
  return [x, POOL.y + y * POOL.squash];
}

function mixing(seconds) {
  const turns = Math.max(1, Math.round(seconds / 1.6));
  const drift = (index) => {
    const [homeX, homeY] = orbit(index, 0);
    const offset = (step) => orbit(index, step / 16).map((value, axis) => value - [homeX, homeY][axis]);
    return [`bit${index}`, { move: times(turns * 16 + 1, offset), rotate: [0, 24, -24, 24, 0], ease: "linear" }];
  };
  const boil = (_, index) => [
    `bubble${index}`,
    { scale: times(turns * 8 + 1, (step) => (step % (turns * 8) ? [0, 0.7, 1.1, 0][(step + index) % 4] : 0)) },
  ];
  return {
    duration: seconds,
    bones: Object.fromEntries([...times(BIT_COUNT, drift), ...BUBBLES.map(boil)]),
    slots: {
      after: { alpha: [0, 0.4, 1] },
      swirl: { show: times(turns * 24 + 1, (step) => `turn${step % 8}`) },
      ...Object.fromEntries(times(BIT_COUNT, (index) => [`before${index}`, { alpha: [1, 1, 0.8, 0] }])),
      ...Object.fromEntries(times(BIT_COUNT, (index) => [`after${index}`, { alpha: [0, 0, 0.6, 1] }])),
    },
  };
}

/**
 * The skeleton of what cooks in the pot. A *brew* is `{ tone, bits }`: its colour, and small drawings that float in it.
 * One play of "aniMix" turns a brew into the next; the skin "mix1" starts from the first, "mix2" from the second.
 */
export function mixture(file, brews, seconds) {
  const bit = ({ bits }, index) => place(...orbit(index, 0), bits[index % bits.length]);
  const pass = (number) => {
    const look = (name, brew) => [
      [name, surface(brew)],
      ...times(BIT_COUNT, (index) => [name + index, bit(brew, index)]),
    ];
    return Object.fromEntries([...look("before", brews[number]), ...look("after", brews[number + 1])]);
  };
  const first = pass(0);
  const bubble = (at) =>
    place(...at, [path("M-17 0A17 19 0 0 1 17 0Q0 8-17 0Z", "#fff", { opacity: 0.45 }), shine(-6, -11, 11)]);
  const floating = (name, alpha) =>
    times(BIT_COUNT, (index) => [name + index, { bone: `bit${index}`, art: first[name + index], alpha }]);
  return skeleton(file, {
    bones: Object.fromEntries([
      ...times(BIT_COUNT, (index) => [`bit${index}`, { at: orbit(index, 0) }]),
      ...BUBBLES.map((at, index) => [`bubble${index}`, { at }]),
    ]),
    slots: Object.fromEntries([
      ["before", { bone: "root", art: first.before }],
      ["after", { bone: "root", art: first.after, alpha: 0 }],
      ["swirl", { bone: "root", art: Object.fromEntries(times(8, (step) => [`turn${step}`, swirl(step * 15)])) }],
      ...BUBBLES.map((at, index) => [`bubble${index}`, bubble(at)]),
      ...floating("before", 1),
      ...floating("after", 0),
    ]),
    skins: Object.fromEntries(times(brews.length - 1, (number) => [`mix${number + 1}`, pass(number)])),
    animations: { aniMix: mixing(seconds) },
  });
}
