// A dress is { bodice, skirt } and any of { sleeve, belt, collar, overskirt, train }.

import { bow, butterfly, cloud, crystal, daisy, flower, gem, heart, leaf, leafy, moon, pearl } from "../ornaments.js";
import { rose, shell, snowflake, sparkle, star, strawberry, sun, sweet } from "../ornaments.js";
import { GOLD, LEAF, PINK, RAINBOW, SILVER, SKY, VIOLET, WHITE, at, both, clip, cord, dot, each } from "../pen.js";
import { layers, line, polyline, shape, strung, times, tint } from "../pen.js";
import { bodice, cape, fittedSleeve, fluffySleeve, flutterSleeve, lacing, petalSleeve } from "../tailoring.js";
import { petticoat, puffSleeve, roundCollar, sash, shoulderWrap, skirt, swags, tiers } from "../tailoring.js";

const buttons = (draw) => times(3, (i) => at(0, -432 + 19 * i, draw));
const backBow = (colour) => at(0, -372, bow(92, colour));

/** What is worn when no dress is. */
export const slip = () => ({ bodice: bodice("#fff7fc", "scoop"), skirt: petticoat(-220, 96) });

function rosePrincess() {
  const gown = skirt(["#ffa9d2", "#ff86bd", "#f560a6"], { y: -112, half: 160, depth: 24 });
  return {
    bodice: bodice(PINK, "sweetheart", { pattern: lacing(PINK) }),
    sleeve: puffSleeve("#ffd3e8"),
    skirt: layers(
      petticoat(-92, 164),
      gown.drawing,
      gown.atSeams(0.98, () => bow(12, WHITE)),
      gown.atPanels(0.86, () => sparkle(8)),
      gown.atSeams(0.74, () => pearl(3.6)),
    ),
    overskirt: swags("#ffdcee", -250, 138),
    belt: sash(GOLD, heart(15, "#ff4f94")),
  };
}

function daisySundress() {
  const frock = skirt("#ffdd5c", { y: -212, half: 122, puff: 0.6, hem: "wave", trim: WHITE });
  return {
    bodice: bodice("#ffdd5c", "square", { pattern: buttons(pearl(4)) }),
    skirt:
      petticoat(-198, 122, { puff: 0.6 }) +
      frock.drawing +
      frock.strewn([0.55, 0.82], () => daisy(13, WHITE, "#ff9f45")),
    collar: both(at(36, -472, bow(14, LEAF), 20)),
    belt: sash(LEAF, daisy(17)),
  };
}

function frostGown() {
  const cut = { puff: 0.35, hem: "icicle", depth: 30 };
  const gown = skirt(["#d9f4ff", "#8fd6fb", "#5aaef0"], { ...cut, y: -104, half: 140, count: 9 });
  return {
    bodice: bodice("#7fcdf8", "sweetheart", { pattern: at(0, -408, snowflake(20)) }),
    sleeve: flutterSleeve("#e3f6ff", 0.8),
    train:
      cape(["#ffffff", "#d4efff", "#c3c9ff"], -50, 205, 0.8) +
      both(at(168, -76, snowflake(17)) + at(146, -160, snowflake(11))),
    skirt: gown.drawing + gown.strewn([0.7, 0.9], (i) => snowflake(i % 2 ? 10 : 16)),
    overskirt: skirt("#effaff", { ...cut, y: -296, half: 72, count: 5, depth: 44 }).drawing,
    belt: sash(SILVER, crystal(17, SKY)),
  };
}

function ballerina() {
  const top = skirt("#f6ecff", { y: -312, half: 104, puff: 1, hem: "petal", depth: 22 });
  return {
    bodice: bodice("#c3a0fb", "vee", { pattern: at(0, -412, gem(9, PINK, SILVER)) }),
    sleeve: petalSleeve("#f6ecff"),
    skirt: tiers(
      [
        ["#b48cf5", -256, 152],
        ["#cdb0fc", -274, 144],
        ["#e3d2ff", -292, 128],
      ],
      { puff: 1, count: 13, depth: 15 },
    ),
    overskirt: top.drawing + top.atPanels(1, () => pearl(4)),
    belt: sash(WHITE, rose(13, PINK)),
  };
}

