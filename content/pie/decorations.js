// What the pie is decorated with, and the menu's icons and tabs.
import { around, ball, blossom, circle, clipped, COCOA, ellipse, GOLD, glow, gem, heart, leaf, line, MINT } from "#kit";
import { ORANGE, pad, path, pearl, petalPath, PINK, place, polygon, prop, puffPath, RAINBOW, rose } from "#kit";
import { scallops, scatter, shine, SKY, slab, SNOW, star, starPath, times, toneOf, tube, VIOLET } from "#kit";
import { FIGURINES } from "./figurines.js";
import { JAM } from "./fruit.js";
import { byDepth, CRUST, HOLLOW, roundOval } from "./pastry.js";
import { art } from "./staging.js";

const CREAM = ["#ffffff", "#ffe3d6"];
/** A topping's picture has the middle of the pie in its own. */
const TOPPING_SIZE = [500, 320];

/** Pieces in a ring on the pie; the icon shows three of them. */
const ring = (count, piece, radii = [184, 58]) => ({
  drawing: byDepth(roundOval(radii, count).map((at, index) => [...at, index])).map(([x, y, index]) =>
    place(x, y, piece(index)),
  ),
  icon: [
    [0, -20],
    [-26, 12],
    [26, 12],
  ].map((at, index) => place(...at, piece(index))),
});

/** Something that lies flat all over the filling; the icon shows it on a little tart. */
const spread = (drawing) => ({
  drawing: clipped(ellipse(0, 0, HOLLOW[0] - 2, HOLLOW[1] - 3, "#000"), drawing),
  icon: [
    around(16, circle(0, -76, 17, ball(CRUST))),
    circle(0, 0, 72, ball(JAM)),
    clipped(circle(0, 0, 72, "#000"), drawing),
  ],
});

const centrepiece = (drawing) => ({ drawing, icon: drawing });

/** A dab of cream from a star nozzle. */
function rosette() {
  const flute = (x, foot) =>
    path(
      `M2-32Q${x * 0.2 - 4}-14 ${x - 9} ${foot - 10}A10 11 0 1 0 ${x + 9} ${foot - 10}Q${x * 0.2 + 6}-14 2-32Z`,
      ball(CREAM),
      {
        stroke: "#f0c3bc",
        strokeWidth: 1.3,
      },
    );
  return [flute(-22, 6), flute(22, 6), flute(-13, 13), flute(13, 13), flute(0, 16)];
}

function lattice() {
  const strip = (lean) => (index) => {
    const course = `M${(index - 4) * 84 - lean * 130}-90l${lean * 260} 180`;
    return [
      place(0, 4, line(course, "#c47a36", 17)),
      line(course, "#f9cd84", 17),
      place(0, -3, line(course, "#ffe9b8", 5)),
    ];
  };
  return [times(9, strip(1)), times(9, strip(-1))];
}

function drizzle() {
  const zigzag = `M-230 40${"c20-150 50-150 30-40s10 110 32 40".repeat(8)}`;
  return [line(zigzag, COCOA[1], 9), place(-1, -2, line(zigzag, COCOA[0], 3))];
}

const sprinkles = scatter("sprinkles", 130, [-230, -80, 460, 160], (random) =>
  place(0, 0, slab(0, 0, 19, 7, 3.5, random.pick([...RAINBOW.slice(1), "#ffffff"])), {
    rotate: random.between(0, 180),
  }),
);

function fruitSlice(index) {
  const kiwi = [
    circle(0, 0, 36, "#8a6a3a"),
    circle(0, 0, 33, ball(["#c9f07a", "#6cbf3f"])),
    circle(0, 0, 10, "#fbffd9"),
    around(12, ellipse(0, -17, 1.6, 3, "#3d3050")),
  ];
  const orange = [
    circle(0, 0, 36, ORANGE[1]),
    circle(0, 0, 32, "#fff3d1"),
    around(
      8,
      place(
        0,
        -3,
        path(
          polygon(
            [
              [0, 0],
              [-10, -26],
              [10, -26],
            ],
            4,
          ),
          "#ffab3d",
        ),
      ),
    ),
  ];
  return place(0, 0, index % 2 ? orange : kiwi, { scale: [1, 0.72] });
}

const candle = (index) => [
  ellipse(0, 6, 17, 8, ball(CREAM)),
  slab(0, -24, 16, 62, 5, tube(toneOf(RAINBOW[((index * 2 + 4) % 5) + 1]))),
  line("M-6-8l12-7M-6-24l12-7M-6-40l12-7", "#fff", 3),
  glow(0, -70, 24, "#fff3a6"),
  place(0, -56, [path(petalPath(30, 18, 1), ORANGE), path(petalPath(18, 10, 1), GOLD[0])]),
];

