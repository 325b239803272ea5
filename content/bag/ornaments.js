// The ten big decorations. Each is drawn round its middle, which hangs below its skeleton's origin.
import { picture, skeleton } from "#pack";
import { around, ball, BLUSH, circle, clipped, darken, ellipse, flipped, gem, GOLD, heart, INK, lighten } from "#kit";
import { line, MINT, mirrored, ORANGE, pad, path, pearl, petalPath, PINK, place, puffPath, RAINBOW, RED } from "#kit";
import { shine, SKY, slab, SNOW, sparkle, star, times, VIOLET } from "#kit";

const USUAL_DROP = 100;
const edged = (tone) => ({ stroke: darken(tone[1], 0.12), strokeWidth: 3 });
const plump = (data, tone) => path(data, ball(tone), edged(tone));
const oval = (x, y, width, height, tone) => ellipse(x, y, width, height, ball(tone), edged(tone));

/** A part is `{ art, at, motion }`: it turns about `at`, and rides on the body. */
function pair(name, art, [x, y], motion) {
  const opposite = { ...motion, ...(motion.rotate && { rotate: motion.rotate.map((angle) => -angle) }) };
  return {
    [`${name}Left`]: { art: flipped(art), at: [-x, y], motion: opposite },
    [`${name}Right`]: { art, at: [x, y], motion },
  };
}

const eyes = (x, y, size = 10) => ({
  art:
    mirrored(ellipse(x, y, size, size * 1.2, "#46286e")) +
    [-x, x]
      .map(
        (at) =>
          circle(at - size * 0.3, y - size * 0.45, size * 0.42, "#fff") +
          circle(at + size * 0.35, y + size * 0.45, size * 0.2, "#fff"),
      )
      .join(""),
  shut: mirrored(line(`M${x - size} ${y}q${size} ${size} ${2 * size} 0`, "#46286e", 4)),
});
const cheeks = (x, y, size = 12) => mirrored(ellipse(x, y, size, size * 0.66, "#ff8fb8", { opacity: 0.65 }));
const smile = (y, size = 9) => line(`M${-size} ${y}q${size} ${size * 1.2} ${2 * size} 0`, INK, 3.5);
const muzzle = (y) => [
  path(`M-7 ${y}h14l-7 8Z`, PINK[1], { stroke: PINK[1], strokeWidth: 3 }),
  mirrored(line(`M0 ${y + 9}q5 11 15 3`, INK, 3)),
];
const twinkle = (x, y, size, late) => ({
  art: sparkle(x, y, size),
  at: [x, y],
  motion: { scale: late ? [1, 0.2, 1.2, 0.2, 1] : [0.2, 1.2, 0.2, 1, 0.2] },
});
const FLAP = { scale: [1, [0.6, 1], 1, [0.6, 1], 1, 1, 1] };

const ribbonBow = () => {
  const loop = "M8-10C34-62 96-84 110-52C120-24 118 20 102 38C80 56 36 32 8 12Z";
  const dots = [
    [52, -38],
    [92, -44],
    [98, -4],
    [70, 22],
  ].map((spot) => circle(...spot, 8, "#fff", { opacity: 0.9 }));
  return {
    ...pair("tail", plump("M4 0C40 18 66 56 78 96L50 88L36 112C28 72 12 42-8 22Z", darken(SKY, 0.05)), [4, 4], {
      rotate: [0, -10, 0, -10, 0],
    }),
    ...pair(
      "loop",
      [plump(loop, SKY), dots, path("M12-4C36-24 58-26 68-16C58 0 36 8 12 6Z", darken(SKY[1], 0.25), { opacity: 0.6 })],
      [6, 0],
      { rotate: [0, -6, 0], scale: [1, 1.05, 1] },
    ),
    knot: { art: [around(10, pearl(0, -29, 8)), gem(0, 0, 25, PINK)] },
    glint: twinkle(14, -16, 20),
  };
};

const butterfly = () => ({
  ...pair(
    "wing",
    [
      plump("M4 4C50-4 96 16 88 58C80 98 20 90 4 20Z", PINK),
      plump("M4-4C20-76 92-104 112-68C128-30 84 14 4 8Z", VIOLET),
      path("M20-8C34-56 82-78 95-58C104-34 70-4 20-2Z", lighten(SKY, 0.3)),
      pearl(74, -46, 13, GOLD),
      pearl(46, -22, 7),
      heart(52, 46, 19, GOLD),
    ],
    [0, 0],
    FLAP,
  ),
  ...pair("feeler", [line("M6-52Q12-84 30-90", INK, 4), pearl(31, -90, 8, PINK)], [6, -52], {
    rotate: [0, 12, 0, 12, 0],
  }),
  trunk: {
    art: [
      oval(0, 20, 14, 46, GOLD),
      line("M-11 14h22M-11 34h22", ORANGE[1], 4),
      oval(0, -36, 27, 25, GOLD),
      cheeks(17, -28, 6),
      smile(-28, 5),
    ],
  },
  eyes: eyes(10, -39, 5),
});

