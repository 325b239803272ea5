// The nine magic desserts: three big, three normal and three small. Each is drawn standing on the origin.
import { picture } from "#pack";
import { ball, BLUSH, bow, circle, clipped, COCOA, contactShadow, CREAM, darken, ellipse, GOLD, heart } from "#kit";
import { leaf, lighten, line, MINT, ORANGE, outlined, pad, path, pearl, PINK, place, RAINBOW, RED } from "#kit";
import { scallops, scatter, shine, SKY, slab, SNOW, sparkle, star, times, tube, VIOLET, WOOD } from "#kit";

const SPONGE = ["#ffe9a8", "#f2b45c"];

export const strawberry = (x, y, scale = 1, rotate = 0) =>
  place(
    x,
    y,
    [
      path("M0-30C10-30 17-14 16-7C15 3-15 3-16-7C-17-14-10-30 0-30Z", ball(RED)),
      [
        [-7, -9],
        [1, -6],
        [9, -10],
        [-3, -17],
        [5, -19],
      ].map((seed) => ellipse(...seed, 1.2, 2, GOLD[0])),
      shine(-6, -21, 9, -60),
    ],
    { scale, rotate },
  );

const cherry = (x, y, scale = 1) =>
  place(x, y, [line("M0-16Q2-28 11-31", "#35a06a", 3), circle(0, -9, 11, ball(RED)), shine(-4, -13, 8)], { scale });

const sprinkles = (seed, count, box) =>
  scatter(seed, count, box, (random) =>
    place(0, 0, slab(0, 0, 8, 3.2, 2, random.pick(RAINBOW)), { rotate: random.between(0, 180) }),
  );

/** Piped cream, in three coils and a tip. */
const swirl = (x, y, width, tone = SNOW) =>
  place(
    x,
    y,
    [
      slab(0, -12, 100, 32, 16, ball(tone)),
      slab(0, -34, 76, 28, 14, ball(tone)),
      path("M-24-50C-28-66-4-66 4-80C16-72 28-60 24-50C18-40-18-40-24-50Z", ball(tone)),
      line("M-38-18Q-28-23-16-22M-27-39Q-20-43-12-42", "#fff", 4, { opacity: 0.7 }),
    ],
    { scale: width / 100 },
  );

/** A round layer of cake whose foot is at `y`, under icing that drips over its edge. */
export function tier(y, width, height, sponge, icing) {
  const [half, depth, top] = [width / 2, width * 0.11, y - height];
  const side = `M${-half} ${top}V${y}a${half} ${depth} 0 0 0 ${width} 0V${top}Z`;
  const count = Math.round(width / 19);
  const alongRim = (index) => {
    const x = ((index + 0.5) / count - 0.5) * width;
    return [x, depth * Math.sqrt(1 - (x / half) ** 2)];
  };
  const drip = (index) => {
    const [x, sag] = alongRim(index);
    return slab(x, top + sag, width / count + 0.6, height * (index % 2 ? 0.62 : 0.95), 10, icing[1]);
  };
  return [
    path(side, tube(sponge)),
    clipped(path(side), times(count, drip)),
    ellipse(0, top, half, depth, icing),
    times(count, (index) => pearl(alongRim(index)[0], y + alongRim(index)[1] - 3, 5.5)),
  ];
}

const layerCake = [
  tier(0, 146, 48, BLUSH, PINK),
  tier(-50, 104, 40, CREAM, PINK),
  tier(-91, 64, 28, BLUSH, PINK),
  [strawberry(-60, -44, 0.75, -12), strawberry(60, -44, 0.75, 12), strawberry(0, -117, 1.05)],
];

const BOWL = "M-70-78H70C70-44 40-30 9-26V-10Q34-8 38 2Q0 16-38 2Q-34-8-9-10V-26C-40-30-70-44-70-78Z";
const sundae = [
  place(40, -120, [slab(0, 0, 13, 64, 5, tube(WOOD)), line("M-5-20l10-5M-5-6l10-5", COCOA[0], 3)], { rotate: 24 }),
  [circle(0, -112, 32, ball(GOLD)), circle(-34, -88, 33, ball(PINK)), circle(34, -88, 33, ball(MINT))],
  [sprinkles("sundae", 14, [-54, -112, 108, 28]), shine(-12, -128, 18), cherry(0, -138, 0.9)],
  path(BOWL, tube(SKY)),
  path(`M-74-82H74v8${scallops(-148, 8, -9)}Z`, SNOW),
  [heart(0, -47, 13, PINK), shine(-44, -54, 20, 45)],
];