function mermaid() {
  const tail = "M-31-368C-70-330-70-260-52-170H52C70-260 70-330 31-368Z";
  const scales = times(8, (row) =>
    times(7, (i) => line(`M${-77 + 22 * i + 11 * (row % 2)} ${-346 + 22 * row}a11 12 0 0 0 22 0`, WHITE, 1.8, 0.6)),
  );
  const fin = (turn, fabric) =>
    at(
      0,
      -218,
      shape("M0 0C-46 40-40 110 0 158C40 110 46 40 0 0Z", fabric) +
        line("M0 30V130M-8 40Q-20 80-14 112M8 40Q20 80 14 112", WHITE, 2, 0.55),
      turn,
    );
  return {
    bodice: bodice("#4fd6cb", "straight") + both(at(20, -436, shell(23, "#d0a8fb"), 18)),
    skirt: layers(
      both(fin(-54, ["#6fdde0", "#f9b8ec"]) + fin(-30, ["#4fc8e6", "#c3a0fb"])),
      fin(0, ["#6fdde0", "#f9b8ec"]),
      shape(tail, ["#7fead8", "#3fc4d6", "#4aa8ee"]),
      clip(tail, scales),
      strung(10, [-52, -172], [52, -172], 8, () => pearl(6.5)),
    ),
    overskirt: both(shape("M0-352Q40-384 92-330Q72-330 70-314Q52-326 42-312Q26-334 0-352Z", "#e6ccff")),
    collar: both(strung(6, [38, -448], [68, -436], 8, () => pearl(4))),
    belt: strung(8, [-32, -368], [32, -368], 10, () => pearl(5)) + at(0, -354, star(16, "#ff9f7a")),
  };
}

function strawberryPinafore() {
  const frock = skirt("#ff5f78", { y: -196, half: 136, puff: 1, hem: "wave" });
  const apron = "M-24-364C-56-330-70-280-66-250Q0-206 66-250C70-280 56-330 24-364Z";
  return {
    bodice: bodice("#ff5f78", "high", { pattern: buttons(pearl(4)) }),
    sleeve: puffSleeve(WHITE, "#ff5f78"),
    collar: roundCollar(WHITE),
    train: backBow(WHITE),
    skirt:
      petticoat(-178, 140, { puff: 1 }) +
      frock.drawing +
      frock.inside(frock.strewn([0.3, 0.5, 0.7, 0.9], () => dot(0, 0, 6))),
    overskirt:
      strung(9, [-66, -250], [66, -250], 22, () => pearl(11, WHITE)) +
      shape(apron, WHITE) +
      at(0, -282, strawberry(27)),
    belt: sash(LEAF, flower(12, WHITE)),
  };
}

function goldenBallgown() {
  const gown = skirt(["#fff0a0", "#ffd557", "#ffb83a"], {
    y: -100,
    half: 186,
    puff: 1,
    count: 5,
    depth: 20,
    hem: "wave",
  });
  const drape = (y, half) => {
    const tier = skirt(["#fff6c2", "#ffd95f"], { y, half, puff: 1, count: 5, depth: 40, trim: "#fffbe6" });
    return tier.drawing + tier.atSeams(1, () => leafy(13, rose(13, "#ff5577")));
  };
  return {
    bodice: bodice("#ffd24f", "sweetheart", { pattern: buttons(pearl(3.5)) }),
    collar: shoulderWrap("#fff0a8") + at(0, -434, rose(12, "#ff5577")),
    skirt:
      petticoat(-86, 188, { puff: 1 }) +
      gown.drawing +
      gown.atPanels(0.96, () => sparkle(9)) +
      drape(-188, 170) +
      drape(-280, 128),
    belt: sash("#ffb83a", gem(11, "#ff5577")),
  };
}