const bunny = () => ({
  ...pair(
    "ear",
    place(26, -36, [plump(petalPath(170, 70), SNOW), place(0, -18, path(petalPath(132, 38), BLUSH[1]))], { rotate: 9 }),
    [26, -40],
    { rotate: [0, 0, 16, 0, 10, 0] },
  ),
  head: {
    art: [
      oval(0, 6, 86, 72, SNOW),
      cheeks(54, 28, 15),
      slab(0, 42, 15, 15, 4, "#fff", { stroke: SNOW[1], strokeWidth: 2 }),
      muzzle(18),
      place(50, -52, [around(5, plump(petalPath(30, 28), PINK)), pearl(0, 0, 8, GOLD)]),
    ],
  },
  eyes: eyes(34, 2, 12),
  ...pair("paw", [oval(44, 76, 25, 18, SNOW), line("M38 80v10M51 80v10", VIOLET[0], 2.5)], [44, 76], {
    y: [0, -6, 0, -6, 0],
  }),
});

const kitten = () => ({
  ...pair(
    "ear",
    [plump("M20-52Q52-100 80-98Q94-66 82-20Z", ORANGE), path("M42-52Q58-78 72-80Q79-62 74-38Z", BLUSH[1])],
    [50, -40],
    { rotate: [0, 0, 12, 0, 0, 0] },
  ),
  bell: {
    art: [slab(0, 66, 96, 20, 10, MINT), pearl(0, 86, 18, GOLD), line("M0 92v10M-15 86h30", ORANGE[1], 3)],
    at: [0, 56],
    motion: { rotate: [0, 8, -8, 8, -8, 0] },
  },
  head: {
    art: [
      oval(0, -2, 92, 70, ORANGE),
      ellipse(0, 32, 44, 31, "#fff8ec"),
      line("M0-68v24M-22-65l4 18M22-65l-4 18", darken(ORANGE[1], 0.08), 8),
      cheeks(58, 24, 14),
      muzzle(16),
      mirrored(line("M72 12l36-8M74 26l36 4", "#fff", 3)),
    ],
  },
  eyes: eyes(37, -4, 13),
});

const crown = () => ({
  crown: {
    art: [
      plump("M-72 20C-84-70 84-70 72 20Z", RED),
      plump("M-78 52L-102-44Q-70-2-52-8Q-24-14 0-74Q24-14 52-8Q70-2 102-44L78 52Z", GOLD),
      slab(0, 56, 176, 30, 15, GOLD, edged(GOLD)),
      times(7, (index) => pearl((index - 3) * 23, 56, 8)),
      mirrored([gem(54, 20, 13, MINT), pearl(102, -48, 13)]),
    ],
  },
  jewel: { art: heart(0, 6, 28, PINK), at: [0, 6], motion: { scale: [1, 1.18, 1, 1.18, 1] } },
  top: { art: gem(0, -80, 18, SKY), at: [0, -80], motion: { rotate: [0, 45, 0] } },
  glint: twinkle(-70, -30, 20),
  gleam: twinkle(66, 44, 20, true),
});

const ladybird = () => {
  const shell = "M1-30C50-46 88-10 84 30C80 74 40 94 1 94Z";
  return {
    ...pair("feeler", [line("M18-74Q24-104 46-104", INK, 5), heart(50, -104, 12, PINK)], [18, -74], {
      rotate: [0, 14, 0, 14, 0],
    }),
    belly: { art: [mirrored(line("M66 0l32-12M72 34h32M58 66l28 20", INK, 9)), oval(0, 28, 68, 62, GOLD)] },
    ...pair(
      "shell",
      [
        plump(shell, RED),
        clipped(
          path(shell),
          [
            [34, 14, 14],
            [70, 38, 13],
            [30, 60, 12],
          ].map((spot) => circle(...spot, "#53307f")),
        ),
        shine(58, -6, 26, 45, 0.5),
      ],
      [0, -30],
      { rotate: [0, 0, -22, -16, -22, 0] },
    ),
    head: {
      art: [
        oval(0, -46, 52, 42, ["#8a64c0", "#53307f"]),
        ellipse(0, -38, 42, 30, "#fff1e2"),
        cheeks(28, -28, 8),
        smile(-28, 7),
      ],
    },
    eyes: eyes(17, -43, 7),
  };
};

