import { check, checkKeys, toJson, within } from "../core/check.js";
import { channels } from "../core/color.js";
import { pair } from "../core/matrix.js";
import { atlasFiles } from "./atlas.js";
import { expandAnimation } from "./skeletonAnimation.js";

const isDrawing = (art) => typeof art === "string" || Array.isArray(art);

/** From one point of the drawing to another, in the file's space, where y points up. */
const offset = ([fromX, fromY], [toX, toY]) => [toX - fromX, fromY - toY];

function expandBones(described) {
  const bones = new Map([["root", { at: [0, 0], json: { name: "root" } }]]);
  for (const [name, bone] of Object.entries(described)) {
    checkKeys(bone, ["parent", "at", "rotate", "scale"], `bone "${name}"`);
    const { parent = "root", at = bones.get(parent)?.at, rotate, scale } = bone;
    check(name !== "root", 'the bone "root" is always there, at the origin');
    check(bones.has(parent), `bone "${name}": its parent "${parent}" must be listed before it`);
    const position = offset(bones.get(parent).at, at);
    const json = {
      name,
      parent,
      position,
      rotation: rotate && -rotate,
      scale: scale === undefined ? scale : pair(scale),
    };
    bones.set(name, { at, json });
  }
  return bones;
}

function expandSlots(described, bones) {
  const slots = Object.entries(described).map(([name, description]) => {
    const slot = isDrawing(description) ? { art: description } : description;
    checkKeys(slot, ["bone", "art", "show", "box", "alpha", "color", "additive"], `slot "${name}"`);
    const { bone = name, box, art = box && "", alpha = 1, color = "#fff", additive } = slot;
    check(bones.has(bone), `slot "${name}": there is no bone "${bone}"`);
    const { show = art === undefined || isDrawing(art) ? name : Object.keys(art)[0] } = slot;
    const rgba = [...channels(color).map((channel) => channel / 255), alpha];
    return [name, { name, bone, box, art, show, color: rgba, additive }];
  });
  return new Map(slots);
}

/** Every `{ skin, slot, name, drawing, box }`. A lone drawing is named like its slot's setup attachment. */
function listAttachments(slots, skins) {
  const ownArt = Object.fromEntries([...slots].map(([name, { art }]) => [name, art]));
  return [["default", ownArt], ...Object.entries(skins)].flatMap(([skin, arts]) =>
    Object.entries(arts).flatMap(([slotName, art]) => {
      const slot = slots.get(slotName);
      check(slot, `skin "${skin}": there is no slot "${slotName}"`);
      const named = isDrawing(art) ? { [slot.show ?? slotName]: art } : (art ?? {});
      return Object.entries(named).map(([name, part]) => {
        const { art: drawing, box = slot.box } = isDrawing(part) ? { art: part } : part;
        return { skin, slot, name, drawing, box };
      });
    }),
  );
}

/** Renders the attachments into regions and skins. Equal pictures share a region, unless the game may write into it. */
async function renderSkins(session, attachments, bones, scale) {
  const entries = await Promise.all(
    attachments.map(({ skin, slot, name, drawing, box }) =>
      within(`skin "${skin}", slot "${slot.name}", attachment "${name}"`, () =>
        session.render(drawing, { box: box ?? (drawing === "" ? [0, 0, 2, 2] : undefined), scale }),
      ),
    ),
  );
  const regions = new Map();
  const skins = { default: [] };
  attachments.forEach(({ skin, slot, name, box }, index) => {
    const entry = entries[index];
    const ownName = `${skin}/${slot.name}/${name}`;
    const key = box ? ownName : entry.key;
    if (!regions.has(key)) regions.set(key, { name: ownName, size: entry.size, entry });
    const [x, y, width, height] = entry.box;
    const position = offset(bones.get(slot.bone).at, [x + width / 2, y + height / 2]);
    (skins[skin] ??= []).push({
      slot: slot.name,
      name,
      region: regions.get(key).name,
      position,
      size: [width, height],
    });
  });
  return { regions: [...regions.values()], skins };
}

async function makeSkeleton(session, base, description) {
  checkKeys(description, ["bones", "slots", "skins", "animations", "resolution"], "skeleton");
  const bones = expandBones(description.bones ?? {});
  const slots = expandSlots(description.slots, bones);
  const attachments = listAttachments(slots, description.skins ?? {});
  const holds = (slot, name) => attachments.some((attachment) => attachment.slot === slot && attachment.name === name);
  const { regions, skins } = await renderSkins(session, attachments, bones, description.resolution);
  for (const skin of Object.keys(description.skins ?? {})) skins[skin] ??= [];

  const animations = {};
  for (const [name, animation] of Object.entries(description.animations ?? {})) {
    animations[name] = await within(`animation "${name}"`, () => expandAnimation(animation, { bones, slots, holds }));
  }
  const slotJson = (slot) => {
    const { name, bone, show, color, additive } = slot;
    check(!show || show === name || holds(slot, show), `slot "${name}": there is no attachment "${show}" to show`);
    return { name, bone, attachment: holds(slot, show) ? show : undefined, color, additive };
  };
  const data = {
    bones: [...bones.values()].map(({ json }) => json),
    slots: [...slots.values()].map(slotJson),
    skins,
    animations,
  };
  const files = [{ path: `${base}.json`, text: toJson(data) }, ...(await atlasFiles(session, base, regions))];
  return { files, data, regions };
}

/** A skeleton's .json, .atlas and pages, from parts that are drawn in place round the origin. */
export function skeleton(path, description) {
  const base = path.replace(/\.json$/, "");
  return { kind: "skeleton", path: `${base}.json`, make: (session) => makeSkeleton(session, base, description) };
}
