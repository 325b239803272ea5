import { check, checkKeys } from "../core/check.js";
import { channels } from "../core/color.js";
import { pair } from "../core/matrix.js";
import { keyframes } from "./keyframes.js";

function flipped(move) {
  check(Array.isArray(move), `a move is [x, y], not ${move}`);
  return [move[0], -move[1]];
}

/** For each word of a bone's tracks: the file's property, and the file's value for one of the description's. */
const BONE_TRACKS = {
  rotate: ["rotation", (degrees) => -degrees],
  move: ["position", flipped],
  x: ["position", (x) => [x, 0]],
  y: ["position", (y) => [0, -y]],
  scale: ["scale", pair],
};

const mapValues = (keys, convert) => keys.map((key) => ({ ...key, value: convert(key.value) }));
const stepped = (track, duration) => keyframes(track, duration).map(({ time, value }) => ({ time, value }));

function boneTimelines(bone, description, animation, { bones }) {
  checkKeys(description, [...Object.keys(BONE_TRACKS), "ease"], `bone "${bone}"`);
  const { ease = animation.ease, ...tracks } = description;
  check(bones.has(bone), `there is no bone "${bone}"`);
  check(bone !== "root", 'the bone "root" stays still; move a bone below it');
  check(["move", "x", "y"].filter((word) => word in tracks).length <= 1, `bone "${bone}": use one of move, x and y`);
  return Object.entries(tracks).map(([word, track]) => {
    const [property, convert] = BONE_TRACKS[word];
    return { property, bone, keys: mapValues(keyframes(track, animation.duration, ease), convert) };
  });
}

function slotTimelines(name, description, animation, { slots, holds }) {
  checkKeys(description, ["show", "alpha", "color", "ease"], `slot "${name}"`);
  const { show, alpha, color, ease = animation.ease } = description;
  const slot = slots.get(name);
  check(slot, `there is no slot "${name}"`);
  check(alpha === undefined || !color, `slot "${name}": key alpha or color; a color may be ["#rrggbb", alpha]`);
  const timelines = [];
  if (show !== undefined) {
    const keys = stepped(show, animation.duration);
    for (const { value } of keys) check(value === null || holds(slot, value), `slot "${name}" has no "${value}"`);
    timelines.push({ property: "attachment", slot: name, keys });
  }
  if (alpha !== undefined || color) {
    const fromAlpha = (value) => [...slot.color.slice(0, 3), value];
    const fromColor = (value) => {
      const [tint, opacity = slot.color[3]] = [value].flat();
      return [...channels(tint).map((channel) => channel / 255), opacity];
    };
    const keys = mapValues(keyframes(color ?? alpha, animation.duration, ease), color ? fromColor : fromAlpha);
    timelines.push({ property: "color", slot: name, keys });
  }
  return timelines;
}

function eventTimeline(events, duration) {
  const keys = stepped(events, duration).map(({ time, value }) => {
    const [name, text] = [value].flat();
    return { time, value: name, text };
  });
  return { property: "event", keys };
}

/** A key of `order` is null for the setup order, or says which slots move just in front of which. */
function orderTimeline(order, duration, { slots }) {
  const reordered = (moves) => {
    const names = [...slots.keys()];
    for (const [moved, behind] of Object.entries(moves)) {
      check(slots.has(moved) && slots.has(behind), `order: there is no slot "${slots.has(moved) ? behind : moved}"`);
      names.splice(names.indexOf(moved), 1);
      names.splice(names.indexOf(behind) + 1, 0, moved);
    }
    return names;
  };
  return { property: "order", keys: mapValues(stepped(order, duration), (moves) => moves && reordered(moves)) };
}

/** An animation as the skeleton file holds it. `rig` has the `bones`, the `slots`, and `holds(slot, attachment)`. */
export function expandAnimation(animation, rig) {
  checkKeys(animation, ["duration", "ease", "bones", "slots", "events", "order"], "animation");
  const { duration, bones = {}, slots = {}, events, order } = animation;
  check(duration >= 0, "it needs a duration in seconds");
  const timelines = [
    ...Object.entries(bones).flatMap(([name, tracks]) => boneTimelines(name, tracks, animation, rig)),
    ...Object.entries(slots).flatMap(([name, tracks]) => slotTimelines(name, tracks, animation, rig)),
  ];
  if (events) timelines.push(eventTimeline(events, duration));
  if (order !== undefined) timelines.push(orderTimeline(order, duration, rig));
  return { duration, timelines };
}