const wingedHeart = () => ({
  ...pair(
    "wing",
    [
      [128, 58],
      [100, 74],
      [70, 88],
    ].map(([rotate, length]) => place(48, -8, plump(petalPath(length, 42), SNOW), { rotate })),
    [48, -8],
    { rotate: [0, -20, 4, -20, 4, 0] },
  ),
  heart: { art: [heart(0, 4, 80, GOLD), heart(0, 4, 70, RED), cheeks(40, 10, 10), smile(14)] },
  eyes: eyes(23, -6, 8),
  glint: twinkle(56, -52, 20),
});

const happyStar = () => ({
  ...pair("starlet", star(84, -66, 22, PINK), [84, -66], { rotate: [0, 36, 0, -36, 0], y: [0, -8, 0, -8, 0] }),
  star: { art: [star(0, -4, 100), cheeks(40, 14), path("M-13 12Q0 16 13 12Q12 32 0 32Q-12 32-13 12Z", "#c2456e")] },
  eyes: eyes(25, -6, 9),
  glint: twinkle(84, 40, 20),
  gleam: twinkle(-84, 46, 18, true),
});

const rainbow = () => {
  const cloud = place(70, 42, [
    plump(puffPath(54, 38, 8, 3), SNOW),
    cheeks(25, 8, 7),
    smile(6, 6),
    mirrored(line("M9-2q6-8 12 0", INK, 3)),
  ]);
  return {
    arch: {
      art: RAINBOW.map((color, index) =>
        line(`M${index * 12 - 98} 34a${98 - index * 12} ${108 - index * 12} 0 0 1 ${196 - index * 24} 0`, color, 13.5),
      ),
    },
    drop: { art: [line("M0-10V46", GOLD[1], 3), star(0, 62, 22)], at: [0, -10], motion: { rotate: [0, 9, -9, 0] } },
    ...pair("cloud", cloud, [70, 42], { y: [0, -8, 0, -8, 0] }),
    glint: twinkle(-70, -56, 20),
  };
};

const owlet = () => ({
  ...pair("wing", plump("M56-14C100-6 108 44 88 72C62 58 50 24 56-14Z", darken(MINT, 0.1)), [60, -8], {
    rotate: [0, -34, 0, -34, 0, 0, 0],
  }),
  owl: {
    art: [
      mirrored(times(3, (toe) => oval(18 + toe * 12, 88, 7, 11, ORANGE))),
      plump(
        "M0-74Q30-74 44-68L72-92Q80-66 70-44C92 20 76 86 0 86C-76 86-92 20-70-44Q-80-66-72-92L-44-68Q-30-74 0-74Z",
        MINT,
      ),
      ellipse(0, 46, 46, 35, "#fffbe8"),
      line("M-27 38q9 12 18 0q9 12 18 0q9 12 18 0M-18 56q9 12 18 0q9 12 18 0", GOLD[1], 3),
      mirrored(circle(31, -22, 33, "#fff")),
      cheeks(50, 4, 10),
      plump("M-11-6Q0-14 11-6L0 14Z", ORANGE),
    ],
  },
  eyes: eyes(30, -22, 15),
});

function ornament(parts, number) {
  // The third is the tall one, which the game hangs 124 higher.
  const drop = number === 3 ? 224 : USUAL_DROP;
  const entries = Object.entries(parts);
  const moving = entries.filter(([, part]) => part.motion);
  const hung = (art) => place(0, drop, art);
  const slotOf = ([name, { art, shut, motion }]) => [
    name,
    { bone: motion ? name : "body", art: shut ? { open: hung(art), shut: hung(shut) } : hung(art) },
  ];
  const boneOf = ([name, { at }]) => [name, { parent: "body", at: [at[0], at[1] + drop] }];
  const aniIdle = {
    duration: 3,
    bones: {
      body: { rotate: [0, 4, -4, 0] },
      ...Object.fromEntries(moving.map(([name, { motion }]) => [name, motion])),
    },
    slots: parts.eyes ? { eyes: { show: { 0: "open", 2.4: "shut", 2.54: "open" } } } : {},
  };
  return [
    skeleton(`game/skeleton/p002/bigdeco/bigdeco${pad(number, 2)}`, {
      bones: { body: { at: [0, drop] }, ...Object.fromEntries(moving.map(boneOf)) },
      slots: Object.fromEntries(entries.map(slotOf)),
      animations: { aniIdle },
    }),
    picture(
      `game/03_minigame/p002/bigdecoicon/${pad(number)}.png`,
      entries.map(([, part]) => part.art),
      { fit: 100 },
    ),
  ];
}

export default [ribbonBow, butterfly, bunny, kitten, crown, ladybird, wingedHeart, happyStar, rainbow, owlet].map(
  (parts, index) => ornament(parts(), index + 1),
);