function woodlandFairy() {
  const cut = { puff: 0.55, hem: "petal", depth: 46 };
  const top = skirt("#c8f08f", { ...cut, y: -312, half: 72, count: 5, depth: 38 });
  return {
    bodice: bodice("#7fd672", "sweetheart", { trim: "#d9f7a8", pattern: at(0, -372, leaf(28, "#b4ea86")) }),
    sleeve: petalSleeve("#a6e37f"),
    skirt:
      skirt("#4cb878", { ...cut, y: -222, half: 118, count: 7 }).drawing +
      skirt("#84d873", { ...cut, y: -266, half: 100, count: 6 }).drawing,
    overskirt: top.drawing + top.atPanels(1.2, () => pearl(3.5, "#e3f8ff")),
    belt:
      cord("M-32-370Q0-356 32-370", "#b9824f", 5) +
      strung(3, [-24, -366], [24, -366], 6, (i) => flower(i === 1 ? 15 : 10, i === 1 ? PINK : WHITE)),
  };
}

function cherryBlossom() {
  const cut = { puff: 0.75, hem: "petal", depth: 40 };
  const gown = skirt(["#ffffff", "#ffd0e4", "#ff8fc0"], { ...cut, y: -122, half: 172 });
  const middle = skirt(["#ffffff", "#ffe3ef", "#ffabd0"], { ...cut, y: -206, half: 140, count: 6 });
  const garland = strung(8, [30, -352], [-128, -150], -14, (i) =>
    leafy(11 + i, flower(11 + 1.4 * i, i % 2 ? WHITE : "#ff8fc0", "#ffe27a")),
  );
  return {
    bodice: bodice("#ffe3ef", "sweetheart", { trim: PINK }),
    sleeve: petalSleeve("#ffb8d8"),
    collar: strung(3, [-40, -462], [-14, -444], 2, (i) => flower(12 - i, i % 2 ? WHITE : PINK)),
    train: backBow("#ff9cc8"),
    skirt:
      gown.drawing +
      gown.atPanels(1.02, () => flower(9, WHITE)) +
      middle.drawing +
      skirt(["#ffffff", "#ffc9e0"], { ...cut, y: -290, half: 100, count: 5 }).drawing,
    overskirt: garland,
    belt: sash("#f560a6", flower(15, WHITE)),
  };
}

function sailor() {
  const navy = "#4f6fd6";
  const frock = skirt(navy, { y: -216, half: 112, puff: 0.3, hem: "icicle", count: 11, depth: 5 });
  const stripe = (down) =>
    line(polyline(Array.from({ length: 21 }, (_, i) => frock.point(i / 10 - 1, down))), WHITE, 4.5);
  return {
    bodice: bodice(WHITE, "vee", { pattern: both(at(13, -404, pearl(4, GOLD)) + at(12, -388, pearl(4, GOLD))) }),
    sleeve: fittedSleeve(WHITE, navy),
    collar:
      both(shape("M0-430L22-477L56-468Q44-440 0-430Z", navy) + line("M12-438Q40-448 48-465", WHITE, 2.2)) +
      at(0, -430, bow(19, "#ff5f78")),
    skirt: frock.drawing + frock.inside(stripe(0.82) + stripe(0.91)),
    belt: sash("#ff5f78", star(11)),
  };
}

function starryNight() {
  const gown = skirt(["#7a5fe0", "#4a3fb0", "#3a2f8c", "#9a5fd6"], {
    y: -102,
    half: 168,
    puff: 0.65,
    hem: "wave",
    trim: GOLD,
  });
  return {
    bodice: bodice("#5c4ac9", "vee", { trim: GOLD, pattern: at(-14, -404, sparkle(7)) + at(16, -416, sparkle(5)) }),
    sleeve: flutterSleeve("#b9a3fb", 0.85),
    train:
      cape(["#c9b6ff", "#8f78ee", "#f0a8ee"], -56, 212, 0.75) +
      both(at(186, -70, star(10)) + at(160, -150, sparkle(10))),
    skirt:
      gown.drawing +
      gown.strewn([0.45, 0.62, 0.78, 0.92], (i) => [star(12), sparkle(8), moon(12, "#fff3a6"), dot(0, 0, 3)][i % 4]),
    overskirt: both(strung(9, [4, -356], [98, -280], 22, () => pearl(3, GOLD)) + at(98, -274, star(11))),
    collar: both(at(44, -470, star(12), 15)),
    belt: sash(GOLD, moon(19, "#fff3a6")),
  };
}

