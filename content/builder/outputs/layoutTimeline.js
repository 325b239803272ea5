import { check, checkKeys, within } from "../core/check.js";
import { pair } from "../core/matrix.js";
import { keyframes } from "./keyframes.js";
import { color, fileReference, opacity, point } from "./layoutValues.js";

const FRAMES_A_SECOND = 60;
const CUSTOM_EASE = -1;

const shifted = (node, [x, y]) => point([node.position[0] + x, node.position[1] + y]);

function innerAction(play) {
  const { animation = "-- ALL --", loop = false } = typeof play === "string" ? { animation: play } : play;
  return { InnerActionType: loop ? "LoopAction" : "NoLoopAction", CurrentAniamtionName: animation };
}

/** For each word of a node's tracks: its `property`, a key's `frame`, and the value that leaves the node at `rest`. */
const TRACKS = {
  move: { property: "Position", frame: (move, node) => shifted(node, move), rest: () => [0, 0] },
  x: { property: "Position", frame: (x, node) => shifted(node, [x, 0]), rest: () => 0 },
  y: { property: "Position", frame: (y, node) => shifted(node, [0, y]), rest: () => 0 },
  at: { property: "Position", frame: point, rest: (node) => node.position },
  scale: {
    property: "Scale",
    frame: (scale, node) => point(pair(scale).map((factor, axis) => factor * node.scale[axis])),
    rest: () => 1,
  },
  rotate: { property: "RotationSkew", frame: (degrees, node) => point(pair(node.rotate + degrees)), rest: () => 0 },
  anchor: { property: "AnchorPoint", frame: point, rest: (node) => node.anchor },
  alpha: { property: "Alpha", frame: (alpha) => ({ Value: opacity(alpha) }), rest: (node) => node.alpha },
  color: {
    property: "CColor",
    frame: (tint) => ({ Color: color(tint) }),
    rest: ({ node }) => node.options.color ?? "#fff",
  },
  visible: {
    property: "VisibleForFrame",
    frame: (Value) => ({ Value }),
    rest: ({ node }) => !node.options.hidden,
    steps: true,
  },
  image: {
    property: "FileData",
    frame: (image) => ({ TextureFile: fileReference(image) }),
    rest: ({ node }) => node.content,
    steps: true,
  },
  z: { property: "ZOrder", frame: (Value) => ({ Value }), steps: true },
  event: { property: "FrameEvent", frame: (Value) => ({ Value }), steps: true },
  play: { property: "ActionValue", frame: innerAction, steps: true },
};

function tween(ease) {
  if (ease === "hold") return { Tween: false };
  if (ease === "linear") return {};
  const Points = [[0, 0], ease.slice(0, 2), ease.slice(2), [1, 1]].map(([X, Y]) => ({ X, Y }));
  return { EasingData: { Type: CUSTOM_EASE }, Points };
}

/** A lone `timeline` is an animation without a name. */
const animationsOf = ({ timeline, animations = {} }) => (timeline ? [["", timeline]] : Object.entries(animations));

/** The pictures that the layout's `image` tracks show. */
export function timelinePictures(options) {
  return animationsOf(options).flatMap(([, { duration, nodes = {} }]) =>
    Object.values(nodes).flatMap(({ image }) => (image ? keyframes(image, duration).map(({ value }) => value) : [])),
  );
}

/** Adds one animation's keys for one property of a node to the layout's tracks, from frame `start` on. */
function addKeys(tracks, node, word, keys, start) {
  const { property, frame, rest, steps } = TRACKS[word];
  const name = `${node.tag} ${property}`;
  if (!tracks.has(name)) tracks.set(name, { ActionTag: node.tag, Property: property, Frames: [] });
  const { Frames } = tracks.get(name);
  const add = (FrameIndex, value, ease = "hold") => {
    if (Frames.at(-1)?.FrameIndex === FrameIndex) Frames.pop();
    Frames.push({ FrameIndex, ...frame(value, node), ...tween(ease) });
  };
  if (rest && Frames.length === 0) add(0, rest(node));
  if (rest) add(start, steps ? rest(node) : keys[0].value);
  keys.forEach(({ time, value, ease }, index) => {
    add(start + Math.round(time * FRAMES_A_SECOND), value, steps || index === keys.length - 1 ? "hold" : ease);
  });
}

function addAnimation(tracks, animation, placed, start) {
  checkKeys(animation, ["duration", "ease", "nodes"], "animation");
  check(animation.duration > 0, "it needs a duration in seconds");
  for (const [name, description] of Object.entries(animation.nodes ?? {})) {
    checkKeys(description, [...Object.keys(TRACKS), "ease"], `node "${name}"`);
    const { ease = animation.ease, ...described } = description;
    const node = placed.find((candidate) => candidate.node.name === name);
    check(node, `there is no node "${name}"`);
    check(
      ["move", "x", "y", "at"].filter((word) => word in described).length <= 1,
      `"${name}": use one of move, x, y, at`,
    );
    for (const [word, track] of Object.entries(described)) {
      addKeys(tracks, node, word, keyframes(track, animation.duration, ease), start);
    }
  }
}

/** The layout file's timeline, on which the animations follow each other. */
export async function expandTimeline(options, placed) {
  check(!(options.timeline && options.animations), "give a timeline or animations, not both");
  const tracks = new Map();
  const ranges = [];
  for (const [Name, animation] of animationsOf(options)) {
    const StartIndex = (ranges.at(-1)?.EndIndex ?? -1) + 1;
    await within(`animation "${Name}"`, () => addAnimation(tracks, animation, placed, StartIndex));
    ranges.push({ Name, StartIndex, EndIndex: StartIndex + Math.round(animation.duration * FRAMES_A_SECOND) });
  }
  return {
    Animation: { Duration: ranges.at(-1)?.EndIndex ?? 0, Speed: 1, Timelines: [...tracks.values()] },
    AnimationList: ranges.filter(({ Name }) => Name),
  };
}
