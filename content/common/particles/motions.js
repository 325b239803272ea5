// The ways in which particles move. Each gives the settings of a particle file, which an effect then adjusts.
import { particles, SCREEN } from "#pack";
import { TEXTURES } from "./textures.js";

export const GOLDS = ["#ffffff", "#fff3a6", "#ffd95e"];
export const PINKS = ["#ffd3e8", "#ffa3cd", "#ff7ab8"];
export const BLUES = ["#d9f4ff", "#9fe0ff", "#6fc3ff"];
export const LILACS = ["#efe2ff", "#d2b3ff", "#b48cff"];
export const CANDY = ["#ff8fb8", "#ffb86b", "#ffe566", "#8fe89a", "#7fd0ff", "#c19bff"];
export const FAIRY = ["#ffffff", "#fff08a", "#ffb3dc", "#a8e6ff"];

const CLEAR = "#ffffff00";
const SOLID = "#ffffff";
export const FADE_OUT = [SOLID, SOLID, SOLID, CLEAR];
export const FADE_THROUGH = [CLEAR, SOLID, SOLID, SOLID, SOLID, CLEAR];

/** From six tenths of a value up to the value. */
const upTo = (value) => [value * 0.6, value];
const either = (value) => [-value, value];
const tumbling = { rotation: [0, 360], spin: either(200) };
/** For hearts, butterflies and notes, which should stay the right way up. */
export const UPRIGHT = { rotation: either(22), spin: either(20) };

/** The file "particles/NAME.plist"; later settings override earlier ones. */
export function effect(name, texture, ...settings) {
  const merged = Object.assign({ texture: TEXTURES[texture] }, ...settings);
  const { burst = 0, rate = 0, life } = merged;
  return particles(`particles/${name}.plist`, {
    ...merged,
    capacity: Math.ceil(burst + rate * Math.max(...[life].flat())) + 1,
  });
}

/** All at once, flying out to about `reach` and slowing down. */
export function burst(count, reach, size, life = 0.9) {
  const drag = 3.2 / life;
  const speed = [reach * drag * 0.35, reach * drag];
  return {
    duration: 0,
    burst: count,
    life: [life * 0.7, life],
    speed,
    drag,
    size: upTo(size),
    sizeCurve: [0.4, 1, 1, 0.8, 0.3],
    colorCurve: FADE_OUT,
    ...tumbling,
  };
}

/** A burst that keeps the shape of a ring. */
export function ring(count, reach, size, life = 0.9) {
  const settings = burst(count, reach, size, life);
  return { ...settings, speed: [settings.speed[1] * 0.92, settings.speed[1]] };
}

/** One large picture that swells and fades. */
export const flash = (size, life) => ({
  duration: 0,
  burst: 1,
  life,
  size,
  sizeCurve: [0.15, 0.65, 0.9, 1],
  colorCurve: FADE_OUT,
});

/** Thrown up about `height` points, to fall back. */
export function fountain(count, height, size, spread = 40) {
  const gravity = 900;
  const speed = Math.sqrt(2 * gravity * height);
  const life = (2.1 * speed) / gravity;
  return {
    duration: 0,
    burst: count,
    life: [life * 0.8, life],
    direction: [90 - spread, 90 + spread],
    speed: [speed * 0.5, speed],
    gravityY: -gravity,
    size: upTo(size),
    colorCurve: FADE_OUT,
    ...tumbling,
  };
}

/** Shed without end by something that moves, and left behind it. */
export function trail(rate, size, life = 0.7) {
  return {
    rate,
    life: upTo(life),
    radius: [0, 10],
    speed: [10, 60],
    gravityY: -90,
    size: [size * 0.45, size],
    sizeCurve: [0.6, 1, 0.7, 0.1],
    colorCurve: FADE_OUT,
    ...tumbling,
  };
}

/** Appearing and vanishing here and there in a box. */
export function shimmer(rate, [width, height], size, life = 1.1) {
  return {
    rate,
    life: upTo(life),
    x: either(width / 2),
    y: either(height / 2),
    speed: [0, 14],
    size: [size * 0.4, size],
    sizeCurve: [0, 1, 0.8, 0],
    spin: either(60),
  };
}

/** Floating up out of a box. */
export function rise(rate, [width, height], size, speed, life = 1.4) {
  return {
    rate,
    life: upTo(life),
    x: either(width / 2),
    y: either(height / 2),
    direction: [80, 100],
    speed: upTo(speed),
    sway: [4, 14],
    swayRate: [0.5, 1],
    size: upTo(size),
    sizeCurve: [0.3, 1, 1, 0.8],
    colorCurve: FADE_THROUGH,
  };
}

/** Circling outwards from a ring of that radius. */
export function swirl(rate, radius, size, life = 1) {
  return {
    rate,
    life: upTo(life),
    radius: upTo(radius),
    speed: upTo(radius),
    orbit: [160, 260],
    size: upTo(size),
    sizeCurve: [0.2, 1, 0.8, 0.1],
    ...tumbling,
  };
}

/** Drifting down over the widest screen, from an emitter in its middle. A negative speed drifts up. */
export function weather(rate, size, speed) {
  const life = 6;
  const [nearEdge, farEdge] = [SCREEN.centerY + size, -SCREEN.centerY * 0.3].map((y) => y * Math.sign(speed));
  const y = [Math.min(nearEdge, farEdge), Math.max(nearEdge, farEdge) + (speed > 0 ? 60 : 0)];
  const direction = speed > 0 ? [255, 275] : [85, 95];
  const curve = [CLEAR, ...Array(8).fill(SOLID), CLEAR];
  return {
    burst: rate * 2,
    rate,
    life: [life * 0.7, life],
    x: either(SCREEN.box[2] / 2),
    y,
    direction,
    speed: upTo(Math.abs(speed)),
    sway: [10, 36],
    swayRate: [0.2, 0.5],
    size: [size * 0.5, size],
    rotation: [0, 360],
    spin: either(70),
    colorCurve: curve,
  };
}
