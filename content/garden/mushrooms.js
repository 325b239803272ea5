// The three mushrooms, standing on the origin, and the skeletons in which they grow from a sprout.
import { eased, skeleton } from "#pack";
import { ball, circle, clipped, darken, ellipse, leaf, LEAF, lighten, line, linear, path, place, scallops } from "#kit";
import { shine, soft, times, tube } from "#kit";
import { SKELETONS } from "./kinds.js";

const STALK = ["#fffdf6", "#f3d3b6"];

/** Each cap's outline, the half width of its gills, and its motifs as x, y, radius and tilt. */
const CAPS = [
  {
    outline: "M-122-150C-128-218-70-268 0-268S128-218 122-150C120-128 70-132 0-132S-120-128-122-150Z",
    gills: 106,
    motifs: [
      [2, -196, 29, 0],
      [-70, -180, 21, -20],
      [74, -182, 22, 20],
      [42, -242, 15, 24],
      [-34, -243, 13, -22],
      [-36, -150, 10, -8],
      [42, -151, 10, 8],
      [-113, -160, 10, -30],
      [115, -160, 10, 30],
    ],
  },
  {
    outline: `M-120-140${scallops(240, 6, 15)}C112-168 84-176 70-218C58-258 30-282 0-282S-58-258-70-218C-84-176-112-168-120-140Z`,
    gills: 98,
    motifs: [
      [0, -186, 27, 0],
      [-58, -168, 18, 18],
      [60, -168, 18, -18],
      [32, -232, 15, -12],
      [-28, -230, 12, 12],
      [3, -260, 9, 0],
      [-96, -146, 9, 26],
      [97, -146, 9, -26],
    ],
  },
  {
    outline:
      "M-128-160C-118-196-80-200-62-226C-36-268 36-268 62-226C80-200 118-196 128-160C132-136 104-128 82-138C58-122 30-126 0-134C-30-126-58-122-82-138C-104-128-132-136-128-160Z",
    gills: 100,
    motifs: [
      [0, -196, 31, 0],
      [-66, -170, 21, -18],
      [68, -171, 21, 18],
      [36, -234, 11, 20],
      [-108, -158, 10, -20],
      [109, -158, 10, 20],
      [-28, -149, 9, 10],
      [30, -149, 9, -10],
    ],
  },
];

function stalk({ tone, pale }) {
  const outline = "M-27-140C-26-96-50-66-50-28C-50 8 50 8 50-28C50-66 26-96 27-140Z";
  return [
    path(outline, tube(STALK)),
    clipped(path(outline), [ellipse(0, 6, 74, 40, soft(tone[1], 0.4)), ellipse(0, -84, 52, 20, soft("#b9794d", 0.5))]),
    line("M-30-52Q-37-36-33-22", "#fff", 7, { opacity: 0.9 }),
    path(`M-28-112Q-34-96-48-86${scallops(96, 5, 11)}Q34-96 28-112Z`, linear([lighten(tone[0], 0.2), pale]), {
      stroke: tone[0],
      strokeWidth: 2.5,
    }),
  ];
}

function gills({ number, tone, pale }) {
  const reach = CAPS[number - 1].gills;
  const underside = ellipse(0, -136, reach, 28, linear([darken(tone[1], 0.15), tone[0], pale]));
  const ribs = times(13, (index) => `M0-146L${(index - 6) * 22}-104`).join("");
  return [underside, clipped(underside, line(ribs, tone[1], 2.5, { opacity: 0.45 }))];
}

function cap({ number, motif, tone, deep, pale }) {
  const { outline, motifs } = CAPS[number - 1];
  const spot = ([x, y, radius, rotate]) => [
    place(x + 1, y + 3, path(motif(radius), deep, { opacity: 0.3 }), { rotate }),
    place(x, y, path(motif(radius), ["#ffffff", pale]), { rotate }),
  ];
  return [
    path(outline, ball(tone)),
    clipped(path(outline), [
      ellipse(60, -120, 150, 56, soft(deep, 0.45)),
      ellipse(-40, -236, 70, 44, soft("#fff", 0.5)),
      motifs.map(spot),
      line(outline, deep, 5, { opacity: 0.3 }),
    ]),
    shine([-74, -52, -56][number - 1], [-222, -208, -208][number - 1], 32, -52, 0.8),
  ];
}

/** A whole mushroom, within `MUSHROOM_BOX`. Nothing of it is translucent, so that every last crumb can be seen. */
export const mushroomOf = (kind) => [gills(kind), stalk(kind), cap(kind)];
export const MUSHROOM_BOX = [-135, -286, 270, 290];

const sproutStem = line("M0 0Q-7-30 0-62", LEAF[1], 9);
const bud = ({ motif, tone }) => [
  place(0, -82, path(motif(25), ball(tone), { stroke: "#fff", strokeWidth: 3 })),
  circle(-8, -88, 4, "#fff", { opacity: 0.85 }),
];

const GONE = { scale: 0 };

export function growingMushroom(kind) {
  const parts = { stalk: [gills(kind), stalk(kind)], cap: cap(kind) };
  return skeleton(`${SKELETONS}/mushroom00${kind.number}/mushroom00${kind.number}`, {
    bones: {
      sprout: { at: [0, 0] },
      leftLeaf: { parent: "sprout", at: [-3, -26] },
      rightLeaf: { parent: "sprout", at: [-2, -34] },
      stalk: { at: [0, 0] },
      cap: { parent: "stalk", at: [0, -134] },
    },
    slots: {
      leftLeaf: leaf(-3, -26, 58, -66, ["#c4f58f", "#4fbf63"]),
      rightLeaf: leaf(-2, -34, 58, 64, ["#c4f58f", "#4fbf63"]),
      sprout: [sproutStem, bud(kind)],
      ...parts,
    },
    skins: { mushroom: parts },
    animations: {
      aniGrow001: {
        duration: 2,
        bones: {
          sprout: { rotate: [-5, 5, -5], scale: [1, 1.06, 1] },
          leftLeaf: { rotate: [0, 12, 0] },
          rightLeaf: { rotate: [0, -12, 0] },
          stalk: GONE,
        },
      },
      aniGrow002: {
        duration: 1.4,
        bones: {
          sprout: { scale: { 0: 1, 0.2: [1.25, 0.7], 0.4: [0.8, 1.4], 0.55: 0 } },
          stalk: { scale: { 0: 0, 0.3: 0, 0.8: [0.78, 1.16], 1: [1.1, 0.9], 1.2: [0.97, 1.04], 1.4: 1 } },
          cap: { scale: { 0: [0.85, 1], 0.7: [0.85, 1], 1.1: eased(1, "back") } },
        },
      },
      aniIdle: {
        duration: 3 + kind.number * 0.3,
        bones: {
          sprout: GONE,
          stalk: { scale: [1, [0.985, 1.025], 1], rotate: [0, 1.5, 0, -1.5, 0] },
          cap: { scale: 1, rotate: [0, 2, 0, -2, 0] },
        },
      },
      aniClick: {
        duration: 0.8,
        bones: {
          sprout: GONE,
          stalk: { scale: [1, [1.14, 0.82], [0.9, 1.14], [1.05, 0.95], 1] },
          cap: { scale: 1, rotate: [0, -7, 7, -3, 0] },
        },
      },
    },
  });
}
