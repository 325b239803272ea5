// For each kind of node: the keys of its own in a layout file (`json`), its `size`, its default `anchor`, and for a
// picture the `box` of the drawing that it shows.
import { check } from "../core/check.js";
import { pair } from "../core/matrix.js";
import { color, fileReference, opacity, pathOf, point } from "./layoutValues.js";

const CENTRE = [0.5, 0.5];
const DEFAULT_FONT = "fonts/latin.ttf";
const GL = { one: 1, oneMinusSourceAlpha: 771 };

const blend = (additive) => ({ Src: GL.one, Dst: additive ? GL.one : GL.oneMinusSourceAlpha });

/** `slice` is the width of the border that is not stretched. */
function nineSlice(slice, picture) {
  if (!slice) return {};
  check(picture, "slice needs a picture");
  const [x, y] = pair(slice);
  const [Scale9Width, Scale9Height] = [picture.size[0] - 2 * x, picture.size[1] - 2 * y];
  check(Scale9Width > 0 && Scale9Height > 0, "the slice leaves nothing of the picture to stretch");
  return { Scale9Enable: true, Scale9OriginX: x, Scale9OriginY: y, Scale9Width, Scale9Height };
}

function background(fill, alpha = 1) {
  if (!fill) return {};
  const BackColorAlpha = opacity(alpha);
  if (!Array.isArray(fill)) return { ComboBoxIndex: 1, SingleColor: color(fill), BackColorAlpha };
  const ColorVector = { ScaleX: 0, ScaleY: -1 };
  return { ComboBoxIndex: 2, FirstColor: color(fill[0]), EndColor: color(fill[1]), ColorVector, BackColorAlpha };
}

const pictureOf = (session, image) => image && session.result(pathOf(image), "picture");

function panel(ctype, directionKey) {
  return async (session, { options }) => {
    const { size = [0, 0], clip, fill, fillAlpha, image, slice, vertical } = options;
    const json = {
      ctype,
      Size: point(pair(size)),
      ClipAble: clip,
      FileData: fileReference(image),
      ...background(fill, fillAlpha),
      ...nineSlice(slice, await pictureOf(session, image)),
    };
    if (directionKey) json[directionKey] = vertical ? "Vertical" : "Horizontal";
    return { json, size: pair(size) };
  };
}

async function pictured(session, { content, options }, ctype) {
  const picture = await pictureOf(session, content);
  const size = pair(options.size ?? picture?.size ?? 0);
  const json = {
    ctype,
    Size: point(size),
    FileData: fileReference(content),
    FlipX: options.flipX,
    FlipY: options.flipY,
    BlendFunc: options.additive ? blend(true) : undefined,
    ...nineSlice(options.slice, picture),
  };
  return { json, size, anchor: CENTRE, box: picture?.box };
}

async function button(session, node) {
  const { pressed, disabled, enabled, text, font = DEFAULT_FONT, fontSize = 32, textColor = "#fff" } = node.options;
  const made = await pictured(session, node, "ButtonObjectData");
  await Promise.all([pictureOf(session, pressed), pictureOf(session, disabled)]);
  const { FileData, ...json } = made.json;
  const title = text && {
    ButtonText: text,
    FontResource: fileReference(font),
    FontSize: fontSize,
    TextColor: color(textColor),
  };
  const states = {
    NormalFileData: FileData,
    PressedFileData: fileReference(pressed),
    DisabledFileData: fileReference(disabled),
  };
  return { ...made, json: { ...json, ...states, DisplayState: enabled, ...title } };
}

async function label(session, { content, options }) {
  const { font = DEFAULT_FONT, fontSize = 32, size, align = "center", valign = "center", outline, shadow } = options;
  if (font) await session.result(font, "font");
  const json = {
    ctype: "TextObjectData",
    LabelText: String(content),
    FontResource: fileReference(font),
    FontSize: fontSize,
    HorizontalAlignmentType: { center: "HT_Center", right: "HT_Right" }[align],
    VerticalAlignmentType: { center: "VT_Center", bottom: "VT_Bottom" }[valign],
    ...(size && { IsCustomSize: true, Size: point(size) }),
    ...(outline && { OutlineEnabled: true, OutlineColor: color(outline[0]), OutlineSize: outline[1] }),
    ...(shadow && { ShadowEnabled: true, ShadowColor: color(shadow) }),
  };
  return { json, size, anchor: CENTRE };
}

async function bitmapLabel(session, { content, options }) {
  await session.result(pathOf(content));
  const json = { ctype: "TextBMFontObjectData", LabelBMFontFile_CNB: fileReference(content), LabelText: options.text };
  return { json, anchor: CENTRE };
}

async function actor(session, { content, options: { skin, animation, loop } }) {
  const path = pathOf(content).replace(/(\.json)?$/, ".json");
  const { data } = await session.result(path, "skeleton");
  check(!skin || skin in data.skins, `${path} has no skin "${skin}"`);
  check(!animation || animation in data.animations, `${path} has no animation "${animation}"`);
  return {
    json: {
      ctype: "TQSkeletonObjectData",
      JsonFile: fileReference(path),
      Skin: skin,
      Animation: animation,
      Loop: loop,
    },
  };
}

async function emitter(session, { content }) {
  const { settings } = await session.result(pathOf(content), "particles");
  return {
    json: { ctype: "ParticleObjectData", FileData: fileReference(content), BlendFunc: blend(settings.additive) },
  };
}

async function nested(session, { content }) {
  const { size } = await session.result(pathOf(content), "layout");
  return { json: { ctype: "ProjectNodeObjectData", FileData: fileReference(content) }, size };
}

async function tileMap(session, { content }) {
  await session.result(pathOf(content));
  return { json: { ctype: "GameMapObjectData", FileData: fileReference(content) } };
}

export const KINDS = {
  layer: panel("PanelObjectData"),
  scrollView: panel("ScrollViewObjectData", "ScrollDirectionType"),
  listView: panel("ListViewObjectData", "DirectionType"),
  pageView: panel("PageViewObjectData", "DirectionType"),
  marker: async () => ({ json: { ctype: "SpriteObjectData", LayoutOnly: true } }),
  sprite: (session, node) => pictured(session, node, "SpriteObjectData"),
  imageView: (session, node) => pictured(session, node, "ImageViewObjectData"),
  button,
  label,
  bitmapLabel,
  actor,
  emitter,
  nested,
  tileMap,
};