const chocolateCake = [
  tier(0, 148, 62, COCOA, ["#fffdf5", "#fff0d6"]),
  tier(-64, 96, 44, COCOA, ["#c9a8ff", "#b18af2"]),
  [cherry(-60, -58, 0.85), cherry(60, -58, 0.85), swirl(-28, -104, 26), swirl(28, -104, 26)],
  star(0, -130, 24),
];

const CASE = "M-42-42H42L32 2Q0 12-32 2Z";
const cupcake = [
  path(CASE, tube(VIOLET)),
  clipped(
    path(CASE),
    times(6, (i) => line(`M${i * 14 - 35}-42L${i * 10.5 - 26} 10`, "#fff", 3, { opacity: 0.45 })),
  ),
  [swirl(0, -36, 94, MINT), sprinkles("cupcake", 10, [-32, -78, 64, 34]), heart(0, -106, 12, RED)],
];

const ICING = "M-44-48C-46-102 46-102 44-48Q44-34 35-31Q30-16 18-19Q6-6-6-16Q-22-11-27-25Q-44-28-44-48Z";
const RING = "M-49-44a49 48 0 1 0 98 0a49 48 0 1 0-98 0M-13-48a13 12 0 1 1 26 0a13 12 0 1 1-26 0";
const doughnut = clipped(path(RING), [
  circle(0, -44, 50, ball(SPONGE)),
  [path(ICING, ball(PINK)), sprinkles("doughnut", 20, [-34, -80, 68, 56]), shine(-22, -74, 22, -38)],
  circle(0, -47, 18, ORANGE),
]);

const JELLY = "M-52-2C-54-30-44-66-30-68H30C44-66 54-30 52-2Q44 9 28 5Q16 13 0 8Q-16 13-28 5Q-44 9-52-2Z";
const jelly = [
  path(JELLY, tube(ORANGE)),
  clipped(path(JELLY), [ellipse(0, -56, 70, 26, tube(RED)), ellipse(0, 16, 80, 30, tube(GOLD))]),
  line("M-28 3Q-30-40-18-64M0 6V-64M28 3Q30-40 18-64", "#fff", 3, { opacity: 0.4 }),
  [shine(-35, -42, 26, -74), swirl(0, -63, 42), leaf(4, -84, 22, 62), cherry(0, -86, 0.75)],
];

const shell = (y, tone) => [
  slab(0, y, 64, 20, 10, ball(tone)),
  slab(0, y + (y < -20 ? 8 : -8), 66, 6, 3, darken(tone, 0.08)),
];
const macaron = [
  slab(0, -21, 58, 16, 6, CREAM),
  shell(-6, SKY),
  shell(-37, SKY),
  shine(-15, -42, 16, -12),
  heart(8, -51, 9),
];

const truffle = [
  [circle(0, -28, 25, ball(COCOA)), line("M-19-38Q-2-28 10-49M-14-26Q8-20 21-38", lighten(PINK[0]), 3.5)],
  path(`M-23 2Q0 9 23 2L31-18${scallops(-62, 6, 5)}Z`, tube(GOLD)),
  bow(0, -54, 28, PINK),
];

const biscuit = [
  star(0, -27, 35, SPONGE),
  star(0, -28, 26, VIOLET),
  [pearl(-8, -27, 3.4), pearl(8, -31, 3.4), pearl(3, -18, 3.4)],
];

/** A picture's middle is this far above the dessert's foot, so that every dessert stands on the same plate. */
export const LIFT = 56;
const SIZES = [
  { canvas: [164, 232], width: 150, drawings: [layerCake, sundae, chocolateCake] },
  { canvas: [124, 150], width: 100, drawings: [cupcake, doughnut, jelly] },
  { canvas: [110, 140], width: 66, drawings: [macaron, truffle, biscuit] },
];

export const DESSERTS = SIZES.flatMap(({ drawings, ...size }) => drawings.map((drawing) => ({ drawing, ...size }))).map(
  ({ drawing, canvas, width }, index) => {
    const name = `game/03_minigame/p005/dessert${pad(index + 1)}`;
    const twinkle = sparkle(width * -0.4, width * -0.82, width * 0.06 + 4, GOLD[0]);
    return {
      dessert: picture(`${name}.png`, place(0, LIFT, [outlined(drawing, "#fff", 2.5), twinkle]), { size: canvas }),
      shadow: picture(`${name}_s.png`, contactShadow(0, 0, width, 0.45), { size: [200, 44] }),
    };
  },
);
