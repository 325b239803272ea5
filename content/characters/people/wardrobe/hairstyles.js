import { salon } from "../hair.js";
import { bow, daisy, flower, heart, pearl, rose, shell, snowflake, sparkle, star } from "../ornaments.js";
import { GOLD, PINK, SKY, WHITE, at, both, cord, each, layers, mirror, strung } from "../pen.js";

const LONG_NAPE = "M-92-600H92L104-400Q60-372 0-384Q-60-372-104-400Z";
const SHORT_NAPE = "M-96-600H96L88-500Q0-474-88-500Z";

/** Long waves on both sides of the face. */
export const waves = (hair) =>
  hair.nape(LONG_NAPE) +
  both(
    hair.locks(
      [
        [70, -670, 10],
        [104, -590, 20],
        [118, -520, 22],
        [140, -462, 21],
        [132, -410, 16],
        [152, -376, 0],
      ],
      [
        [66, -640, 14],
        [92, -560, 24],
        [98, -496, 24],
        [116, -436, 24],
        [104, -382, 19],
        [118, -338, 0],
      ],
      [
        [70, -560, 10],
        [72, -496, 17],
        [84, -440, 19],
        [76, -390, 15],
        [58, -356, 0],
      ],
    ),
  );

function goldenWaves() {
  const hair = salon("#ffc452");
  return { back: waves(hair), front: hair.sideLocks(-490) + hair.fringe("swept") };
}

function pigtails() {
  const hair = salon("#b9703f");
  const tail = hair.locks(
    [
      [92, -664, 8],
      [142, -664, 22],
      [170, -590, 26],
      [164, -510, 20],
      [188, -456, 0],
    ],
    [
      [92, -660, 8],
      [128, -646, 20],
      [140, -574, 27],
      [130, -490, 22],
      [150, -420, 0],
    ],
  );
  return {
    back: both(tail),
    front: hair.sideLocks(-520, 8) + hair.fringe("wispy") + both(at(92, -664, bow(27, PINK), 42)),
  };
}

function roseRinglets() {
  const hair = salon("#ff9cc8");
  const coils =
    hair.ringlet(
      [
        [112, -580, 24],
        [132, -500, 25],
        [138, -410, 13],
      ],
      7,
    ) +
    hair.ringlet(
      [
        [82, -540, 22],
        [90, -460, 23],
        [90, -376, 12],
      ],
      7,
    );
  const roses = both(at(98, -612, rose(17, WHITE)) + at(108, -588, pearl(6)) + at(110, -574, pearl(4.5)));
  return { back: hair.nape(LONG_NAPE) + both(coils), front: hair.fringe("parted") + roses };
}

function bob() {
  const hair = salon("#57468c", -470);
  const side = hair.locks([
    [60, -680, 8],
    [102, -616, 20],
    [114, -544, 22],
    [98, -494, 16],
    [62, -480, 0],
  ]);
  const clips = at(70, -634, heart(13, "#ff6b8f"), 20) + at(86, -612, heart(9, GOLD), 30);
  return { back: hair.nape(SHORT_NAPE) + both(side), front: hair.sideLocks(-508, 12) + hair.fringe("blunt") + clips };
}

function mermaidTresses() {
  const hair = salon(["#5fdcd2", "#56bff0", "#b08cf8"], -300);
  const fall = hair.locks(
    [
      [70, -670, 10],
      [110, -590, 18],
      [140, -530, 20],
      [136, -470, 20],
      [168, -410, 19],
      [160, -356, 12],
      [180, -330, 0],
    ],
    [
      [66, -640, 14],
      [96, -560, 24],
      [112, -500, 24],
      [104, -440, 23],
      [132, -380, 22],
      [122, -322, 14],
      [140, -286, 0],
    ],
    [
      [70, -560, 10],
      [80, -490, 18],
      [72, -430, 20],
      [94, -370, 20],
      [84, -300, 0],
    ],
  );
  const finds =
    strung(6, [-98, -596], [-56, -660], 8, () => pearl(5)) +
    at(-78, -640, shell(21, "#ffc4dd"), -35) +
    at(92, -612, star(14, "#ff9f7a"), 15);
  return { back: hair.nape(LONG_NAPE) + both(fall), front: hair.sideLocks(-470, 12) + hair.fringe("parted") + finds };
}

function gingerBraids() {
  const hair = salon("#f58a45");
  const tuft = hair.locks([
    [112, -400, 6],
    [118, -372, 16],
    [110, -338, 0],
  ]);
  const plait =
    tuft +
    hair.braid(
      [
        [92, -556, 24],
        [104, -480, 22],
        [112, -412, 17],
      ],
      7,
    ) +
    at(113, -394, bow(19, "#6fd49a"));
  return { back: both(plait), front: hair.fringe("wispy") + at(-84, -624, daisy(17)) };
}

