// The buildings and wonders of the valley. Each stands on its origin.

import { BLUSH, CREAM, GOLD, GRASS, LEAF, PINK, RAINBOW, SKY, SNOW, VIOLET, WOOD, archPath, around, ball } from "#kit";
import { bush, circle, clipped, contactShadow, darken, ellipse, fade, glow, heart, lighten, line, linear } from "#kit";
import { mirrored, path, pearl, pine, place, polygon, puffPath, rect, scallops, slab, times, tint, tube } from "#kit";

const CLIFF = ["#e3d6fb", "#a08fe0"];
const WATER = ["#e9fbff", "#8fdcff"];

/** Two steps of cliff, with the river falling down their middle. */
export function waterfall() {
  const ledge = (half, top, foot) => {
    const outline = path(
      polygon(
        [
          [-half - 44, foot],
          [-half - 18, top + 44],
          [-half, top],
          [half, top],
          [half + 14, top + 50],
          [half + 48, foot],
        ],
        22,
      ),
    );
    const cracks = times(8, (index) =>
      slab(-half + (index * 2 * half) / 7, top + 70 + (index % 3) * 16, 20, 130, 10, index % 2 ? "#fff" : CLIFF[1], {
        opacity: 0.3,
      }),
    );
    const turf = path(
      `M${-half - 30} ${top - 4}v20${scallops(2 * half + 60, Math.round(half / 16), 11)}v-20Z`,
      linear(lighten(GRASS, 0.15)),
    );
    return clipped(outline, [rect(-half - 50, top, 2 * half + 100, foot - top, CLIFF), cracks, turf]);
  };
  const fall = (half, top, foot) => [
    path(
      `M${-half} ${top + 4}Q0 ${top - 8} ${half} ${top + 4}L${half + 7} ${foot}H${-half - 7}Z`,
      linear([WATER[1], WATER[0], "#fff"]),
    ),
    line(
      times(5, (index) => `M${(index - 2) * half * 0.38} ${top + 12 + (index % 2) * 22}v${(foot - top) * 0.55}`).join(
        "",
      ),
      "#fff",
      3.5,
      { opacity: 0.8 },
    ),
    place(0, foot, path(puffPath(half + 26, 15, 12, half), linear(["#ffffff", "#dcf3ff"]))),
  ];
  return [
    [pine(-52, -206, 62, lighten(LEAF, 0.2)), pine(58, -206, 48, lighten(LEAF, 0.2))],
    ledge(76, -210, -100),
    ledge(132, -116, 6),
    fall(24, -212, -116),
    fall(40, -114, 0),
    [bush(-104, -110, 70, lighten(GRASS, 0.1), { blossoms: PINK }), bush(108, -110, 62, BLUSH)],
  ];
}

/** A house in a toadstool; by night its windows shine. */
export function toadstoolHouse(cap, { walls = CREAM, lamp = false } = {}) {
  const roof = "M-92-78C-92-130-44-172 0-172S92-130 92-78C92-56-92-56-92-78Z";
  const spots = [
    [-52, -116, 17],
    [2, -148, 15],
    [50, -108, 20],
    [-8, -94, 11],
    [-84, -84, 11],
  ];
  const glass = lamp ? GOLD : SKY;
  return [
    contactShadow(0, 0, 150),
    lamp && glow(0, -40, 130, "#ffe9a0", 0.55),
    [slab(50, -156, 18, 44, 4, tube(walls)), slab(50, -178, 26, 9, 4, cap)],
    path("M-46-76H46Q62-30 56-6Q0 10-56-6Q-62-30-46-76Z", tube([walls[0], darken(walls[1], 0.1)])),
    place(-14, 1, [
      path(archPath(34, 50), lamp ? GOLD : WOOD, { stroke: darken(WOOD[1], 0.1), strokeWidth: 3 }),
      circle(9, -22, 2.5, darken(WOOD[1], 0.3)),
    ]),
    [circle(30, -36, 12, glass, { stroke: WOOD[1], strokeWidth: 3 }), line("M30-47v22M19-36h22", WOOD[1], 2)],
    path(roof, ball(cap)),
    clipped(
      path(roof),
      spots.map(([x, y, radius]) => ellipse(x, y, radius, radius * 0.8, walls[0], { opacity: 0.92 })),
    ),
  ];
}

export const WINDMILL_HUB = [0, -132];

export const windmill = () => [
  contactShadow(0, 0, 110, 0.2),
  path("M-28-124H28L44 0Q0 8-44 0Z", tube(["#fffafd", "#ecd2e6"])),
  path(`M0-176Q-14-142-38-124${scallops(76, 5, 7)}Q14-142 0-176Z`, tube(lighten(VIOLET, 0.1))),
  place(0, 3, path(archPath(24, 38), WOOD)),
  heart(0, -66, 10),
];

