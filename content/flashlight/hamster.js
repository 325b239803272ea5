// Detective Hamster, standing on the origin with his torch held out to the left.
import { skeleton } from "#pack";
import { ball, circle, clipped, darken, ellipse, GOLD, line, linear, mirrored, path, pattern, PINK, place } from "#kit";
import { rect, RED, shine, slab, star, tint } from "#kit";
import { cheek, lid, pupil, smile } from "./face.js";

/** The middle of the torch's glass. */
export const TORCH_TIP = [-122, -62];
const EYES = [
  [-33, -138],
  [21, -138],
];

/** His parts, with every colour passed through `light`. */
function parts(light) {
  const [fur, cream, rose, tweed, red] = [
    ["#ffd08a", "#ec9142"],
    ["#ffffff", "#ffe9cf"],
    ["#ffc9d6", "#f590ad"],
    ["#7fdcd0", "#2c9bb0"],
    RED,
  ].map(light);
  const furEdge = { stroke: darken(fur[1], 0.15), strokeWidth: 2 };
  const check = pattern(18, 18, [
    rect(0, 6, 18, 5, "#fff", { opacity: 0.28 }),
    rect(6, 0, 5, 18, "#fff", { opacity: 0.28 }),
  ]);
  const cloth = (shape) => [
    path(shape, ball(tweed), { stroke: darken(tweed[1], 0.2), strokeWidth: 2 }),
    path(shape, check),
  ];
  const head = "M-4-190C34-190 56-166 58-140C82-122 72-80-4-80C-80-80-90-122-66-140C-64-166-42-190-4-190Z";
  const muzzle =
    "M-6-168C0-140 6-122 30-122C50-122 60-130 80-126V-70H-90V-126C-70-130-62-122-42-122C-18-122-12-140-6-168Z";
  const ear = [circle(52, -180, 21, ball(fur), furEdge), circle(52, -179, 12.5, rose)];
  const torch = [
    slab(52, 0, 74, 24, 8, linear(red)),
    slab(46, -12, 14, 7, 3, GOLD),
    path("M28-12L4-22V22L28 12Z", linear(red), { stroke: red[1], strokeWidth: 3 }),
    ellipse(2, 0, 8, 22, "#fffef0", { stroke: GOLD[1], strokeWidth: 5 }),
    line("M32-5H70", "#fff", 3, { opacity: 0.5 }),
  ];
  return {
    feet: [
      circle(60, -24, 11, ball(cream)),
      mirrored([ellipse(27, -5, 20, 9, rose), line("M32-4v6M39-5v5", rose[1], 1.6)]),
    ],
    body: [
      ellipse(0, -56, 59, 53, ball(fur), furEdge),
      ellipse(-7, -46, 39, 39, ball(cream)),
      cloth("M-52-96H50Q70-70 70-46Q40-40 20-56L-4-84Q-30-62-62-60Q-62-80-52-96Z"),
      place(42, -44, [ellipse(0, 0, 13, 19, ball(fur), furEdge), circle(0, 15, 8.5, rose)], { rotate: 48 }),
    ],
    arm: [
      line("M-44-70L-66-72", fur[1], 24),
      line("M-44-71L-66-73", fur[0], 17),
      place(...TORCH_TIP, torch, { rotate: -14 }),
      ellipse(-72, -72, 11, 14, ball(rose)),
      line("M-77-80v8M-70-82v8", rose[1], 1.6),
    ],
    head: [
      mirrored(ear, -4),
      path(head, ball(fur), furEdge),
      clipped(path(head), path(muzzle, ball(cream))),
      EYES.map(([x, y]) => ellipse(x, y, 17, 18, "#fff", { stroke: fur[1], strokeWidth: 1.5 })),
      mirrored([cheek(44, -110, 14), line("M52-114l30-7M53-106l30 3", "#fff", 1.8)], -6),
      [smile(-6, -108, 24), slab(-6, -104, 10, 8, 2, "#fff"), line("M-20-111q8 7 14-3q6 10 14 3", "#a8325e", 2.2)],
      [path("M-14-122Q-6-127 2-122Q0-114-6-113Q-12-114-14-122Z", PINK), shine(-8, -122, 6, 0)],
      place(-4, -80, [
        mirrored(path("M0 0L20-10Q25 0 20 10Z", red, { stroke: red[1], strokeWidth: 2 })),
        circle(0, 0, 6, ball(red)),
      ]),
      cloth("M-72-166Q-56-184-4-184Q48-184 62-168Q40-164-4-170Q-46-160-72-166Z"),
      cloth("M-48-176C-48-228 40-228 40-176Q-4-186-48-176Z"),
      [circle(-4, -217, 6, ball(red)), star(-8, -196, 11)],
    ],
    lids: EYES.map(([x, y]) => place(x, y, [ellipse(0, 0, 20, 20.5, fur), lid(13, -0.7)])),
  };
}

const byDay = parts((tone) => tone);
const byNight = parts(([lit, shaded]) => [tint(lit, "#ffe9b0", 0.12), tint(shaded, "#c0609a", 0.2)]);

// The game moves the pupils "01" and "02" along bones that point upwards, so no animation may key them.
const eyeBones = EYES.flatMap((at, eye) => [
  [`socket${eye}`, { parent: "head", at, rotate: -90 }],
  [`0${eye + 1}`, { parent: `socket${eye}`, at, rotate: 90 }],
]);

export const hamster = skeleton("game/skeleton/p009/mouse/mouse", {
  resolution: 1.5,
  bones: {
    body: { at: [0, -6] },
    head: { parent: "body", at: [-4, -88] },
    arm: { parent: "body", at: [-42, -70] },
    light: { parent: "arm", at: TORCH_TIP },
    ...Object.fromEntries(eyeBones),
  },
  slots: {
    feet: { bone: "root", art: byDay.feet },
    arm: byDay.arm,
    body: byDay.body,
    head: byDay.head,
    "left pupil": { bone: "01", art: place(...EYES[0], pupil(12)) },
    "right pupil": { bone: "02", art: place(...EYES[1], pupil(12)) },
    lids: { bone: "head", art: byDay.lids, show: null },
  },
  skins: { dark: byNight },
  animations: {
    aniIdle: {
      duration: 4,
      bones: {
        body: { scale: [1, [1.015, 0.98], 1, [1.015, 0.98], 1] },
        head: { rotate: [0, -4, 3, 0] },
        arm: { rotate: [0, 6, 0] },
      },
      slots: { lids: { show: { 0: null, 2.6: "lids", 2.74: null } } },
    },
  },
});
