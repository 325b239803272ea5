// The eight animals, each drawn round its middle in about 130 x 116 points. `limbs` says by how many degrees a bone
// swings; `wings` beat without a pause, by turning or, for a `fold`, by narrowing.
import { ball, blossom, circle, clipped, CREAM, darken, ellipse, flipped, GOLD, heart, heartPath, line } from "#kit";
import { linear, mirrored, ORANGE, path, petalPath, PINK, place, polar, polygon, RED, shine, SKY } from "#kit";
import { starPath, times, VIOLET } from "#kit";
import { cheek, EYE_INK, eyes, smile } from "./face.js";

const PEACH = ["#fff4e0", "#f7c99a"];
const edge = (tone, strokeWidth = 1.4) => ({ stroke: darken(tone[1], 0.18), strokeWidth });
const on = (bone, art) => ({ bone, art });
const eyePair = (x, y, radius) =>
  eyes(
    [
      [-x, y],
      [x, y],
    ],
    radius,
  );

/** A face seen from the front, with its eyes at height `y`; the eyes themselves are a slot of their own. */
const features = (spread, y) => [mirrored(cheek(spread + 8, y + 10, 7)), smile(0, y + 7, 12)];

const feelers = (y, color, tip) =>
  mirrored([line(`M7 ${y}Q9 ${y - 13} 19 ${y - 16}`, color, 2.6), place(20, y - 16, tip)]);

function hedgehog() {
  const quill = (x, y, rotate, tone) => place(x, y, path(petalPath(25, 15, 1), linear(tone)), { rotate });
  const outer = times(13, (index) => {
    const angle = -118 + index * 14;
    const [x, y] = polar(33, angle);
    return quill(-8 + x * 1.1, 15 + y, angle - 12, ["#b9794d", "#7a4a3a"]);
  });
  const coat = [
    [-30, 24],
    [-34, 8],
    [-24, -8],
    [-8, -14],
    [8, -10],
    [-16, 26],
    [-18, 10],
    [-6, 2],
    [10, 4],
    [0, 22],
  ];
  const foot = (x, tone) => path(`M${x - 6} 28v14q0 6 6 6h7q5-3 0-8l-2-12Z`, tone, edge(PEACH));
  const snout = "M8 2C12-18 42-18 49 2Q53 10 63 11C64 26 46 39 28 38C10 37 4 18 8 2Z";
  const apple = [circle(0, 0, 11, ball(RED)), shine(-4, -4, 7), line("M0-9l1-6", "#7a4a3a", 2)];
  return {
    bones: { head: [18, 20], fore: [18, 32], hind: [-28, 32], farFore: [6, 32], farHind: [-16, 32] },
    limbs: { fore: 26, hind: -26, farFore: -26, farHind: 26 },
    slots: {
      farFore: foot(6, darken(PEACH, 0.15)),
      farHind: foot(-16, darken(PEACH, 0.15)),
      fore: foot(18, PEACH),
      hind: foot(-28, PEACH),
      body: [
        ellipse(2, 29, 34, 12, ball(PEACH)),
        outer,
        ellipse(-8, 8, 42, 28, ball(["#b47a4e", "#7a4a3a"])),
        coat.map(([x, y]) => quill(x + 4, y + 2, x * 0.6 - 48 - y * 1.3, ["#ffe0b0", "#a86c46"])),
        place(-14, -38, [apple, place(1, -12, path(petalPath(12, 8, 1), "#5cbf6b"), { rotate: 65 })]),
      ],
      head: [
        [circle(15, -9, 8.5, PEACH, edge(PEACH)), circle(15, -9, 4.5, "#ffabbf")],
        path(snout, ball(PEACH), edge(PEACH)),
        [circle(62, 11, 5.5, EYE_INK), circle(60.5, 9, 1.8, "#fff"), cheek(23, 21, 8), smile(44, 22, 11)],
      ],
      eyes: on("head", eyes([[33, 6]], 7.5)),
    },
  };
}

