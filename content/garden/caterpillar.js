// The caterpillar. It crawls to the right; the game turns each piece, and rolls it over on the way left.
import { picture, skeleton } from "#pack";
import { around, ball, circle, clipped, ellipse, INK, line, ORANGE, path, pearl, PINK, place, shine, slab } from "#kit";
import { soft, times } from "#kit";
import { FOLDER, SKELETONS } from "./kinds.js";

export const SKIN = ["#effc9a", "#84d147"];
export const RIM = { stroke: "#58ad48", strokeWidth: 2.5 };
export const SEGMENT_TONES = [["#c8f58a", "#58c25c"], SKIN];
export const DOT_TONES = [PINK, ["#ffe97d", "#ff9f2b"], ["#9be6ff", "#3f9cf0"], ["#d5b3ff", "#8f62e0"], PINK];

/** An open eye, whose pupil has moved by `look`. */
export const eye = (x, y, radius, [lookX, lookY] = [0, 0]) => [
  circle(x, y, radius, "#fff", { stroke: "#4b7f45", strokeOpacity: 0.35, strokeWidth: 2 }),
  circle(x + lookX, y + lookY, radius * 0.68, ball(["#7a56b8", "#2f1c58"])),
  circle(x + lookX - radius * 0.22, y + lookY - radius * 0.26, radius * 0.25, "#fff"),
  circle(x + lookX + radius * 0.26, y + lookY + radius * 0.24, radius * 0.11, "#fff"),
];
export const cheek = (x, y, radius) => circle(x, y, radius, soft("#ff6fa8", 0.95));

const foot = (x, y) => [line(`M${x} ${y - 14}V${y}`, RIM.stroke, 7), ellipse(x + 3, y + 3, 11, 7.5, ball(ORANGE))];

function segment(index) {
  const radius = 46 - index * 3;
  const ring = circle(0, 0, radius, ball(SEGMENT_TONES[index % 2]), RIM);
  return picture(
    `${FOLDER}/bug00${index + 1}.png`,
    [
      foot(-12, radius + 7),
      ring,
      clipped(ring, ellipse(0, radius, radius, radius * 0.42, "#fff8c4", { opacity: 0.85 })),
      pearl(-radius * 0.45, -radius * 0.25, radius * 0.28, DOT_TONES[index]),
      circle(-radius * 0.52, radius * 0.3, radius * 0.11, "#fffbe0"),
    ],
    { size: [2 * radius + 14, 2 * radius + 40] },
  );
}

// The head's skeleton has its origin at the bottom left corner of the head's square.
const HEAD_SIDE = 144;
const MIDDLE = [HEAD_SIDE / 2, -HEAD_SIDE / 2];
const onHead = (x, y) => [MIDDLE[0] + x, MIDDLE[1] + y];
const head = (drawing) => place(...MIDDLE, drawing);

const skull = [circle(0, 0, 63, ball(SKIN), RIM), shine(-32, -36, 26, -42), cheek(-18, 20, 19)];
const feelers = [
  [line("M-14-56Q-20-86-42-96", "#a97cf0", 6), pearl(-45, -98, 12, PINK)],
  [line("M16-56Q20-88 40-100", "#a97cf0", 6), pearl(43, -102, 12, PINK)],
];
const mouthOf = (outline, tongueY) => [
  path(outline, "#a32a5c"),
  clipped(path(outline), [ellipse(28, tongueY, 17, 12, "#ff8fb0"), slab(34, 15, 16, 16, 4, "#fff")]),
];
const mouths = {
  smile: head(mouthOf("M6 15Q32 22 54 11C52 50 12 52 6 15Z", 44)),
  wide: head(mouthOf("M4 16Q30 4 60 6C68 62 4 72 4 16Z", 52)),
  shut: head([line("M10 22Q32 40 52 18", "#a32a5c", 5), cheek(-14, 22, 25)]),
};
const eyes = {
  open: head([eye(40, -20, 16, [3, 1]), eye(4, -17, 20, [4, 1]), line("M-12-28l-8-5M-7-34l-6-8", INK, 3)]),
  happy: head(line("M-10-12q14-22 28 0M30-15q11-18 21 0", INK, 5)),
};

const headSkeleton = skeleton(`${SKELETONS}/mushi002/mushi002`, {
  bones: {
    head: { at: MIDDLE },
    feelers: { parent: "head", at: onHead(0, -54) },
    // As far ahead as the head stops short of the finger: the bite is taken just where the child points.
    zui: { at: onHead(62, 0) },
  },
  slots: {
    feelers: head(feelers),
    head: head(skull),
    eyes: { bone: "head", art: eyes },
    mouth: { bone: "head", art: mouths },
  },
  animations: {
    aniEat: {
      duration: 0.7,
      bones: { head: { scale: [1, [1.12, 0.96], [0.94, 1.08], 1.02, 1] }, feelers: { rotate: [0, 9, -9, 4, 0] } },
      slots: {
        mouth: { show: { 0: "wide", 0.2: "shut", 0.6: "smile" } },
        eyes: { show: { 0: "open", 0.36: "happy", 0.6: "open" } },
      },
    },
  },
});

/** A bite with tooth marks. It is wider than the head, and hard-edged so that it leaves no faint crumbs. */
const bite = (radius) => [circle(0, 0, radius - 12, "#fff"), around(11, circle(0, 20 - radius, 20, "#fff"))];

export default [
  headSkeleton,
  picture(`${FOLDER}/bug.png`, skull, { size: HEAD_SIDE }),
  times(5, segment),
  picture(`${FOLDER}/quekou.png`, bite(60), { size: 124 }),
  picture(`${FOLDER}/queKou2.png`, bite(78), { size: 160 }),
];
