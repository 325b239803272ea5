// What gardeners put up and leave about. Everything stands on (x, y), unless it hangs from there.
import { seeded, times } from "./arrange.js";
import { contactShadow, glow, heart, shine } from "./effects.js";
import { CREAM, darken, fade, GOLD, INK, IVORY, LEAF, lighten, linear, PINK, radial, tube, VIOLET } from "./paint.js";
import { blossom, flower, leaf, rose } from "./plants.js";
import { curve, ellipse, line, markup, path, place, polar, rect, slab } from "./shapes.js";

export const CLAY = ["#ffc9a8", "#ee8f70"];

/** A flowerpot 60 high at a `scale` of 1; `plant` grows from the origin, which is its earth. */
export const flowerpot = (x, y, scale, plant, tone = CLAY) =>
  place(
    x,
    y,
    [
      contactShadow(0, 0, 80),
      place(0, -54, plant),
      path("M-34-52H34L26-2Q0 5-26-2Z", tube(tone)),
      rect(-33, -46, 66, 8, fade(INK, 0.2, 0)),
      slab(0, -54, 80, 18, 7, tube(tone)),
      heart(0, -22, 9, IVORY),
    ],
    { scale },
  );

/** Three flowers of a kind, for a pot. */
export const nosegay = (kind, tone) =>
  [-20, 20, 0].map((lean) => flower(lean * 0.7, 0, lean ? 84 : 108, tone, { kind, lean }));

export const wateringCan = (x, y, height = 110, tone = PINK) =>
  place(
    x,
    y,
    [
      contactShadow(0, 0, 170),
      line("M46-92C116-110 116-20 52-26", tone[1], 12),
      path("M-48-22L-122-108L-110-118L-46-62Z", tone),
      place(-120, -117, ellipse(0, 0, 24, 11, GOLD), { rotate: -42 }),
      path("M-48-108H48L58-6Q0 8-58-6Z", tube(tone)),
      ellipse(0, -108, 48, 10, darken(tone[1], 0.25), { stroke: lighten(tone[0], 0.5), strokeWidth: 4 }),
      blossom(0, -50, 24, IVORY),
      shine(-34, -70, 36, -84, 0.5),
    ],
    { scale: height / 110 },
  );

/** A stone railing 85 high, from `left` to `right`. */
export function balustrade(left, right, y, tone = ["#ffffff", "#d9cdf3"]) {
  const baluster = path("M-7-66H7Q4-50 12-30Q15-14 6-8V0H-6V-8Q-15-14-12-30Q-4-50-7-66Z", tube(tone));
  return markup([
    times(Math.floor((right - left) / 38), (index) => place(left + 19 + index * 38, y - 8, baluster)),
    [-78, -4].map((lift) => slab((left + right) / 2, y + lift, right - left, 14, 5, linear(tone))),
  ]);
}

/** A trellis over a garden path, grown over with roses. */
export function roseArch(x, y, height = 346) {
  const hoop = "M-110 0V-236a110 110 0 0 1 220 0V0";
  const onPost = (index) => (index < 5 ? [-110, -index * 52] : index > 13 ? [110, (index - 18) * 52] : null);
  const point = (index) => onPost(index) ?? polar(110, (index - 9) * 20).map((value, axis) => value - axis * 236);
  const drawing = [
    line(hoop, "#fff", 30),
    line(hoop, "#ddd5f7", 16, { strokeDasharray: "14 8", strokeLinecap: "butt" }),
    times(19, (index) => place(...point(index), [leaf(0, 0, 40, index * 67), leaf(0, 0, 36, index * 67 + 150)])),
    times(19, (index) => place(...point(index), index % 2 ? blossom(6, 0, 13, IVORY) : rose(0, 0, 20, PINK))),
  ];
  return place(x, y, drawing, { scale: height / 346 });
}

/** A hanging cluster of wisteria. */
export function wisteria(x, y, length, tone = VIOLET) {
  const random = seeded(x);
  const count = Math.round(length / 3.6);
  const sway = random.between(-9, 9);
  const floret = (index) => {
    const along = index / count;
    const across = ((index % 3) - 1) * 17 * (1 - along ** 2) + random.between(-4, 4) + sway * along ** 2;
    const petals = lighten(tone, 0.45 * (1 - along) * random.next());
    return blossom(x + across, y + along * length, 10.5 - 5 * along, petals, { heart: CREAM, rotate: 47 * index });
  };
  return markup(times(count, floret).reverse());
}

/** A hanging trail of ivy. */
export function ivy(x, y, length, tone = LEAF) {
  const count = Math.round(length / 16);
  const sway = (index) => Math.sin(index * 0.6 + x) * 7;
  return place(x, y, [
    line(curve(times(count + 1, (index) => [sway(index), index * 16])), tone[1], 3),
    times(count + 1, (index) => leaf(sway(index), index * 16, 34 - (12 * index) / count, index % 2 ? 128 : -128, tone)),
  ]);
}

/** A lit paper lantern round (x, y), on a cord from the top edge. */
export const paperLantern = (x, y, tone = PINK, radius = 32) =>
  line(`M${x} 0V${y}`, "#fff0d0", 2) +
  place(
    x,
    y,
    [
      glow(0, 0, 110, "#fff3a6", 0.6),
      ellipse(0, 0, 32, 34, radial(["#fffef0", tone[0], tone[1]], { radius: 0.6 })),
      [11, 23].map((width) => ellipse(0, 0, width, 34, "none", { stroke: "#fff", strokeOpacity: 0.6 })),
      [-34, 34].map((top) => slab(0, top, 24, 8, 3, GOLD)),
      line("M0 38V54M-4 42L-6 54M4 42L6 54", GOLD[1], 2.5),
    ],
    { scale: radius / 32 },
  );
