// The cuts that dresses are made of. A fabric is one colour, or a list of colours from top to bottom.

import { WAIST_Y, onUpperArm } from "./body.js";
import { WHITE, at, both, clip, each, flat, glow, layers, lerp, line, mainColour, oval, puffPath } from "./pen.js";
import { shade, shape, stretch, times, tint, xy } from "./pen.js";

const WAIST_HALF = 30;

/** Each hem draws one stretch from `a` to `b`, `depth` deep. */
const HEMS = {
  scallop: (a, b, depth) => `C${xy([a[0], a[1] + depth])} ${xy([b[0], b[1] + depth])} ${xy(b)}`,
  wave: (a, b, depth) => `Q${xy([(a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + depth])} ${xy(b)}`,
  petal(a, b, depth) {
    const tip = [(a[0] + b[0]) * 0.52, (a[1] + b[1]) / 2 + depth];
    return `Q${xy([a[0], a[1] + 0.7 * depth])} ${xy(tip)}Q${xy([b[0], b[1] + 0.7 * depth])} ${xy(b)}`;
  },
  icicle: (a, b, depth) => `L${xy([(a[0] + b[0]) * 0.52, (a[1] + b[1]) / 2 + depth])}L${xy(b)}`,
};

/**
 * A skirt from the waist down to `y`, `half` wide to each side. `puff` runs from 0 (a cone) to 1 (a bell).
 * Gives its `drawing`, and ways to decorate it that follow its shape.
 */
export function skirt(fabric, { y, half, puff = 0.8, hem = "scallop", count = 7, depth = 18, opacity = 1, trim }) {
  const drop = y - WAIST_Y;
  const sag = 0.17 * half;
  const side = [
    [WAIST_HALF, WAIST_Y],
    [lerp(WAIST_HALF + 12, 0.72 * half, puff), WAIST_Y + drop * lerp(0.3, 0.06, puff)],
    [half * lerp(0.62, 0.97, puff), WAIST_Y + drop * lerp(0.7, 0.55, puff)],
    [half, y],
  ];
  /** The point `across` (-1 to 1) the skirt and `down` (0 to 1) from the waist. */
  const point = (across, down) => {
    const weights = [(1 - down) ** 3, 3 * down * (1 - down) ** 2, 3 * down ** 2 * (1 - down), down ** 3];
    const [x, height] = [0, 1].map((k) => weights.reduce((sum, weight, i) => sum + weight * side[i][k], 0));
    return [across * x, height + sag * down * (1 - across ** 2)];
  };
  const seam = (i) => Math.sin(1.15 * (1 - (2 * i) / count)) / Math.sin(1.15);
  const hemline = times(count, (i) => HEMS[hem](point(seam(i), 1), point(seam(i + 1), 1), depth));
  const left = side.map(([x, height]) => xy([-x, height]));
  const outline = `M${xy(side[0])}C${side.slice(1).map(xy).join(" ")}${hemline}C${left[2]} ${left[1]} ${left[0]}Z`;

  const dark = shade(mainColour(fabric), 0.6);
  const fold = (i) => {
    const [top, bend, foot] = [0.2, 0.62, 1].map((down) => point(seam(i + 1), down));
    const bow = [2 * bend[0] - (top[0] + foot[0]) / 2, 2 * bend[1] - (top[1] + foot[1]) / 2];
    return flat(`M${xy(top)}Q${xy(bow)} ${xy([foot[0] - 5, foot[1] + 9])}h13Q${xy(bow)} ${xy(top)}Z`, dark, 0.24);
  };
  const light = glow(...point(-0.4, 0.5), 0.4 * half, 0.42 * drop, WHITE, 0.35);
  const band = trim ? line(`M${xy(side[3])}${hemline}`, trim, 13) : "";

  return {
    point,
    inside: (drawing) => clip(outline, drawing),
    drawing: layers(
      at(0, 5, stretch(0.97, 1, flat(outline, dark, 0.22 * opacity))),
      shape(outline, fabric, { opacity }),
      clip(outline, light + times(count - 1, fold) + band),
      trim && line(outline, shade(trim, 0.5), 1.4),
    ),
    /** `draw(i)` at each seam, `down` of the way to the hem. */
    atSeams: (down, draw) => times(count - 1, (i) => at(...point(seam(i + 1), down), draw(i))),
    atPanels: (down, draw) => times(count, (i) => at(...point(seam(i + 0.5), down), draw(i))),
    /** `draw(i)` strewn in staggered rows. */
    strewn: (rows, draw) =>
      each(rows, (down, row) => {
        const inRow = 3 + row;
        return times(inRow, (i) =>
          at(
            ...point(-0.95 + (1.9 * (i + 0.5)) / inRow, down + 0.03 * (i % 2)),
            draw(i + row),
            23 * (((i + row) % 3) - 1),
          ),
        );
      }),
  };
}

/** Skirts on top of each other, the longest first; each tier is [fabric, y, half]. */
export const tiers = (list, cut) => each(list, ([fabric, y, half]) => skirt(fabric, { ...cut, y, half }).drawing);

export const petticoat = (y, half, cut) => skirt("#fff7fc", { y, half, count: 15, depth: 13, ...cut }).drawing;