function cupcake() {
  const wrapper = skirt("#8fe6cf", { y: -186, half: 128, puff: 1, count: 13, depth: 10, trim: WHITE });
  const icing = skirt("#ffb3d6", { y: -246, half: 132, puff: 1, count: 7, depth: 34 });
  const sprinkles = icing.strewn([0.72, 0.86, 1], (i) =>
    at(0, 0, line("M-4 0H4", [WHITE, SKY, "#ffe470", VIOLET][i % 4], 4.5), 50 * i),
  );
  return {
    bodice: bodice("#a8664a", "scoop", {
      trim: "#ffb3d6",
      pattern: times(2, (i) => at(0, -424 + 24 * i, sweet(9, PINK))),
    }),
    sleeve: fluffySleeve("#fff6e3"),
    skirt: wrapper.drawing + icing.drawing + sprinkles,
    overskirt: skirt("#fff6e3", { y: -318, half: 92, puff: 1, count: 6, depth: 22 }).drawing,
    belt: sash("#8fe6cf", both(shape("M8 0L30-12L27 0L30 12Z", PINK)) + sweet(15, "#ff5f78")),
  };
}

function butterflyGown() {
  const gown = skirt(["#e6f8ff", "#9fdcff", "#7f9cf8"], { y: -108, half: 158, puff: 0.6, count: 9 });
  const wing = layers(
    shape("M4-356C70-330 150-220 118-160C90-120 20-200 4-356Z", ["#6fb8fb", "#b596fa"], { edge: "#4a5fc9", width: 4 }),
    shape("M4-364C70-390 170-330 160-262C150-220 50-260 4-364Z", ["#b8f0ff", "#4fa8f5"], { edge: "#4a5fc9", width: 4 }),
    line("M20-354Q90-330 136-274M18-326Q60-240 98-180", WHITE, 2.2, 0.7),
    each(
      [
        [142, -296, 6],
        [124, -322, 4.5],
        [120, -266, 4],
        [106, -196, 6],
        [80, -178, 4],
      ],
      (spot) => dot(...spot),
    ),
  );
  return {
    bodice: bodice("#6fb8fb", "straight") + at(0, -430, butterfly(34, "#b8f0ff", "#c9b0ff")),
    sleeve: flutterSleeve("#d9f3ff", 0.8),
    skirt:
      petticoat(-92, 160, { puff: 0.6 }) +
      gown.drawing +
      gown.atSeams(0.96, (i) => (i % 2 ? sparkle(7) : butterfly(12, WHITE))),
    overskirt: both(wing),
    belt: sash("#4a5fc9", gem(12, SKY, SILVER)),
  };
}

function rainbowGown() {
  const bands = RAINBOW.map((colour, i) => [
    [tint(colour, 0.5), tint(colour, 0.2), colour],
    -318 + 42 * i,
    [84, 120, 146, 164, 178, 188][i],
  ]);
  const clouds = strung(7, [-168, -96], [168, -96], 26, () => cloud(33));
  return {
    bodice: bodice([WHITE, "#ffe3f2"], "sweetheart", { trim: GOLD, pattern: at(0, -410, heart(14, RAINBOW[0])) }),
    sleeve: fluffySleeve(WHITE),
    train: backBow("#fff0a8"),
    skirt: clouds + tiers(bands.reverse(), { puff: 0.9, count: 9, depth: 15 }),
    overskirt: both(
      each(
        [
          [50, -290],
          [104, -226],
          [36, -196],
          [132, -146],
          [70, -122],
        ],
        ([x, y], i) => at(x, y, i % 2 ? star(10, WHITE) : sparkle(11)),
      ),
    ),
    collar: both(at(54, -466, star(10), 15)),
    belt: sash(GOLD, sun(20)),
  };
}

export const DRESSES = [
  rosePrincess,
  daisySundress,
  frostGown,
  ballerina,
  mermaid,
  strawberryPinafore,
  goldenBallgown,
  woodlandFairy,
  cherryBlossom,
  sailor,
  starryNight,
  cupcake,
  butterflyGown,
  rainbowGown,
];
