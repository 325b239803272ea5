// Who is who. A look is { face, hair, dress, shoes } and any of { crown, necklace, wing }.

import { onForearm, onUpperArm } from "./body.js";
import { salon } from "./hair.js";
import { bow, daisy, drop, flower, gem, heart, leaf, leafy, moon, pearl, rose, sparkle, star } from "./ornaments.js";
import { sun } from "./ornaments.js";
import { GOLD, LEAF, PINK, SILVER, SKY, VIOLET, WHITE, at, both, cord, dot, each, glow, layers, line } from "./pen.js";
import { mirror, oval, shade, shape, strung, times } from "./pen.js";
import { bodice, cape, flutterSleeve, lacing, petalSleeve, petticoat, puffSleeve, sash } from "./tailoring.js";
import { shoulderWrap, skirt, swags, tiers } from "./tailoring.js";
import { alongCirclet, circlet, pointedCrown } from "./wardrobe/crowns.js";
import { DRESSES } from "./wardrobe/dresses.js";
import { HAIRSTYLES, waves } from "./wardrobe/hairstyles.js";
import { beads, choker, pendant } from "./wardrobe/necklaces.js";
import { SHOES, boot, pump } from "./wardrobe/shoes.js";
import { blade, fan, gauze, spear } from "./wardrobe/wings.js";

export const yonna = () => ({
  face: { skin: "#ffe0cb", iris: "#4aa8f0", lips: "#f0648c", brows: "#b9774a" },
  hair: HAIRSTYLES[0](),
  dress: DRESSES[0](),
  shoes: SHOES[0](),
});

export function mirel() {
  const hair = salon("#e0603f");
  const gown = skirt(["#8fe8c4", "#3fc49c", "#2aa58c"], { y: -98, half: 164, puff: 0.7, hem: "wave", trim: GOLD });
  const panel = "M-14-364C-30-280-56-170-62-72Q0-56 62-72C56-170 30-280 14-364Z";
  return {
    face: { skin: "#ffe6d6", iris: "#4fc48a", lips: "#ee5f78", brows: "#b9553a", eyeShadow: "#ffc9a0" },
    hair: {
      back: waves(hair),
      front: hair.sideLocks(-470, 13) + hair.fringe("parted") + at(-92, -622, leafy(18, rose(20, "#fff6e3")), -60),
    },
    crown: {
      front:
        alongCirclet(7, 0, (i, t) => at(0, 0, leaf(i === 3 ? 27 : 17, GOLD), 100 * t - 50)) +
        circlet(GOLD) +
        at(0, -696, gem(13, "#3fd69c")),
    },
    necklace: pendant(GOLD, drop(11, "#3fd69c")),
    dress: {
      bodice: bodice("#3fc49c", "sweetheart", { trim: GOLD, pattern: lacing(GOLD) }),
      sleeve: flutterSleeve("#fff6e3"),
      skirt:
        gown.drawing +
        shape(panel, "#fff6e3", { edge: GOLD, width: 4 }) +
        times(4, (i) => at(0, -290 + 60 * i, leafy(9 + 2 * i, rose(9 + 2 * i, "#ff8f8f")))),
      belt: sash(GOLD, gem(11, "#3fd69c")),
    },
    shoes: { shoe: pump(GOLD) + at(1, -22, gem(7, "#3fd69c")) },
  };
}

export function amara() {
  const hair = salon("#553430", -500);
  const hoops = both(line("M97-546a10 12 0 1 0 1 0", GOLD, 3.5));
  return {
    face: { skin: "#c58660", iris: "#b9702f", lips: "#c9405f", brows: "#472a28", eyeShadow: "#ffc93f" },
    hair: { back: hair.curls(0, -616, 136, 112, 15), front: hair.fringe("curly") + hoops },
    crown: {
      front:
        cord("M-98-632C-80-706 80-706 98-632", "#ff8a4f", 11) +
        at(-66, -684, leafy(26, daisy(32, "#ffdf52", "#a8603a")), -30),
    },
    necklace: beads(7, 20, (i) => pearl(5.5, i % 2 ? "#4fd6cb" : GOLD)),
    dress: {
      bodice: bodice("#ff9a4a", "straight", { trim: "#ffe470", pattern: at(0, -412, sun(15)) }),
      sleeve: petalSleeve("#ffdf52"),
      skirt: tiers(
        [
          ["#ff6b5f", -140, 156],
          ["#ff9a4a", -204, 132],
          ["#ffd24f", -274, 100],
        ],
        { puff: 0.55, count: 9, trim: "#fff6c9" },
      ),
      belt: sash("#4fd6cb", flower(14, WHITE)),
    },
    shoes: { shoe: pump("#ff8a4f") + at(1, -22, daisy(11, "#ffdf52")) },
    wing: fan(
      [
        [38, 190],
        [12, 230],
        [-14, 262],
        [-40, 290],
      ],
      (length) =>
        gauze(spear(length, 36), ["#fffbe0", "#ffe684", "#ffab6b"]) +
        line(`M0 0H${0.7 * length}`, WHITE, 2.5) +
        at(0.72 * length, 0, sparkle(12)),
    ),
  };
}

