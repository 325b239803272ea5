import { times } from "./arrange.js";
import { glow, pearl, shine } from "./effects.js";
import { ball, darken, GOLD, lighten, PINK, RAINBOW, toneOf } from "./paint.js";
import { blossom, FLOWER_TONES, leaf, rose } from "./plants.js";
import { circle, line, markup, mirrored, path, place, polygon, slab } from "./shapes.js";

/** A cord that sags between two points, with `draw(index)` hung along it about every `step` points. */
export function swag([x1, y1], [x2, y2], sag, step, draw, cord = "#fff") {
  const count = Math.max(1, Math.round(Math.hypot(x2 - x1, y2 - y1) / step));
  const hang = (index) => {
    const along = (index + 0.5) / count;
    const slope = Math.atan2(y2 - y1 + 4 * sag * (1 - 2 * along), x2 - x1);
    const y = y1 + (y2 - y1) * along + 4 * sag * along * (1 - along);
    return place(x1 + (x2 - x1) * along, y, draw(index), { rotate: (slope * 180) / Math.PI });
  };
  return markup([
    line(`M${x1} ${y1}Q${(x1 + x2) / 2} ${(y1 + y2) / 2 + 2 * sag} ${x2} ${y2}`, cord, 3),
    times(count, hang),
  ]);
}

export function bunting(from, to, sag = 50, colors = RAINBOW) {
  const flag = (index) => [
    path(
      polygon(
        [
          [-24, -1],
          [24, -1],
          [0, 56],
        ],
        6,
      ),
      toneOf(colors[index % colors.length]),
    ),
    circle(0, 17, 6, "#fff", { opacity: 0.75 }),
  ];
  return swag(from, to, sag, 58, flag);
}

export function fairyLights(from, to, sag = 50, colors = ["#fff3a6", "#ffd3ec", "#c8f1ff"]) {
  const bulb = (index) =>
    glow(0, 9, 30, colors[index % colors.length], 0.85) + pearl(0, 9, 7, ["#fff", colors[index % colors.length]]);
  return swag(from, to, sag, 46, bulb, "#d9c6f5");
}

export function garland(from, to, sag = 50, tones = FLOWER_TONES) {
  const bloom = (index) =>
    index % 2 ? blossom(0, 0, 13, tones[(index >> 1) % tones.length]) : rose(0, 0, 16, tones[1] ?? tones[0]);
  return (
    swag(
      from,
      to,
      sag,
      34,
      (index) => leaf(0, 0, 30, index % 2 ? 50 : -60) + leaf(0, 0, 30, index % 2 ? -125 : 130),
      "#5cbf6b",
    ) + swag(from, to, sag, 34, bloom, "none")
  );
}

export const pearlString = (from, to, sag = 30, radius = 6) =>
  swag(from, to, sag, radius * 2, () => pearl(0, 0, radius), "none");

/** A ribbon bow round its knot. */
export function bow(x, y, width = 100, tone = PINK) {
  const deep = darken(toneOf(tone)[1], 0.16);
  const half = [
    path("M2 2C16 10 28 26 34 44L22 41L16 52C12 34 4 20-4 10Z", darken(toneOf(tone), 0.08)),
    path("M4-4C16-26 42-36 48-22C53-8 52 10 45 18C36 26 16 16 4 5Z", ball(tone)),
    path("M6-2C16-10 26-12 31-7C26 0 16 3 6 3Z", deep, { opacity: 0.55 }),
    shine(33, -21, 16, -18, 0.55),
  ];
  return place(x, y, [mirrored(half), slab(0, 0, 19, 22, 8, ball(lighten(toneOf(tone), 0.1)))], { scale: width / 100 });
}

/** A pair of curling flourishes either side of (x, y). */
export function flourish(x, y, width = 200, color = GOLD[1]) {
  const curl = line("M12 0C34-20 52 14 78 6C98 0 96-20 84-18C76-16 78-7 84-8M44-1C52-14 62-16 66-12", color, 4);
  return place(x, y, [mirrored(curl), path("M0-9L8 0L0 9L-8 0Z", color)], { scale: width / 200 });
}