export const windmillSails = () =>
  place(...WINDMILL_HUB, [
    around(
      4,
      (index) => [
        slab(13, -56, 26, 66, 5, index % 2 ? BLUSH : CREAM, { stroke: PINK[0], strokeWidth: 2 }),
        line("M0-72H25M0-56H25M0-40H25", PINK[0], 1.5),
        line("M0 0V-92", WOOD[1], 4),
      ],
      45,
    ),
    pearl(0, 0, 8, GOLD),
  ]);

export function bridge() {
  const arch = (lift) => `M-112 ${-lift}Q0 ${-70 - lift} 112 ${-lift}`;
  const posts = (drop) =>
    times(9, (index) => {
      const x = (index - 4) * 27;
      const y = drop - 35 * (1 - (x / 112) ** 2);
      return [slab(x, y - 16, 8, 34, 4, tube(SNOW)), index % 4 === 0 && pearl(x, y - 40, 7, PINK)];
    });
  const rail = (drop) => [posts(drop), line(arch(30 - drop), "#fff", 7)];
  return [
    ellipse(0, 40, 96, 16, "#2f7fd0", { opacity: 0.25 }),
    rail(-20),
    path("M-118-20Q0-92 118-20V14H-118Z", linear(["#fff6e0", "#f7d9a8"])),
    path("M-120 14Q0-58 120 14V38H76Q0-34-76 38H-120Z", linear(["#ffe3f1", "#e6a8d6"]), {
      stroke: "#fff",
      strokeWidth: 3,
    }),
    rail(14),
  ];
}

export const swan = () => [
  ellipse(0, 2, 44, 7, "none", { stroke: "#fff", strokeWidth: 2, opacity: 0.7 }),
  path(
    "M-26-8C-34-24-14-36-20-48C-24-53-29-50-30-46L-38-47C-38-64-14-66-10-50C-7-38-18-28-14-20C2-26 20-18 36-30C38-6 22 4 0 4C-14 4-22 0-26-8Z",
    SNOW,
  ),
  path("M-6-12C2-32 18-28 28-38C30-14 12-2-6-12Z", "#fff", { stroke: "#d9d0f5", strokeWidth: 1.5 }),
  [path("M-37-51L-47-43L-31-45Z", "#ff9a4d"), circle(-29, -53, 1.8, "#452a6b")],
];

export function fountain() {
  const marble = ["#ffffff", "#d9c6f5"];
  return [
    contactShadow(0, 14, 170),
    path("M-74-14V4Q0 34 74 4V-14Z", tube(marble)),
    ellipse(0, -14, 74, 20, "#fff"),
    ellipse(0, -14, 64, 15, linear([SKY[1], SKY[0]])),
    slab(0, -38, 14, 50, 6, tube(marble)),
    path("M-36-64H36Q30-44 0-44T-36-64Z", tube(marble)),
    ellipse(0, -64, 36, 8, SKY[0], { stroke: "#fff", strokeWidth: 3 }),
    mirrored([
      line("M0-66C0-124 30-116 32-70", WATER[0], 4.5, { opacity: 0.9 }),
      line("M35-62Q50-54 50-16", WATER[0], 3.5, { opacity: 0.9 }),
    ]),
    heart(0, -112, 11),
  ];
}

export function balloon() {
  const envelope = path("M0-112C58-112 62-50 16-16H-16C-62-50-58-112 0-112Z");
  const gores = [52, 32, 12].map((half, index) => ellipse(0, -62, half, 60, lighten(RAINBOW[[0, 2, 4][index]], 0.1)));
  return [
    line("M-14-16L-9 2M14-16L9 2", WOOD[1], 1.5),
    clipped(envelope, [gores, rect(-60, -114, 120, 100, fade("#fff", 0.5, 0))]),
    slab(0, 7, 24, 16, 5, WOOD),
  ];
}

export const lantern = (post) => [
  glow(16, -74, 64, "#ffe9a0", 0.85),
  line("M0 0V-86Q0-104 16-98V-88", post, 4),
  path("M16-90C30-88 28-72 32-66Q16-58 0-66C4-72 2-88 16-90Z", linear(["#fffef0", "#ffd95e"])),
];

/** A pebble adrift in the air, with a cap of grass, and something growing on it. */
export const driftingStone = (growth, haze = 0.15) => [
  path(
    polygon(
      [
        [-30, 0],
        [-18, 26],
        [-6, 28],
        [4, 44],
        [20, 22],
        [30, 0],
      ],
      7,
    ),
    tint(CLIFF, "#fff", haze),
  ),
  path(`M-33 0${scallops(66, 5, 9)}Q0-16-33 0Z`, linear(tint(GRASS, "#fff", haze))),
  growth,
];
