import { SCREEN } from "../builder/core/screen.js";
import { scatter, seeded, times } from "./arrange.js";
import { contactShadow, shine } from "./effects.js";
import { ball, CREAM, darken, fade, GRASS, lighten, linear, mix, SILVER, SKY, SNOW, tube } from "./paint.js";
import { blossom, puffPath } from "./plants.js";
import { clipped, curve, ellipse, line, markup, path, place, polygon, rect } from "./shapes.js";

const WIDTH = SCREEN.box[2];

/** The ground from a rolling skyline near `y` down to the bottom edge. `heights` lifts evenly spread points of it. */
export function hills(y, tone = GRASS, { seed = y, swell = 34, count = 7, heights, depth = 260 } = {}) {
  const random = seeded(seed);
  const lifts = heights ?? times(count, (index) => (index % 2 ? -swell : swell) * random.between(0.35, 1));
  const skyline = curve(
    lifts.map((lift, index) => [SCREEN.left - 10 + ((WIDTH + 20) * index) / (lifts.length - 1), y - lift]),
  );
  const fill = linear(tone, { from: [0, y - Math.max(...lifts)], to: [0, y + depth], absolute: true });
  const sunlitEdge = place(0, 3, line(skyline, lighten(tone[0], 0.4), 6, { opacity: 0.5 }));
  return path(`${skyline}V${SCREEN.height}H${SCREEN.left - 10}Z`, fill) + sunlitEdge;
}

/** A far range whose feet, at `y`, are lost in `haze`. */
export function mountains(y, { height = 210, color = "#b7b0f0", haze = "#f3ecff", seed = "range" } = {}) {
  const random = seeded(seed);
  const peak = (index) => {
    const [tall, half] = [height * random.between(0.6, 1), random.between(210, 290)];
    const outline = path(
      polygon(
        [
          [-half, 40],
          [-half * 0.4, -tall * 0.55],
          [0, -tall * 1.1],
          [half * 0.45, -tall * 0.5],
          [half, 40],
        ],
        46,
      ),
    );
    const snowline = curve(times(9, (step) => [(step - 4) * 34, -tall * 0.76 + (step % 2 ? 8 : -6)]));
    const faces = [
      rect(-half, -tall * 1.1, 2 * half, tall * 1.1 + 40, color),
      path(`${snowline}V${-tall * 1.2}H-136Z`, "#fff"),
      path(`M0 ${-tall * 1.1}Q24 ${-tall * 0.7} -6 ${-tall * 0.5}T40 40H${half}V${-tall}Z`, darken(color, 0.3), {
        opacity: 0.26,
      }),
      rect(-half, -tall * 0.7, 2 * half, tall * 0.7 + 40, fade(haze, 0, 0.95)),
    ];
    return place(SCREEN.left + 60 + index * 245 + random.between(-40, 40), y, clipped(outline, faces));
  };
  return markup([1, 3, 5, 7, 0, 2, 4, 6].map(peak));
}

/** The tops of a far wood along the line `y`, between `left` and `right`. */
export function treeLine(y, tone, { size = 44, left = SCREEN.left, right = SCREEN.right, seed = y } = {}) {
  const crown = (random, index) => {
    const radius = size * random.between(0.7, 1.15);
    return path(puffPath(radius, radius * random.between(0.9, 1.25), 10, index), tone);
  };
  return scatter(
    seed,
    Math.ceil(((right - left) / size) * 1.3),
    [left, y - size * 0.4, right - left, size * 0.7],
    crown,
  );
}

/** A path that winds through points `[x, y, width]`, from far to near. */
export function trail(points, tone = [CREAM[0], "#f7d9a8"]) {
  const side = (sign) => points.map(([x, y, width]) => [x + (sign * width) / 2, y]);
  const outline = `${curve(side(-1))}L${curve(side(1).reverse()).slice(1)}Z`;
  return path(outline, linear(tone), { stroke: lighten(tone[1], 0.2), strokeWidth: 7, strokeOpacity: 0.45 });
}

export function rock(x, y, width = 80, tone = SILVER) {
  const stone = path("M-48-4C-52-30-26-54 2-52C32-52 52-26 48-4C30 5-30 5-48-4Z", ball(darken(tone, 0.08)));
  return place(x, y, [contactShadow(0, 0, 110), stone, shine(-16, -36, 30, -24, 0.45)], { scale: width / 100 });
}

/** A pond with water lilies, round (x, y). */
export function pond(x, y, width = 400, tone = SKY) {
  const shore = curve(
    [
      [-200, 4],
      [-130, -40],
      [10, -46],
      [150, -36],
      [200, 8],
      [110, 46],
      [-70, 50],
    ],
    { closed: true },
  );
  const pad = (left, top, size) => place(left, top, path("M0 0L26 5A28 11 0 1 1 27-3Z", GRASS), { scale: size });
  const drawing = [
    path(shore, linear([mix(tone[1], tone[0], 0.1), lighten(tone[0], 0.3)]), {
      stroke: lighten(tone[0], 0.6),
      strokeWidth: 7,
    }),
    ellipse(-20, 6, 120, 18, "#fff", { opacity: 0.18 }),
    line("M-120-14h50m20 0h14M20 26h60m-130 6h24M40-24h44", "#fff", 3, { opacity: 0.65 }),
    [pad(110, 0, 1), pad(-120, 18, 0.8), pad(70, -10, 0.55)],
    place(106, -7, blossom(0, 0, 17, undefined, { petals: 8 }), { scale: [1, 0.72] }),
  ];
  return place(x, y, drawing, { scale: width / 400 });
}

/** A picket fence that stands on the line `y`, from `left` to `right`. */
export function fence(left, right, y, height = 80, tone = SNOW) {
  const [step, half] = [height * 0.45, height * 0.13];
  const picket = path(
    polygon(
      [
        [-half, 0],
        [-half, -height * 0.84],
        [0, -height * 1.04],
        [half, -height * 0.84],
        [half, 0],
      ],
      half * 0.6,
    ),
    tube(tone),
  );
  const rail = (level) =>
    rect(left - step / 2, y - height * level, right - left + step, height * 0.11, darken(tone[1], 0.08), { rx: 3 });
  const count = Math.round((right - left) / step);
  return markup([
    rail(0.68),
    rail(0.32),
    times(count + 1, (index) =>
      place(left + ((right - left) * index) / count, y, contactShadow(0, 0, step, 0.2) + picket),
    ),
  ]);
}