const starBiscuit = () =>
  place(
    0,
    0,
    [
      place(0, 7, path(starPath(38), CRUST[1])),
      path(starPath(38), CRUST),
      path(starPath(25), "#fff"),
      pearl(0, 0, 7, SKY),
    ],
    { scale: [1, 0.78] },
  );

const sugarRainbow = [
  RAINBOW.map((color, index) =>
    line(`M${index * 13 - 122} 10a${122 - index * 13} ${122 - index * 13} 0 0 1 ${244 - index * 26} 0`, color, 14),
  ),
  [-92, 92].map((x) => place(x, 14, path(puffPath(56, 26, 8, 3), ball(SNOW)))),
  star(0, -116, 20),
];

const wreathFlower = (index) => [
  leaf(0, 2, 40, 76),
  leaf(0, 2, 40, -104),
  index % 2 ? blossom(0, 0, 23, index % 4 === 1 ? CREAM : SKY) : rose(0, 0, 24, index % 4 ? VIOLET : GOLD),
];

const CROWN_TIPS = [
  [-96, -72],
  [-50, -88],
  [0, -108],
  [50, -88],
  [96, -72],
];
const sugarCrown = [
  path("M-76 16L-96-72L-62-34L-50-88L-24-38L0-108L24-38L50-88L62-34L96-72L76 16Q0 44-76 16Z", ball(GOLD), {
    stroke: "#f5a021",
    strokeWidth: 4,
  }),
  line("M-76 16Q0 44 76 16", "#fff", 17),
  CROWN_TIPS.map((at) => pearl(...at, 11)),
  heart(0, -12, 19),
  gem(-48, -10, 11),
  gem(48, -10, 11, MINT),
];

const scoop = (x, y, tone) =>
  place(x, y, [
    path(`M-48 8C-52-62 52-62 48 8Q58 22 48 24${scallops(-96, 5, -8)}Q-58 22-48 8Z`, ball(tone)),
    shine(-20, -22, 24),
  ]);
const iceCream = [
  place(
    58,
    -74,
    [slab(0, 0, 18, 110, 5, tube(CRUST)), times(5, (index) => line(`M-7 ${index * 20 - 38}l14-8`, COCOA[1], 4))],
    { rotate: 26 },
  ),
  scoop(0, -46, ["#fffdf0", "#ffe08f"]),
  scoop(-48, 10, MINT),
  scoop(48, 10, ["#eadcff", "#b08cf2"]),
  prop("cherries", 0, -106, 56),
];

const TOPPINGS = [
  spread(lattice()),
  { ...ring(14, rosette, [200, 64]), icon: spread(ring(3, rosette).icon).icon },
  centrepiece(sugarCrown),
  ring(10, () => [place(0, 10, rosette(), { scale: 0.9 }), prop("strawberry", 0, -14, 54)], [160, 48]),
  centrepiece(sugarRainbow),
  spread(sprinkles),
  ring(7, candle, [150, 46]),
  ring(12, fruitSlice, [166, 50]),
  centrepiece(iceCream),
  spread(drizzle()),
  ring(8, starBiscuit, [160, 48]),
  ring(16, wreathFlower, [206, 68]),
];

const macaron = [
  ellipse(0, 13, 33, 15, ball(MINT)),
  slab(0, 3, 62, 13, 6, "#fff"),
  path("M-33-4C-36-32 36-32 33-4Q0 8-33-4Z", ball(MINT)),
  shine(-14, -16, 18, -14),
];
const TITBITS = [
  ...["strawberry", "cherries", "lollipop", "blueberries", "doughnut", "candy", "watermelon", "cookie"].map((name) =>
    prop(name, 0, 0, 76),
  ),
  star(0, 0, 34),
  macaron,
  [heart(0, 0, 35, ["#ffffff", "#ffd3e8"]), heart(0, 0, 26, PINK)],
  blossom(0, 0, 36, SKY),
];

const item = (kind, options) => (thing, index) => [
  art(`${kind}/${pad(index + 1)}`, thing.drawing ?? thing, options),
  art(`${kind}icon/${pad(index + 1)}`, thing.icon ?? thing, { fit: 100, pad: 4 }),
];
const tab = (kind, drawing) => art(`firsticon/${kind}`, drawing, { fit: 72 });

export default [
  TOPPINGS.map(item("bigdeco", { size: TOPPING_SIZE })),
  FIGURINES.map(item("dolldeco", { pad: 4 })),
  TITBITS.map(item("littledeco", { size: 84 })),
  tab("bigdeco", TOPPINGS[0].icon),
  tab("dolldeco", FIGURINES[0]),
  tab("littledeco", TITBITS[0]),
];