export function odessa() {
  const hair = salon(["#e9dcff", "#c9b0fb", "#a88cf0"], -400);
  const gown = skirt(["#b596fa", "#8565e0"], { y: -150, half: 150, puff: 1, trim: WHITE });
  const coils = hair.ringlet(
    [
      [122, -650, 24],
      [146, -560, 29],
      [146, -440, 14],
    ],
    9,
  );
  return {
    face: { skin: "#ffeadf", iris: "#a06bf0", lips: "#f070a8", brows: "#9a7ac9", eyeShadow: "#d9b8ff" },
    hair: {
      back: both(coils),
      front: hair.sideLocks(-512, 9) + hair.fringe("blunt") + both(at(96, -666, rose(20, "#6f52c9"))),
    },
    crown: { front: at(0, -236, pointedCrown(SILVER, gem(13, VIOLET, WHITE)), 0, 0.67) },
    necklace: choker("#6f52c9") + at(0, -468, heart(9, PINK)),
    dress: {
      bodice: bodice("#8565e0", "square", { pattern: times(2, (i) => at(0, -428 + 24 * i, bow(12, WHITE))) }),
      sleeve: puffSleeve("#e9dcff"),
      skirt: petticoat(-130, 152, { puff: 1 }) + gown.drawing + gown.atPanels(0.9, () => heart(9, "#ffd3e8")),
      overskirt: swags("#e9dcff", -270, 132) + both(at(118, -276, bow(17, PINK))),
      belt: sash(WHITE, bow(19, PINK)),
    },
    shoes: {
      shoe: boot("#8565e0", -96) + cord("M-18-96H18", WHITE, 6) + times(3, (i) => at(0, -76 + 17 * i, pearl(3))),
    },
    wing: layers(
      gauze("M0 0C100-10 200 20 186 96Q190 140 216 150C130 180 40 100 0 0Z", [WHITE, "#ffd9f4", "#e6a8f8"]),
      gauze("M0 0C40-140 180-170 262-236C290-110 210 10 0 0Z", [WHITE, "#e6d4ff", "#ffa8e0"]),
      line("M20-8Q170-50 232-140M20 10Q110 50 150 110", WHITE, 3),
      at(234, -146, heart(15, WHITE), 25),
    ),
  };
}

export function lin() {
  const hair = salon("#38406e");
  const plait =
    hair.locks([
      [96, -380, 6],
      [102, -350, 16],
      [92, -314, 0],
    ]) +
    hair.braid(
      [
        [88, -556, 27],
        [104, -470, 25],
        [98, -392, 18],
      ],
      7,
    ) +
    at(98, -374, bow(18, PINK));
  const lotus = (size) => each([-70, 70, -36, 36, 0], (turn) => at(0, 0, leaf(size, "#ffb3d6"), turn));
  const gown = skirt(["#e3fbff", "#8fdcf5", "#58b6f2"], {
    y: -110,
    half: 132,
    puff: 0.3,
    hem: "wave",
    count: 5,
    trim: WHITE,
  });
  return {
    face: { skin: "#f9d5b0", iris: "#8a5a45", lips: "#ee6078", brows: "#38406e" },
    hair: {
      back: hair.nape("M-96-600H96L84-510Q0-480-84-510Z") + plait,
      front: hair.sideLocks(-510, 8) + mirror(hair.fringe("swept")),
    },
    crown: { front: at(0, -688, lotus(26)) + alongCirclet(9, -2, () => pearl(6)) },
    dress: {
      bodice: bodice("#e3fbff", "high", { trim: PINK, pattern: line("M14-480Q0-430-32-412", PINK, 6) }),
      sleeve: flutterSleeve("#8fdcf5"),
      skirt: gown.drawing + gown.atPanels(0.94, () => lotus(11)) + gown.atSeams(0.66, () => drop(6, WHITE)),
      belt: both(shape("M2-364Q22-300 30-230L14-240L6-226Q6-300 2-364Z", PINK)) + sash(PINK, flower(13, WHITE)),
    },
    shoes: { shoe: pump(SKY) + at(1, -22, flower(10, "#ffb3d6")) },
    wing: fan(
      [
        [28, 200],
        [-30, 280],
      ],
      (length) =>
        gauze(blade(length, 84), [WHITE, "#c4f8e6", "#8fdcf5"]) +
        each(
          [
            [0.82, 0, 17],
            [0.64, -18, 9],
            [0.62, 16, 7],
          ],
          ([along, y, r]) => dot(along * length, y, r, WHITE, 0.8),
        ),
    ),
  };
}

