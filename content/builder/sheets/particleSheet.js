import { channels } from "../core/color.js";
import { seeded } from "../core/random.js";
import { grid, image, tinted } from "./grid.js";

const STEP = 1 / 30;
const radians = (degrees) => (degrees * Math.PI) / 180;
const rgba = (color) =>
  [...channels(color.slice(0, 7)), parseInt(color.slice(7) || "ff", 16)].map((value) => value / 255);

function along(curve, fraction) {
  const place = fraction * (curve.length - 1);
  const [from, to] = [curve[Math.floor(place)], curve[Math.ceil(place)]].map((value) => [value].flat());
  return from.map((value, index) => value + (to[index] - value) * (place % 1));
}

/** Where a particle is after `age` seconds, with y up. `draw` picks its own value from one of the settings' ranges. */
function flight(settings, age, draw) {
  const { gravityX = 0, gravityY = 0, drag = 0 } = settings;
  const direction = radians(draw(settings.direction ?? [0, 360]));
  const [radius, speed, orbit] = [settings.radius, settings.speed, settings.orbit].map((range) => draw(range ?? 0));
  let [x, y] = [
    draw(settings.x ?? 0) + Math.cos(direction) * radius,
    draw(settings.y ?? 0) + Math.sin(direction) * radius,
  ];
  let [speedX, speedY] = [Math.cos(direction) * speed, Math.sin(direction) * speed];
  for (let time = STEP; time < age; time += STEP) {
    speedX = (speedX + gravityX * STEP) * Math.exp(-drag * STEP);
    speedY = (speedY + gravityY * STEP) * Math.exp(-drag * STEP);
    [x, y] = [x + speedX * STEP, y + speedY * STEP];
  }
  const [cos, sin] = [Math.cos(radians(orbit * age)), Math.sin(radians(orbit * age))];
  return [x * cos - y * sin + draw(settings.sway ?? 0) * Math.sin(draw([0, 7])), x * sin + y * cos];
}

/** An impression of the effect in full flow, and how far it reaches. */
function snapshot({ settings, texture }) {
  const { duration = -1, burst = 0, rate = 0, life = 1, tints = ["#ffffff"] } = settings;
  const random = seeded(1);
  const draw = (range) => (Array.isArray(range) ? random.between(...range) : range);
  const longest = Math.max(...[life].flat());
  const now = duration < 0 ? longest : Math.max(duration * 0.9, longest * 0.4);
  const stream = Array.from(
    { length: Math.floor(rate * (duration < 0 ? now : Math.min(now, duration))) },
    (_, i) => i / rate,
  );
  let reach = 60;
  const drawn = [...Array(burst).fill(0), ...stream].map((birth) => {
    const age = now - birth;
    const fraction = age / draw(life);
    if (fraction >= 1) return "";
    const [x, y] = flight(settings, age, draw);
    const width = draw(settings.size ?? 32) * along(settings.sizeCurve ?? [1], fraction)[0];
    const height = (width * texture.size[1]) / texture.size[0];
    const tint = rgba(random.pick(tints));
    const color = along((settings.colorCurve ?? ["#ffffff"]).map(rgba), fraction).map(
      (value, index) => value * tint[index],
    );
    const turn = draw(settings.rotation ?? 0) + draw(settings.spin ?? 0) * age;
    reach = Math.max(reach, Math.abs(x) + width / 2, Math.abs(y) + height / 2);
    const sprite = tinted(image(texture, [-width / 2, -height / 2, width, height]), color);
    const blend = settings.additive ? 'style="mix-blend-mode:screen"' : "";
    return width > 0.5 ? `<g transform="translate(${x} ${-y}) rotate(${turn})" ${blend}>${sprite}</g>` : "";
  });
  return { drawing: drawn.join(""), box: [-reach, -reach, 2 * reach, 2 * reach] };
}

/** One moment of every particle effect whose path, or whose module's path, starts with one of the prefixes. */
export async function particleSheet(session, prefixes, options) {
  const paths = session.select(prefixes).filter((path) => session.catalog.get(path).output.kind === "particles");
  const cells = paths.map(async (path) => {
    const cell = snapshot(await session.result(path));
    return { ...cell, title: `${path.split("/").at(-1)} ${Math.round(cell.box[2])}` };
  });
  return grid(await Promise.all(cells), { background: "#8fa9d6", ...options });
}
