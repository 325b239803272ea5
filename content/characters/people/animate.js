// Turns motions into the rig's animations. Each keys every moving part, so none leaves a trace in the next.

import { ARM_SPREAD, HIP } from "./body.js";
import { REST, SYLLABLES } from "./motions.js";

const TALK_SECONDS = 0.6;
const WINGBEAT_SECONDS = 2;
const BLINK = [
  [0, "half"],
  [0.05, "shut"],
  [0.13, "half"],
  [0.18, "open"],
];

/** Hair and skirt arrive at each pose this much after the body. */
const TRAIL_SECONDS = 0.1;

/** An expression changes this far along the way to its pose. */
const EXPRESSION_LEAD = 0.45;

/** Whoever is this far off the ground may be anywhere in the sky, and casts no shadow. */
const SHADOWLESS_RISE = 34;

const rounded = (seconds) => Math.round(seconds * 1000) / 1000;
const timed = (keys) => Object.fromEntries(keys.map(([seconds, value]) => [rounded(seconds), value]));

function sideTracks(track, letter, arm, outwards, wingbeat) {
  return {
    [`arm${letter}`]: { rotate: track((pose) => outwards * (pose[arm][0] - ARM_SPREAD)) },
    [`forearm${letter}`]: { rotate: track((pose) => outwards * (pose[arm][1] - pose[arm][0])) },
    // The hand's bone stays upright, so that the bag hangs from it.
    [`hand${letter}`]: { rotate: track((pose) => pose.lean - pose.swing - outwards * (pose[arm][1] - ARM_SPREAD)) },
    [`leg${letter}`]: {
      rotate: track((pose) => outwards * pose.stride),
      y: track((pose) => pose.dip),
      scale: track((pose) => [1, 1 + pose.dip / HIP[1]]),
    },
    [`wing${letter}`]: {
      scale: wingbeat.map((fold) => [1 - fold, 1]),
      rotate: wingbeat.map((fold) => -12 * outwards * fold),
    },
  };
}

function boneTracks(poses, duration, flaps) {
  const track = (read) => timed(poses.map(([time, pose]) => [time, read(pose)]));
  const late = (time) => (time > 0 && time < duration ? time + TRAIL_SECONDS : time);
  const trailing = (read) => timed(poses.map(([time, pose]) => [late(time), read(pose)]));
  const beats = flaps ?? Math.ceil(duration / WINGBEAT_SECONDS);
  const wingbeat = Array.from({ length: 2 * beats + 1 }, (_, i) => (i % 2) * (flaps ? 0.42 : 0.14));
  return {
    figure: { y: track((pose) => -pose.rise), rotate: track((pose) => -pose.roll) },
    hips: { y: track((pose) => pose.dip) },
    skirt: {
      rotate: trailing((pose) => -0.5 * pose.lean),
      scale: trailing((pose) => [1 + pose.flare, 1 - 0.3 * pose.flare - pose.dip / 600]),
    },
    chest: { rotate: track((pose) => -pose.lean), scale: track((pose) => 1 + 0.012 * pose.breath) },
    head: { rotate: track((pose) => -pose.tilt), move: track((pose) => [0.3 * pose.turn, 0.5 * pose.nod]) },
    face: { move: track((pose) => [0.8 * pose.turn, 0.7 * pose.nod]) },
    hair: { rotate: trailing((pose) => 0.55 * pose.tilt + 0.2 * pose.turn) },
    wand: { scale: track((pose) => Math.max(pose.wand, 0.01)) },
    ...sideTracks(track, "r", "right", -1, wingbeat),
    ...sideTracks(track, "l", "left", 1, wingbeat),
  };
}

function slotTracks(poses, duration, { blinks = [], bag, bagInLeftHand, talking }) {
  const changeTime = (i) => (i ? poses[i - 1][0] + EXPRESSION_LEAD * (poses[i][0] - poses[i - 1][0]) : 0);
  const expression = (part) => poses.map(([, pose], i) => [changeTime(i), pose[part]]);
  const blinking = blinks.flatMap((start) => BLINK.map(([after, eyes]) => [start + after, eyes]));
  const chatter = () => Array.from({ length: Math.round(duration / TALK_SECONDS) }, () => SYLLABLES.slice(1)).flat();
  const handover = (before, during) =>
    bagInLeftHand ? { 0: before, [bagInLeftHand[0]]: during, [bagInLeftHand[1]]: before } : before;
  return {
    shadow: { alpha: timed(poses.map(([time, pose]) => [time, Math.max(0, 1 - pose.rise / SHADOWLESS_RISE)])) },
    eyes: { show: timed([...expression("eyes"), ...blinking]) },
    mouth: { show: talking ? chatter() : timed(expression("mouth")) },
    wand: { alpha: timed(poses.map(([time, pose]) => [time, Math.min(pose.wand, 1)])) },
    bag: { alpha: handover(bag ? 1 : 0, 0), ease: "hold" },
    bag2: { alpha: handover(0, 1), ease: "hold" },
  };
}

function animationOf(motion) {
  const poses = motion.poses.map(([time, pose]) => [time, { ...REST, ...pose }]);
  const [duration] = poses.at(-1);
  return { duration, bones: boneTracks(poses, duration, motion.flaps), slots: slotTracks(poses, duration, motion) };
}

/** The motions' animations, and an "aniTalk" that moves only the mouth unless they bring their own. */
export const animationsOf = (motions) => ({
  aniTalk: { duration: TALK_SECONDS, slots: { mouth: { show: SYLLABLES } } },
  ...Object.fromEntries(Object.entries(motions).map(([name, motion]) => [name, animationOf(motion)])),
});
