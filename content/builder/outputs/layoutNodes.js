// The nodes of a layout. Each takes its name first, and ends with optional options and optional children.
import { check, checkKeys } from "../core/check.js";

const PLACING = ["at", "sceneAt", "anchor", "scale", "rotate", "alpha", "color", "hidden", "tag", "data", "touch"];
const PICTURE = ["pivot", "flipX", "flipY", "additive"];
const PANEL = ["size", "clip", "fill", "fillAlpha", "image", "slice"];
const OPTIONS = {
  layer: PANEL,
  scrollView: [...PANEL, "vertical"],
  listView: [...PANEL, "vertical"],
  pageView: [...PANEL, "vertical"],
  sprite: PICTURE,
  imageView: [...PICTURE, "size", "slice"],
  button: [...PICTURE, "size", "slice", "pressed", "disabled", "enabled", "text", "font", "fontSize", "textColor"],
  marker: [],
  label: ["font", "fontSize", "size", "align", "valign", "outline", "shadow"],
  bitmapLabel: ["text"],
  actor: ["skin", "animation", "loop"],
  emitter: [],
  nested: [],
  tileMap: [],
};

function node(kind, name, content, rest) {
  const [options = {}, children = []] = Array.isArray(rest[0]) ? [{}, rest[0]] : rest;
  check(typeof name === "string", `a ${kind} takes its name first`);
  checkKeys(options, [...PLACING, ...OPTIONS[kind]], `${kind} "${name}"`);
  return { kind, name, content, options, children: children.flat(Infinity).filter(Boolean) };
}

const container =
  (kind) =>
  (name, ...rest) =>
    node(kind, name, null, rest);
const showing =
  (kind) =>
  (name, content, ...rest) =>
    node(kind, name, content, rest);

export const layer = container("layer");
export const scrollView = container("scrollView");
export const listView = container("listView");
export const pageView = container("pageView");
/** A plain engine node that only marks a place. */
export const marker = container("marker");

export const sprite = showing("sprite");
export const imageView = showing("imageView");
export const button = showing("button");
export const label = showing("label");
export const bitmapLabel = showing("bitmapLabel");
/** A skeleton on the stage. */
export const actor = showing("actor");
/** A particle system on the stage. */
export const emitter = showing("emitter");
/** Another layout, with names and a timeline of its own. */
export const nested = showing("nested");
export const tileMap = showing("tileMap");