/** Long sleeves and trousers cover the limbs' skin. */
function suit({ coat, trousers, trim, cloak, front, shoulder }) {
  const jacket = "M-47-468Q-18-474-15-488Q0-480 15-488Q18-474 47-468C46-420 38-396 38-362H-38C-38-396-46-420-47-468Z";
  const edge = shade(coat, 0.6);
  const even = [coat, coat];
  return {
    train: cape(cloak, -170, 128),
    bodice: shape(jacket, coat) + cord("M-15-486Q0-477 15-486M0-480V-366", trim, 3.5) + front,
    skirt: both(shape("M0-368H38Q54-320 62-268Q34-254 12-264Z", coat) + cord("M2-360L12-264Q34-254 62-268", trim, 3.5)),
    belt: shape("M-40-378H40V-358H-40Z", "#8a5a3f") + at(0, -368, gem(11, cloak)),
    trousers:
      shape("M-2-350H46C58-280 50-200 44-100H9C4-180-2-240-2-350Z", trousers) + line("M44-300Q47-220 40-130", trim, 3),
    sleeve: onUpperArm(shape("M-16 0A16 16 0 0 1 17 0L15 76A14.5 14.5 0 0 1-14 76Z", even, { edge }) + shoulder),
    cuff: onForearm(
      dot(0, 0, 13.4, coat) + shape("M-14 0L-12 54H12L14 0", even, { edge }) + shape("M-15 46H15L14 62H-14Z", trim),
    ),
  };
}

const ridingBoot = (leather) => ({
  shoe:
    boot(leather, -120) + shape("M-22-132H22L19-106Q0-100-19-106Z", shade(leather, 0.2)) + cord("M-13-44H14", GOLD, 3),
});

export function leo() {
  const hair = salon("#e8b04f", -540);
  const quiff = hair.locks(
    [
      [46, -668, 6],
      [10, -694, 22],
      [-56, -682, 22],
      [-116, -636, 0],
    ],
    [
      [44, -660, 6],
      [4, -664, 20],
      [-44, -638, 17],
      [-74, -598, 0],
    ],
    [
      [44, -664, 5],
      [80, -660, 18],
      [112, -610, 0],
    ],
  );
  return {
    face: { skin: "#ffdcc2", iris: "#3f94e8", lips: "#d9786b", brows: "#b9803a", boyish: true },
    hair: { back: hair.mass("M-98-620H98L100-540L84-524H-84L-100-540Z"), front: hair.fringe("drawnBack") + quiff },
    crown: { front: at(0, -140, pointedCrown(GOLD, gem(12, SKY)), 0, 0.82) },
    dress: suit({
      coat: "#4f86e8",
      trousers: "#f8f4ff",
      trim: GOLD,
      cloak: "#ee4f6b",
      front: both(times(3, (i) => line(`M0 ${-450 + 24 * i}h19`, GOLD, 3) + at(20, -450 + 24 * i, pearl(4.2, GOLD)))),
      shoulder: times(5, (i) => cord(`M${-10 + 7 * i}-6l1 20`, GOLD, 3)) + shape("M-17-4Q0-28 23-6Q4 4-17-4Z", GOLD),
    }),
    shoes: ridingBoot("#7a4f3f"),
  };
}

