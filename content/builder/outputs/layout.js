import { check, checkKeys, toJson, within } from "../core/check.js";
import { apply, IDENTITY, invert, multiply, pair, placement } from "../core/matrix.js";
import { SCREEN } from "../core/screen.js";
import { KINDS } from "./layoutKinds.js";
import { expandTimeline, timelinePictures } from "./layoutTimeline.js";
import { color, decimal, opacity, point, scalePair } from "./layoutValues.js";

const descendants = (nodes) => nodes.flatMap((node) => [node, ...descendants(node.children)]);

/** The anchor as the loader will read it. A `pivot` names it as a point of the picture's drawing. */
function anchorOf({ anchor, pivot }, { box, anchor: usual = [0, 0] }) {
  check(!pivot || box, "a pivot needs a picture");
  const exact = pivot ? [(pivot[0] - box[0]) / box[2], 1 - (pivot[1] - box[1]) / box[3]] : pair(anchor ?? usual);
  return exact.map((value) => Math.round(value * 100) / 100);
}

/** A picture that is given no place stands where it was drawn. */
function positionOf({ at, sceneAt }, { box }, anchor, { toLayout, height }) {
  if (at) return at;
  const drawnAt = box && [box[0] + anchor[0] * box[2], height - box[1] - (1 - anchor[1]) * box[3]];
  return sceneAt || drawnAt ? apply(invert(toLayout), sceneAt ?? drawnAt) : [0, 0];
}

/** Resolves to the node's `json`, and enters the node in `context.placed` for the timeline. */
async function expandNode(node, context) {
  const { options } = node;
  const made = await context.made.get(node);
  const anchor = anchorOf(options, made);
  const position = positionOf(options, made, anchor, context);
  const { rotate = 0, alpha = 1 } = options;
  const scale = pair(options.scale ?? 1);
  const [width, height] = made.size ?? [0, 0];
  const json = {
    Name: node.name,
    ...made.json,
    ActionTag: context.placed.length + 1,
    Tag: options.tag,
    AnchorPoint: scalePair(anchor),
    Position: point(position),
    Scale: scalePair(scale),
    ...(rotate && { RotationSkewX: decimal(rotate), RotationSkewY: decimal(rotate) }),
    CColor: options.color && color(options.color),
    Alpha: opacity(alpha),
    VisibleForFrame: !options.hidden,
    UserData: options.data,
    CallBackName: options.touch ? "" : undefined,
  };
  context.placed.push({ node, tag: json.ActionTag, position, anchor, scale, rotate, alpha });
  // A parent that starts shrunk to nothing holds its children as it will once it has grown.
  const turned = placement(
    position,
    -rotate,
    scale.map((factor) => factor || 1),
  );
  const toParent = multiply(turned, placement([-anchor[0] * width, -anchor[1] * height]));
  const inside = { ...context, toLayout: multiply(context.toLayout, toParent) };
  return { ...json, Children: await expandNodes(node.children, inside) };
}

async function expandNodes(nodes, context) {
  const expanded = [];
  for (const node of nodes) expanded.push(await within(`node "${node.name}"`, () => expandNode(node, context)));
  return expanded;
}

async function makeLayout(session, path, nodes, options) {
  const { size = [SCREEN.width, SCREEN.height] } = options;
  const made = new Map(descendants(nodes).map((node) => [node, KINDS[node.kind](session, node)]));
  await Promise.allSettled(made.values());
  const context = { made, placed: [], toLayout: IDENTITY, height: size[1] };
  const Children = await expandNodes(nodes, context);
  await Promise.all(timelinePictures(options).map((image) => session.result(image.path ?? image, "picture")));
  const data = {
    ObjectData: { Name: "Layer", ctype: "LayerObjectData", Size: point(size), Children },
    ...(await expandTimeline(options, context.placed)),
  };
  return { files: [{ path, text: toJson({ Content: { Content: data } }) }], data, size };
}

/** A layout file: its nodes from back to front, and as options its `size` and its `timeline` or `animations`. */
export function layout(path, children, options = {}) {
  checkKeys(options, ["size", "timeline", "animations"], path);
  const nodes = children.flat(Infinity).filter(Boolean);
  check(
    nodes.every((node) => node.children),
    `${path}: a layout holds nodes; put a picture into a sprite`,
  );
  const resources = descendants(nodes).flatMap(({ content, options: own }) => [
    content,
    own.image,
    own.pressed,
    own.disabled,
  ]);
  return {
    kind: "layout",
    path,
    includes: [...resources, ...timelinePictures(options)].filter((resource) => resource?.make),
    make: (session) => makeLayout(session, path, nodes, options),
  };
}