/** An overskirt that is open at the front and gathered at the hips. */
export function swags(fabric, y, half, trim = WHITE) {
  const lower = `M${half} ${y - 14}C${0.7 * half} ${y + 30} 16 ${y - 10} 0 ${WAIST_Y}`;
  const d = `M0 ${WAIST_Y}H30C${0.7 * half} ${WAIST_Y + 4} ${half} ${y - 70} ${lower.slice(1)}Z`;
  const creases = `M16-358Q${0.4 * half} ${y - 20} ${0.85 * half} ${y - 24}M26-360Q${0.5 * half} ${y - 62} ${0.82 * half} ${y - 56}`;
  const dark = shade(mainColour(fabric), 0.6);
  return both(at(0, 7, flat(d, dark, 0.25)) + shape(d, fabric) + line(creases, dark, 2.4, 0.35) + line(lower, trim, 5));
}

/** Each neckline runs from the left armpit to the right one. */
const NECKLINES = {
  sweetheart: "C-32-458-10-456 0-440C10-456 32-458 42-444",
  scoop: "L-40-471L-27-474C-24-440 24-440 27-474L40-471L42-444",
  square: "L-40-471L-28-474L-25-446H25L28-474L40-471L42-444",
  vee: "L-40-471L-24-475L0-434L24-475L40-471L42-444",
  straight: "Q0-456 42-444",
  high: "L-44-471Q-18-475-15-486Q0-478 15-486Q18-475 44-471L42-444",
};

export function bodice(fabric, neckline, { trim = WHITE, pattern = "" } = {}) {
  const top = `M-42-444${NECKLINES[neckline]}`;
  const d = `${top}C42-416 32-396 31-366Q0-354-31-366C-32-396-42-416-42-444Z`;
  const darts = both(line("M22-436Q20-400 14-364", shade(mainColour(fabric), 0.6), 1.6, 0.35));
  return shape(d, fabric) + clip(d, glow(-16, -424, 18, 30, WHITE, 0.35) + darts + pattern + line(top, trim, 7));
}

export const lacing = (colour) =>
  flat("M-15-446H15L8-358H-8Z", WHITE, 0.75) +
  line("M-12-432L11-416L-10-400L8-384M12-432L-11-416L10-400L-8-384", colour, 2.4);

export const sash = (colour, clasp = "") =>
  shape("M-33-378Q0-370 33-378L34-362Q0-351-34-362Z", colour) + at(0, -365, clasp);

/** A collar that lies across both shoulders. */
export const shoulderWrap = (fabric) =>
  both(
    shape("M0-442Q30-450 56-472Q70-464 68-444Q36-420 0-430Z", fabric) +
      line("M8-436Q38-440 62-458", shade(mainColour(fabric), 0.5), 1.6, 0.5),
  );

export const roundCollar = (colour) => both(shape("M0-470Q10-474 16-484L36-474C38-450 8-444 0-470Z", colour));

// Sleeves end above the elbow, where the forearm passes in front of them.

export const puffSleeve = (fabric, cuff = WHITE) =>
  onUpperArm(
    layers(
      shape("M-15 22H17V34Q1 40-15 34Z", cuff),
      oval(3, 4, 23, 24, fabric),
      line("M-6 24Q-11 6-4-10M10 25Q17 8 11-10", shade(mainColour(fabric), 0.6), 1.6, 0.4),
    ),
  );

export const flutterSleeve = (fabric, opacity = 1) =>
  onUpperArm(
    shape("M-12-12C10-26 26-4 33 40Q26 52 16 45Q6 56-3 46Q-14 52-19 40Z", fabric, { opacity }) +
      line("M16 44Q14 16 6-2M-3 45V8", shade(mainColour(fabric), 0.6), 1.5, 0.4),
  );

export const petalSleeve = (fabric) =>
  onUpperArm(
    each([-48, 8, -20], (turn) => at(-1, -15, shape("M0 0C-20 10-16 36 0 48C16 36 20 10 0 0Z", fabric), turn)),
  );

export const fluffySleeve = (colour) => onUpperArm(shape(puffPath(3, 4, 21, 20, 8), colour));

export const fittedSleeve = (fabric, cuff) =>
  onUpperArm(shape("M-15 0A15 16 0 0 1 16 0L18 56H-16Z", fabric) + shape("M-17 48H19L20 60Q1 65-18 60Z", cuff));

/** A cape or train that falls from the shoulders behind everything. */
export function cape(fabric, y, half, opacity = 1) {
  const d = `M-44-466C-90-400 ${-0.8 * half} ${y - 150} ${-half} ${y}Q${-0.7 * half} ${y + 30} ${-0.4 * half} ${y + 16}Q0 ${y + 34} ${0.4 * half} ${y + 16}Q${0.7 * half} ${y + 30} ${half} ${y}C${0.8 * half} ${y - 150} 90-400 44-466Z`;
  return (
    shape(d, fabric, { opacity }) +
    both(line(`M60-420Q${0.62 * half} ${y - 150} ${0.8 * half} ${y + 8}`, tint(mainColour(fabric), 0.6), 3, 0.6))
  );
}