function ballerinaBun() {
  const hair = salon("#8a5238", -520);
  const tendrils = both(
    hair.lock([
      [92, -590, 3],
      [92, -548, 5],
      [100, -520, 5],
      [92, -496, 4],
      [100, -480, 0],
    ]),
  );
  const ribbons = at(0, -684, bow(84, "#ffb3d6"));
  const pearls = strung(9, [-44, -696], [44, -696], -8, () => pearl(6));
  return { back: ribbons + hair.bun(0, -712, 46), front: hair.fringe("drawnBack") + tendrils + pearls };
}

function ponytail() {
  const hair = salon("#b48cf5");
  const tail = hair.locks(
    [
      [56, -684, 8],
      [112, -712, 20],
      [164, -660, 26],
      [172, -570, 24],
      [190, -500, 14],
      [176, -456, 0],
    ],
    [
      [56, -680, 8],
      [104, -694, 20],
      [138, -636, 28],
      [134, -540, 29],
      [154, -456, 21],
      [128, -384, 0],
    ],
  );
  const tie = at(70, -682, star(20), 20) + at(92, -664, star(11, "#fff3a6"));
  return { back: tail, front: hair.sideLocks(-516, 8) + mirror(hair.fringe("swept")) + tie };
}

function frostBraid() {
  const hair = salon(["#fffaf0", "#eee6fb", "#b9dcfb"]);
  const plait =
    hair.lock([
      [-92, -372, 6],
      [-96, -344, 16],
      [-84, -306, 0],
    ]) +
    hair.braid(
      [
        [-88, -556, 28],
        [-100, -470, 27],
        [-92, -384, 19],
      ],
      7,
    );
  const flakes = each(
    [
      [-104, -500],
      [-98, -440],
      [-92, -368],
    ],
    ([x, y]) => at(x, y, snowflake(12, SKY)),
  );
  const nape = hair.mass("M-100-600H102Q112-520 60-496H-60Q-112-520-100-600Z");
  return { back: nape + plait + flakes, front: hair.fringe("swept") + at(82, -630, snowflake(20, SKY) + pearl(5)) };
}

function puffs() {
  const hair = salon("#6e4436", -540);
  const beads = strung(5, [62, -686], [102, -634], -6, (i) => pearl(7.5, [PINK, GOLD, SKY][i % 3]));
  return { back: both(hair.curls(106, -676, 50, 48, 11)), front: hair.fringe("curly") + both(beads) };
}

function blossomBuns() {
  const hair = salon("#3f3a6b");
  const fall = hair.locks(
    [
      [80, -640, 12],
      [100, -560, 18],
      [104, -450, 19],
      [108, -350, 0],
    ],
    [
      [70, -560, 12],
      [76, -450, 19],
      [78, -336, 0],
    ],
  );
  const tassel =
    cord("M112-640V-584", "#ff6b8f", 2) + at(112, -606, pearl(5, GOLD)) + at(112, -582, pearl(7, "#ff6b8f"));
  const pins = both(tassel + at(98, -648, flower(18, "#ffc4dd")) + at(76, -672, flower(12, WHITE)));
  return {
    back: hair.nape(LONG_NAPE) + both(fall + hair.bun(90, -678, 35)),
    front: hair.sideLocks(-480, 9) + hair.fringe("blunt") + pins,
  };
}

function rainbowCurls() {
  const hair = salon(["#ff9ccb", "#ffb98f", "#ffe684", "#9fe8a8", "#86cdfb", "#bd98fb"], -290, "#b070c9");
  const fall = hair.locks(
    [
      [70, -672, 10],
      [118, -610, 22],
      [138, -540, 22],
      [170, -490, 20],
      [196, -500, 11],
      [188, -526, 0],
    ],
    [
      [70, -640, 12],
      [110, -550, 24],
      [128, -470, 25],
      [156, -404, 23],
      [190, -402, 13],
      [186, -434, 0],
    ],
    [
      [66, -600, 14],
      [88, -510, 24],
      [100, -420, 26],
      [116, -330, 24],
      [152, -304, 14],
      [162, -338, 0],
    ],
    [
      [66, -540, 10],
      [68, -450, 18],
      [72, -370, 18],
      [60, -310, 0],
    ],
  );
  const glitter = each(
    [
      [132, -540],
      [112, -456],
      [160, -408],
      [108, -352],
    ],
    ([x, y]) => at(x, y, sparkle(10)),
  );
  return {
    back: hair.nape(LONG_NAPE) + both(fall + glitter),
    front: layers(
      hair.sideLocks(-476, 12),
      hair.fringe("parted"),
      both(at(90, -630, star(15), 15) + at(102, -604, star(9, WHITE))),
    ),
  };
}

export const HAIRSTYLES = [
  goldenWaves,
  pigtails,
  roseRinglets,
  bob,
  mermaidTresses,
  gingerBraids,
  ballerinaBun,
  ponytail,
  frostBraid,
  puffs,
  blossomBuns,
  rainbowCurls,
];
