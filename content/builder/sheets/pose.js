import { apply, multiply, placement } from "../core/matrix.js";
import { easedFraction } from "../outputs/keyframes.js";
import { image, tinted } from "./grid.js";

const FLIP = [1, 0, 0, -1, 0, 0];

function valueAt(keys, time) {
  const index = keys.findLastIndex((key) => key.time <= time + 1e-6);
  const [key, next] = [keys[index], keys[index + 1]];
  if (!key?.ease || !next) return key?.value;
  const fraction = easedFraction(key.ease, (time - key.time) / (next.time - key.time));
  const blend = (from, to) => from + (to - from) * fraction;
  return Array.isArray(key.value)
    ? key.value.map((from, i) => blend(from, next.value[i]))
    : blend(key.value, next.value);
}

/**
 * Draws a made skeleton as the game would, `time` seconds into an animation. `replaced` maps slots to rendered pictures.
 * Returns the `drawing`, the `corners` of its parts and the places of its `bones`, all with y down.
 */
export function pose({ data, regions }, { animation, time = 0, skin, replaced = {} }) {
  const keyed = (property, target, otherwise) => {
    const timelines = data.animations[animation]?.timelines ?? [];
    const timeline = timelines.find((line) => line.property === property && (line.bone ?? line.slot) === target);
    const value = timeline && valueAt(timeline.keys, time);
    return value === undefined ? otherwise : value;
  };
  const world = {};
  for (const { name, parent, position = [0, 0], rotation = 0, scale = [1, 1] } of data.bones) {
    const local = placement(
      keyed("position", name, [0, 0]).map((shift, axis) => position[axis] + shift),
      rotation + keyed("rotation", name, 0),
      keyed("scale", name, [1, 1]).map((factor, axis) => scale[axis] * factor),
    );
    world[name] = multiply(parent ? world[parent] : FLIP, local);
  }

  const attachments = [...(data.skins[skin] ?? []), ...data.skins.default];
  const corners = [];
  const order = keyed("order", undefined, null) ?? data.slots.map(({ name }) => name);
  const parts = order.map((slotName) => {
    const slot = data.slots.find(({ name }) => name === slotName);
    const shown = keyed("attachment", slotName, slot.attachment);
    const attachment = attachments.find((candidate) => candidate.slot === slotName && candidate.name === shown);
    const color = keyed("color", slotName, slot.color);
    if (!attachment || color[3] <= 0) return "";
    const [width, height] = attachment.size;
    const matrix = multiply(world[slot.bone], placement(attachment.position, 0, [1, -1]));
    for (const x of [-width, width]) corners.push(...[-height, height].map((y) => apply(matrix, [x / 2, y / 2])));
    const entry = replaced[slotName] ?? regions.find(({ name }) => name === attachment.region).entry;
    return `<g transform="matrix(${matrix})">${tinted(image(entry, [-width / 2, -height / 2, width, height]), color)}</g>`;
  });
  const bones = Object.entries(world).map(([name, matrix]) => ({ name, at: matrix.slice(4) }));
  return { drawing: parts.join(""), corners, bones };
}
