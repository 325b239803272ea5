// The three butterflies: one skeleton that faces up, round its origin, with a skin for each kind.
import { skeleton } from "#pack";
import { ball, circle, clipped, ellipse, flipped, INK, line, mirrored, path, pearl, place, radial, shine } from "#kit";
import { soft } from "#kit";
import { cheek, eye, RIM, SKIN } from "./caterpillar.js";
import { KINDS, SKELETONS } from "./kinds.js";

/** The right wings of each kind: an outline, the big motif's place and radius, and the pearls along the edge. */
const WINGS = [
  {
    upper: {
      outline: "M8-8C30-120 110-196 176-182C214-174 222-140 210-114C250-100 248-44 206-18C160 10 70 12 8 6Z",
      motif: [140, -88, 42],
      pearls: [
        [140, -168],
        [172, -166],
        [196, -146],
        [200, -102],
        [220, -76],
        [212, -44],
        [184, -22],
      ],
    },
    lower: {
      outline: "M8 4C70-6 160 6 180 56C192 90 168 112 142 112C144 150 110 172 78 158C36 140 14 70 8 4Z",
      motif: [98, 74, 28],
      pearls: [
        [158, 48],
        [164, 80],
        [130, 108],
        [120, 138],
        [90, 146],
      ],
    },
  },
  {
    upper: {
      outline:
        "M8-8C40-120 140-190 226-192C250-192 246-160 232-140C236-112 222-96 212-84C214-56 198-40 184-32C170 6 70 12 8 6Z",
      motif: [140, -88, 40],
      pearls: [
        [190, -174],
        [224, -174],
        [216, -142],
        [210, -110],
        [196, -80],
        [186, -52],
        [164, -26],
      ],
    },
    lower: {
      outline:
        "M8 4C70-6 150 6 164 56C172 90 152 112 140 124C142 150 168 170 160 192C148 212 122 196 116 176C112 160 106 152 94 148C40 136 14 70 8 4Z",
      motif: [92, 70, 27],
      pearls: [
        [142, 46],
        [148, 78],
        [132, 110],
        [124, 144],
        [140, 182],
      ],
    },
  },
  {
    upper: {
      outline:
        "M8-8C24-110 80-178 132-180Q160-204 186-176Q226-176 222-136Q252-112 226-82Q238-44 200-32C170 6 70 12 8 6Z",
      motif: [138, -90, 44],
      pearls: [
        [126, -164],
        [158, -174],
        [196, -156],
        [218, -112],
        [208, -62],
        [178, -30],
      ],
    },
    lower: {
      outline: "M8 4C70-6 140 4 164 36Q198 56 176 88Q186 126 146 132Q132 170 96 154C42 150 14 70 8 4Z",
      motif: [98, 76, 30],
      pearls: [
        [146, 38],
        [166, 66],
        [158, 110],
        [122, 140],
        [86, 138],
      ],
    },
  },
];

function wing({ outline, motif: [x, y, radius], pearls }, { motif, tone, deep, pale, accent }, reach) {
  const colours = radial([pale, accent, tone[0], tone[1]], { at: [0, 0], radius: reach, absolute: true });
  const veins = pearls.map(([endX, endY]) => `M8 0Q${endX * 0.4} ${endY * 0.6} ${endX} ${endY}`).join("");
  const rotate = y < 0 ? 28 : -20;
  return [
    line(outline, "#fff", 8),
    path(outline, colours),
    clipped(path(outline), [
      line(veins, "#fff", 2.5, { opacity: 0.5 }),
      line(outline, tone[1], 40, { opacity: 0.4 }),
      line(outline, deep, 15),
    ]),
    circle(x, y, radius * 1.6, soft("#fff", 0.6)),
    place(
      x,
      y,
      [
        path(motif(radius), "#fff", { stroke: "#fff", strokeWidth: 8 }),
        path(motif(radius * 0.92), ball([tone[1], deep])),
      ],
      { rotate },
    ),
    shine(x - radius * 0.25, y - radius * 0.25, radius * 0.42, -40),
    pearls.map(([pearlX, pearlY], index) => pearl(pearlX * 0.97, pearlY * 0.97, index % 2 ? 5 : 7.5)),
  ];
}

