// What the animals do. Every animation keys every track, so that none inherits a pose from the one before.
import { eased } from "#pack";
import { times } from "#kit";

/** How far the spider lets itself down. The game moves its body's stand-in as far, along the same curve. */
const DROP = 320;
const SINE_OUT = [0.39, 0.575, 0.565, 1];
const BEATS_A_SECOND = 2.5;

/** A track that swings both ways `count` times. */
const swing = (amount, count) => [0, ...times(count, () => [amount, 0, -amount, 0]).flat()];
const pulse = (rest, peak, count) => [rest, ...times(count, () => [peak, rest]).flat(1)];
const blinks = (duration) => ({ 0: "open", [duration * 0.4]: "shut", [duration * 0.4 + 0.14]: "open" });

function animation(creature, duration, { limbs = [0.25, 1], body, nod = 0, eyes = "open", thread = null }) {
  const beats = Math.max(1, Math.round(duration * BEATS_A_SECOND));
  const wing = (beat) =>
    beat === "fold" ? { scale: pulse(1, [0.55, 1], beats) } : { rotate: pulse(0, beat * 1.5, beats) };
  const limb = (degrees) => ({ rotate: swing(degrees * limbs[0], limbs[1]), ease: "linear" });
  const each = (bones = {}, track) => Object.entries(bones).map(([name, value]) => [name, track(value)]);
  return {
    duration,
    bones: {
      ...Object.fromEntries([...each(creature.limbs, limb), ...each(creature.wings, wing)]),
      body: { y: 0, rotate: 0, scale: 1, ...body },
      head: { rotate: nod },
    },
    slots: { eyes: { show: eyes }, ...(creature.dangles && { thread: { show: thread } }) },
  };
}

const walk = (duration) => (creature) =>
  animation(creature, duration, { limbs: [1, 1], body: { y: pulse(0, -2.5, 2) }, nod: [0, 3, 0] });

/** In the air from 3/25 to 23/25 of the time, which is when the game moves it along. */
function hop(creature) {
  const y = { 0: 0, 0.15: 4, 0.65: eased(-56, "out"), 1.15: eased(0, "in"), 1.25: 0 };
  const scale = { 0: 1, 0.15: [1.1, 0.86], 0.35: [0.93, 1.1], 0.7: 1, 1.15: [1.08, 0.9], 1.25: 1 };
  const leap = animation(creature, 1.25, { body: { y, scale } });
  for (const [leg, degrees] of Object.entries(creature.limbs)) {
    leap.bones[leg] = { rotate: { 0: 0, 0.15: 0, 0.4: degrees * 2, 1.1: 0 } };
  }
  return leap;
}

export const GAITS = {
  scurry: walk(0.5),
  plod: walk(0.9),
  hop,
  fly: (creature) => animation(creature, 0.8, { limbs: [1, 1], body: { y: [0, -4, 0] } }),
};

function onThread(creature) {
  const hanging = (duration, options) => animation(creature, duration, { thread: "silk", ...options });
  return {
    aniDrop: hanging(2.5, { limbs: [1, 4], body: { y: [0, eased(DROP, SINE_OUT)] } }),
    aniDropidle: hanging(5, { limbs: [0.7, 4], body: { y: DROP }, nod: [0, 8, -8, 8, 0], eyes: blinks(5) }),
    aniRise: hanging(2.5, { limbs: [1, 6], body: { y: [DROP, eased(0, SINE_OUT)] } }),
  };
}

export const animationsOf = (creature, gait) => ({
  aniMove: gait(creature),
  aniIdle: animation(creature, 3.2, {
    body: { scale: pulse(1, [1.02, 1.04], 2) },
    nod: [0, -7, 6, 0],
    eyes: blinks(3.2),
  }),
  aniClick: animation(creature, 0.8, { limbs: [1, 2], body: { y: [0, -16, 0, -8, 0] }, nod: [0, 8, 0], eyes: "happy" }),
  aniStruggle: animation(creature, 0.4, {
    limbs: [1.3, 1],
    body: { rotate: swing(6, 1) },
    nod: swing(-5, 1),
    eyes: "happy",
  }),
  ...(creature.dangles && onThread(creature)),
});