function tortoise() {
  const skin = ["#dcf7a0", "#84cc62"];
  const shell = ["#6fe0cf", "#2496a8"];
  const dome = "M-28 22C-30-16-8-34 16-34C42-34 60-12 58 22Z";
  const plate = (x, y, radius) =>
    place(
      x,
      y,
      path(
        polygon(
          times(6, (corner) => polar(radius, 30 + corner * 60)),
          3,
        ),
        ["#d9fff0", "#6fd9c4"],
      ),
    );
  const leg = (x, tone) => [
    path(`M${x - 9} 22v16q-4 10 5 10h8q6 0 6-8V22Z`, tone, edge(skin)),
    [-6, -1, 4].map((toe) => circle(x + toe, 45, 2, "#fffdf5")),
  ];
  const plates = [
    [15, -4, 14],
    [-10, 10, 13],
    [40, 10, 13],
    [-10, -19, 13],
    [40, -19, 13],
    [15, -32, 13],
    [15, 23, 12],
  ];
  return {
    bones: { head: [-24, 16], fore: [-12, 26], hind: [40, 26], farFore: [2, 26], farHind: [27, 26] },
    limbs: { fore: 18, hind: -18, farFore: -18, farHind: 18 },
    slots: {
      farFore: leg(2, darken(skin, 0.18)),
      farHind: leg(27, darken(skin, 0.18)),
      fore: leg(-12, skin),
      hind: leg(40, skin),
      neck: on("head", path("M-50 4Q-44 30-18 28V8Z", skin, edge(skin))),
      body: [
        path("M54 16Q62 20 67 14Q66 28 52 28Z", skin),
        path(dome, ball(shell), edge(shell)),
        clipped(
          path(dome),
          plates.map((spot) => plate(...spot)),
        ),
        shine(-2, -22, 22, -35, 0.55),
        path("M-28 16Q15 23 58 16Q65 24 57 29Q15 36-27 29Q-35 24-28 16Z", GOLD, edge(GOLD, 1)),
      ],
      head: [
        ellipse(-41, -10, 24, 22, ball(skin), edge(skin)),
        [cheek(-57, -1, 5), cheek(-27, 0, 6), smile(-44, -1, 12), blossom(-28, -30, 10, PINK)],
      ],
      eyes: on(
        "head",
        eyes(
          [
            [-53, -11],
            [-34, -11],
          ],
          6,
        ),
      ),
    },
  };
}

function ladybird() {
  const plum = ["#7a5aa8", "#432b6b"];
  const half = "M1-12C26-18 44 0 44 20C44 42 22 56 1 56Z";
  const spots = [
    [18, 6, 7.5],
    [36, 22, 7],
    [16, 34, 8.5],
  ];
  const wingCase = [
    path(half, ball(["#ff8585", "#e02548"]), edge(RED)),
    clipped(
      path(half),
      spots.map((spot) => circle(...spot, plum)),
    ),
    shine(29, 2, 14, 50, 0.6),
  ];
  return {
    bones: { head: [0, -10], left: [0, -10], right: [0, -10] },
    wings: { left: 15, right: -15 },
    slots: {
      body: [
        mirrored(line("M34 2l14-7M40 22h14M32 42l13 8", plum[1], 4.5)),
        ellipse(0, 20, 35, 33, ball(plum)),
        mirrored(place(0, -4, path(petalPath(58, 24), "#e8f7ff", { opacity: 0.85 }), { rotate: 166 })),
      ],
      left: flipped(wingCase),
      right: wingCase,
      head: [
        feelers(-40, plum[1], circle(0, 0, 4.5, ball(RED))),
        ellipse(0, -21, 30, 25, ball(plum)),
        ellipse(0, -17, 25, 19, ball(PEACH)),
        features(10, -20),
      ],
      eyes: on("head", eyePair(11, -20, 6.2)),
    },
  };
}

function frog() {
  const green = ["#b8f06e", "#43b552"];
  const toes = (x, y) =>
    [-8, 0, 8].map((toe) => ellipse(x + toe, y - Math.abs(toe) / 5, 5, 4.5, green, edge(green, 1)));
  const leg = [place(36, 28, ellipse(0, 0, 14, 21, ball(green), edge(green)), { rotate: 32 }), toes(44, 47)];
  const arm = [line("M20 16Q22 32 16 45", darken(green[1], 0.1), 10.5), line("M20 16Q22 32 16 45", "#86d863", 8)];
  const head = "M-42-22C-50-56-10-62-7-36H7C10-62 50-56 42-22C58 8 26 16 0 16C-26 16-58 8-42-22Z";
  return {
    bones: { head: [0, 8], left: [-24, 26], right: [24, 26] },
    limbs: { left: -24, right: 24 },
    slots: {
      left: flipped(leg),
      right: leg,
      body: [
        ellipse(0, 24, 31, 25, ball(green), edge(green)),
        ellipse(0, 29, 19, 18, ball(["#ffffe6", "#eaf5a8"])),
        mirrored([arm, toes(16, 48)]),
      ],
      head: [
        path(head, ball(green), edge(green)),
        mirrored([circle(25, -33, 13, "#fff"), cheek(33, -6, 9), circle(4, -18, 1.3, "#2f8a4c")]),
        place(0, -9, smile(0, 0, 22), { scale: [1.7, 1] }),
      ],
      eyes: on("head", eyePair(24, -33, 9)),
    },
  };
}

function owlet() {
  const feathers = ["#f2b880", "#b8693f"];
  const wing = path("M30-8C46-18 60-14 67-6Q66 3 59 4Q61 13 52 14Q51 23 42 21Q36 26 30 20Z", darken(feathers, 0.12));
  const down = (x, y) => line(`M${x - 4} ${y}q4 6 8 0`, feathers[0], 2);
  return {
    bones: { head: [0, 6], left: [-30, 4], right: [30, 4] },
    wings: { left: 26, right: -26 },
    slots: {
      left: flipped(wing),
      right: wing,
      body: [
        mirrored([9, 14, 19].map((x) => ellipse(x, 51, 3.2, 5.5, ORANGE))),
        ellipse(0, 14, 37, 36, ball(feathers), edge(feathers)),
        ellipse(0, 26, 24, 22, ball(CREAM)),
        [-12, 0, 12].map((x) => down(x, 25)),
        [-6, 6].map((x) => down(x, 35)),
      ],
      head: [
        path(
          "M-38-54Q-26-52-18-46Q0-51 18-46Q26-52 38-54Q39-44 36-36C50-4 28 14 0 14C-28 14-50-4-36-36Q-39-44-38-54Z",
          ball(feathers),
          edge(feathers),
        ),
        mirrored(circle(16, -16, 20, "#fff3dc")),
        mirrored([circle(16, -17, 13.5, "#fff"), cheek(27, -3, 7)]),
        path("M-6-9Q0-15 6-9Q4-1 0 3Q-4-1-6-9Z", ORANGE, edge(ORANGE, 1)),
      ],
      eyes: on("head", eyePair(16, -17, 10)),
    },
  };
}