export function kai() {
  const hair = salon("#4a3a4f", -540);
  const tufts = both(
    hair.locks(
      [
        [70, -660, 18],
        [104, -640, 14],
        [124, -612, 0],
      ],
      [
        [84, -610, 14],
        [104, -584, 10],
        [112, -560, 0],
      ],
    ),
  );
  const cap = shape("M-92-658C-96-730 40-752 96-668Q0-694-92-658Z", "#3fae7a") + cord("M-94-656Q0-694 98-666", GOLD, 8);
  return {
    face: { skin: "#dfa578", iris: "#6fae4f", lips: "#b9584f", brows: "#3f3045", boyish: true },
    hair: { back: tufts, front: hair.fringe("wispy") },
    crown: { front: cap + at(56, -682, leaf(44, WHITE), 32) + at(56, -682, gem(12, "#ff8a4f")) },
    dress: suit({
      coat: "#fff4dc",
      trousers: "#3f8f78",
      trim: "#f5a83a",
      cloak: "#3fae7a",
      front:
        both(shape("M20-477L46-469C46-420 38-396 38-364H6V-424Z", "#3fae7a")) +
        cord("M-38-466L34-378", "#b9784a", 9) +
        at(-14, -436, sun(13)),
      shoulder: oval(2, 6, 22, 25, "#3fae7a") + line("M-8-12Q-14 6-8 24M3-16V28M13-12Q19 6 13 24", "#fff4dc", 3.5),
    }),
    shoes: ridingBoot("#b9784a"),
  };
}

/** More naughty than frightening. */
export function witch() {
  const hair = salon("#ff8a45");
  const mane = hair.locks(
    [
      [70, -650, 14],
      [122, -596, 22],
      [160, -574, 16],
      [182, -600, 0],
    ],
    [
      [70, -620, 14],
      [112, -540, 25],
      [156, -500, 19],
      [186, -520, 0],
    ],
    [
      [66, -580, 14],
      [92, -490, 25],
      [128, -432, 19],
      [164, -440, 0],
    ],
    [
      [60, -540, 10],
      [70, -460, 18],
      [96, -392, 0],
    ],
  );
  const hat = layers(
    shape("M-176-632C-140-706 140-716 180-650C110-668-100-664-176-632Z", "#6a48b8"),
    shape(
      "M-84-674C-60-730-40-800 24-822C70-834 110-806 122-766Q92-790 62-780C62-740 78-710 86-680Q0-696-84-674Z",
      "#7a55cc",
    ),
    shape("M-84-672L-72-702Q0-722 77-706L86-678Q0-694-84-672Z", LEAF),
    line("M-16-712h32v28h-32Z", GOLD, 6) + at(124, -752, star(16)) + at(-12, -756, moon(14)) + at(34, -790, sparkle(8)),
  );
  const cut = { puff: 0.55, hem: "icicle", depth: 34 };
  const robe = skirt(["#7a55cc", "#4f3596"], { ...cut, y: -150, half: 138 });
  const stockings = times(6, (i) => line(`M-11 ${-62 - 17 * i}h23`, "#5b3a8c", 8));
  return {
    face: { skin: "#d4efbf", iris: "#f0a82f", lips: "#a8459c", brows: "#c9582a", eyeShadow: "#a86bf0", browTilt: -16 },
    nose:
      shape("M-5-556Q-4-546-9-540Q-4-530 16-538Q6-544 4-556", ["#d4efbf", "#bfe0a3"]) + dot(-52, -524, 2.6, "#7a5a8c"),
    hair: { back: hair.nape("M-92-600H92L80-430H-80Z") + both(mane), front: hair.fringe("wispy") },
    crown: { back: shape("M-176-632C-120-690 120-700 180-650C130-590-120-580-176-632Z", "#452f85"), front: hat },
    wand: onForearm(
      cord("M0 72V120L-6 140L4 160L0 190", "#8a5a3f", 6) +
        at(0, 204, glow(0, 0, 46, 46, "#b8ff8f") + star(25, LEAF), 180),
    ),
    necklace: strung(5, [-20, -476], [20, -476], 16, () => pearl(5, LEAF)),
    dress: {
      train: cape(["#b0459c", "#7a3590"], -110, 180),
      bodice: bodice("#5f42ad", "vee", { trim: LEAF, pattern: lacing("#5f42ad") }),
      sleeve: flutterSleeve("#7a55cc"),
      collar: shoulderWrap("#b0459c") + at(0, -434, gem(10, LEAF)),
      skirt:
        skirt(LEAF, { ...cut, y: -132, half: 136, count: 10 }).drawing +
        robe.drawing +
        robe.strewn([0.55, 0.85], (i) => (i % 2 ? star(10) : moon(10, "#fff3a6"))),
      belt: sash("#ff8a45", star(14)),
    },
    shoes: {
      shoe:
        stockings +
        shape("M-14-56H14Q14-30 34-26Q48-26 48-42C64-20 44 2 10 2H-16Z", "#5f42ad") +
        at(48, -44, pearl(5, GOLD)) +
        line("M-4-32h14v14h-14Z", GOLD, 3),
    },
  };
}