function partsOf(kind) {
  const { upper, lower } = WINGS[kind.number - 1];
  const [rightUpper, rightLower] = [wing(upper, kind, 250), wing(lower, kind, 190)];
  const tail = ellipse(0, 52, 23, 72, ball(kind.tone), { stroke: kind.deep, strokeWidth: 2.5 });
  return {
    leftLower: flipped(rightLower),
    rightLower,
    leftUpper: flipped(rightUpper),
    rightUpper,
    body: [
      tail,
      clipped(tail, line("M-26 42q26 14 52 0M-26 68q26 14 52 0M-26 94q26 14 52 0", kind.pale, 8)),
      circle(0, 2, 28, ball(SKIN), RIM),
      [-22, -8, 8, 22].map((x) => pearl(x, 6 - Math.abs(x) * 0.4, 8)),
    ],
    feelers: mirrored([
      line("M14-92Q18-140 44-156", "#8f62e0", 5),
      place(48, -162, path(kind.motif(14), ball(kind.tone), { stroke: "#fff", strokeWidth: 3 }), { rotate: 25 }),
    ]),
  };
}

const FACE_Y = -54;
const head = [
  circle(0, FACE_Y, 50, ball(SKIN), RIM),
  shine(-22, FACE_Y - 34, 20),
  mirrored(cheek(32, FACE_Y + 17, 13)),
  path(`M-12 ${FACE_Y + 19}q12 4 24 0c-2 20-22 20-24 0Z`, "#a32a5c"),
  ellipse(0, FACE_Y + 30, 6, 3.5, "#ff8fb0"),
];
const eyes = {
  open: [
    [-19, 19].map((x) => eye(x, FACE_Y - 5, 15)),
    mirrored(line(`M30 ${FACE_Y - 15}l8-5M26 ${FACE_Y - 19}l5-7`, INK, 2.5)),
  ],
  happy: mirrored(line(`M8 ${FACE_Y}q11-16 23 0`, INK, 4)),
};

/** Wing beats: the wings fold to `fold` of their width, `beats` times. */
function flap(fold, beats) {
  const track = (least) => ({
    scale: Array.from({ length: 2 * beats + 1 }, (_, key) => (key % 2 ? [least, 1.03] : 1)),
  });
  const [upper, lower] = [track(fold), track(fold + 0.08)];
  return { leftUpper: upper, rightUpper: upper, leftLower: lower, rightLower: lower };
}

const ON_BODY = { parent: "body", at: [0, 0] };
const { feelers, ...wingsAndBody } = partsOf(KINDS[0]);

export const butterfly = skeleton(`${SKELETONS}/butterfly/butterfly`, {
  bones: {
    body: { at: [0, 0] },
    leftLower: ON_BODY,
    rightLower: ON_BODY,
    leftUpper: ON_BODY,
    rightUpper: ON_BODY,
    head: { parent: "body", at: [0, -14] },
    feelers: { parent: "head", at: [0, -92] },
  },
  slots: { ...wingsAndBody, feelers, head, eyes: { bone: "head", art: eyes } },
  skins: Object.fromEntries(KINDS.map((kind) => [`butterfly0${kind.number}`, partsOf(kind)])),
  animations: {
    aniIdle: {
      duration: 3.2,
      bones: {
        ...flap(0.78, 2),
        body: { y: [0, -12, 0, -12, 0] },
        head: { rotate: [0, 5, 0, -5, 0] },
        feelers: { rotate: [0, 6, 0, -6, 0] },
      },
      slots: { eyes: { show: { 0: "open", 2.4: "happy", 2.55: "open" } } },
    },
    aniClick: {
      duration: 1,
      bones: {
        ...flap(0.5, 3),
        body: { y: [0, -26, 0], scale: [1, 1.08, 0.9, 0.62] },
        head: { rotate: [0, -10, 10, 0] },
      },
      slots: { eyes: { show: "happy" } },
    },
    aniFly: {
      duration: 0.45,
      bones: { ...flap(0.42, 1), body: { scale: 0.62 }, feelers: { scale: [1, [1.1, 0.92], 1] } },
      slots: { eyes: { show: "open" } },
    },
  },
});
