// Turns motions into the rig's animations. Each keys every moving part, so none leaves a trace in the next; only the
// bowl is left to the game.

import { REST } from "./motions.js";

const BLINK = [
  [0, "half"],
  [0.05, "shut"],
  [0.13, "half"],
  [0.18, "open"],
];

/** Ears and tail arrive at each pose this much after the body. */
const TRAIL_SECONDS = 0.06;

/** An expression changes this far along the way to its pose. */
const EXPRESSION_LEAD = 0.45;

const MANE = 1;
const HORNS = 2;
const BAT_WINGS = 3;

const timed = (keys) => Object.fromEntries(keys.map(([seconds, value]) => [+seconds.toFixed(3), value]));

/** How much a pose has of one layer of the spell, from 0 to 1. */
const share = (pose, layer) => Math.max(0, Math.min(1, pose.spell - layer));
const gone = (pose, layer) => 1 - share(pose, layer);

function boneTracks(poses, duration) {
  const track = (read) => timed(poses.map(([time, pose]) => [time, read(pose)]));
  const late = (time) => (time > 0 && time < duration ? time + TRAIL_SECONDS : time);
  const trailing = (read) => timed(poses.map(([time, pose]) => [late(time), read(pose)]));
  const side = (letter, arm, sign) => ({
    [`arm${letter}`]: { rotate: track((pose) => -sign * pose[arm]) },
    [`ear${letter}`]: { rotate: trailing((pose) => sign * pose.ears) },
    [`foot${letter}`]: { y: track((pose) => -Math.max(0, sign * pose.step)) },
    [`bat${letter}`]: {
      rotate: trailing((pose) => sign * pose.wag),
      move: track((pose) => [sign * 50 * gone(pose, BAT_WINGS), -60 * gone(pose, BAT_WINGS)]),
    },
  });
  return {
    figure: {
      y: track((pose) => -pose.rise),
      rotate: track((pose) => pose.roll),
      scale: track((pose) => [1 + 0.7 * pose.squash, 1 - pose.squash]),
    },
    body: { rotate: track((pose) => pose.lean) },
    tail: { rotate: trailing((pose) => pose.wag) },
    head: {
      rotate: track((pose) => pose.tilt),
      y: track((pose) => pose.nod),
      scale: track((pose) => [1 + pose.cheeks, 1 - 0.4 * pose.cheeks]),
    },
    face: { move: track((pose) => [pose.turn, 0.3 * pose.nod]) },
    horns: { y: track((pose) => -70 * gone(pose, HORNS)) },
    mane: { scale: track((pose) => 1 + 0.4 * gone(pose, MANE)) },
    puff: { scale: track((pose) => 0.5 + 0.45 * pose.puff) },
    ...side("r", "right", 1),
    ...side("l", "left", -1),
  };
}

function slotTracks(poses, blinks, spell) {
  const track = (read) => timed(poses.map(([time, pose]) => [time, read(pose)]));
  const changeTime = (i) => (i ? poses[i - 1][0] + EXPRESSION_LEAD * (poses[i][0] - poses[i - 1][0]) : 0);
  const expression = (part) => poses.map(([, pose], i) => [changeTime(i), pose[part]]);
  const blinking = blinks.flatMap((start) => BLINK.map(([after, eyes]) => [start + after, eyes]));
  const spellTracks = spell.flatMap((drawings, layer) =>
    Object.keys(drawings).map((slot) => [
      slot,
      { show: track((pose) => (share(pose, layer) ? slot : null)), alpha: track((pose) => share(pose, layer)) },
    ]),
  );
  return {
    eyes: { show: timed([...expression("eyes"), ...blinking]) },
    mouth: { show: timed(expression("mouth")) },
    puff: { alpha: track((pose) => 1 - Math.abs(1 - pose.puff)) },
    ...Object.fromEntries(spellTracks),
  };
}

/** The animations of `motions`, showing the first `layers` layers of `spell` wherever a pose does not say otherwise. */
export function animationsOf(motions, spell, layers) {
  const animationOf = ({ poses: changes, blinks = [] }) => {
    const poses = changes.map(([time, pose]) => [time, { ...REST, spell: layers, ...pose }]);
    const [duration] = poses.at(-1);
    return { duration, bones: boneTracks(poses, duration), slots: slotTracks(poses, blinks, spell) };
  };
  return Object.fromEntries(Object.entries(motions).map(([name, motion]) => [name, animationOf(motion)]));
}