function butterfly() {
  const wing = [
    path("M4 12C36 2 58 20 52 42C44 64 12 56 4 24Z", [SKY[0], "#8f7bf0"], { stroke: "#fff", strokeWidth: 2.5 }),
    path("M4 4C14-38 52-54 63-34C72-10 46 16 4 16Z", ["#ffc4e1", PINK[1]], { stroke: "#fff", strokeWidth: 2.5 }),
    place(44, -18, path(heartPath(11), GOLD), { rotate: 30 }),
    [circle(33, 35, 8, "#fff", { opacity: 0.9 }), circle(33, 35, 4.5, PINK[0])],
    [circle(54, -34, 3, "#fff"), circle(33, 2, 3.4, "#fff"), circle(44, 2, 2.2, "#fff")],
  ];
  return {
    bones: { head: [0, 0], left: [-2, 10], right: [2, 10] },
    wings: { left: "fold", right: "fold" },
    slots: {
      left: flipped(wing),
      right: wing,
      body: [
        ellipse(0, 22, 10, 27, ball(VIOLET), edge(VIOLET)),
        line("M-8 18q8 5 16 0M-8 30q8 5 16 0", "#f6eeff", 2.5),
      ],
      head: [
        feelers(-34, VIOLET[1], heart(0, 0, 5)),
        ellipse(0, -17, 23, 20, ball(PEACH), edge(PEACH)),
        features(8, -18),
      ],
      eyes: on("head", eyePair(9.5, -18, 5.6)),
    },
  };
}

function spider() {
  const fluff = ["#d7b8ff", "#8a58de"];
  const leg = (knee, [x, y]) => [line(`M24 6Q${knee} ${x} ${y}`, fluff[1], 6), circle(x, y, 6, ball(GOLD))];
  const upper = [leg("46-44", [58, -20]), leg("54-18", [61, 8])];
  const lower = [leg("54 2", [54, 32]), leg("42 22", [36, 48])];
  return {
    bones: { head: [0, 0], left: [-24, 6], right: [24, 6], lowLeft: [-24, 6], lowRight: [24, 6] },
    limbs: { left: 11, right: 11, lowLeft: -11, lowRight: -11 },
    slots: {
      left: flipped(upper),
      right: upper,
      lowLeft: flipped(lower),
      lowRight: lower,
      head: [
        path(starPath(37, { points: 18, inner: 0.93, rounding: 4 }), ball(fluff), edge(fluff)),
        mirrored([circle(13, -3, 11.5, "#fff"), cheek(24, 12, 7)]),
        smile(0, 12, 16),
        place(14, -35, [mirrored(path("M0 0Q16-16 17 0Q16 14 0 0Z", PINK)), circle(0, 0, 4.5, ball(PINK))], {
          rotate: 20,
        }),
      ],
      eyes: on("head", eyePair(12.5, -3, 8)),
    },
  };
}

function bee() {
  const honey = ["#fff08a", "#ffb01f"];
  const gauze = (length, rotate) =>
    place(
      12,
      4,
      [
        path(petalPath(length, length * 0.62), ["#ffffff", "#b5e4ff"], edge(SKY)),
        line(`M0-6V${-length * 0.7}`, SKY[0], 1.6),
      ],
      { rotate },
    );
  const wing = [gauze(42, 112), gauze(55, 72)];
  const belly = "M0-10C36-10 38 44 0 56C-38 44-36-10 0-10Z";
  return {
    bones: { head: [0, -4], left: [-12, 4], right: [12, 4] },
    wings: { left: 14, right: -14 },
    slots: {
      left: flipped(wing),
      right: wing,
      body: [
        path(belly, ball(honey), edge(honey)),
        clipped(path(belly), line("M-30 9Q0 21 30 9M-30 27Q0 39 30 27M-30 45Q0 57 30 45", "#6b4058", 9)),
        shine(-15, 20, 16, 80, 0.45),
      ],
      head: [
        feelers(-39, "#6b4058", circle(0, 0, 4.5, ball(ORANGE))),
        ellipse(0, -19, 28, 24, ball(honey), edge(honey)),
        features(10, -19),
      ],
      eyes: on("head", eyePair(11.5, -19, 6.5)),
    },
  };
}

export const CREATURES = { hedgehog, tortoise, ladybird, frog, owlet, butterfly, spider, bee };
