import { readFileSync } from "node:fs";
import { check } from "./check.js";
import { hashOf } from "./hash.js";

const definitions = new Map();

/**
 * Registers a gradient, clip path, mask, pattern or filter, written without an id, and returns "url(#id)".
 * The id comes from the content, and a picture carries just the definitions that it uses.
 */
export function define(element) {
  const id = `def-${hashOf(element).slice(0, 12)}`;
  if (!definitions.has(id)) definitions.set(id, element.trim().replace(/^<\w+/, `$& id="${id}"`));
  return `url(#${id})`;
}

/** A drawing is SVG markup, or a nested array of drawings in which false, null and undefined are skipped. */
export function markup(drawing) {
  if (Array.isArray(drawing)) return drawing.map(markup).join("");
  if (drawing === false || drawing === null || drawing === undefined) return "";
  check(typeof drawing === "string", `a drawing is SVG markup or an array of drawings, not a ${typeof drawing}`);
  return drawing;
}

/** The drawing's markup together with the registered definitions that it needs. */
export function selfContained(drawing) {
  const body = markup(drawing);
  const used = new Set();
  const collect = (text) => {
    for (const [id] of text.matchAll(/(?<=#)def-[0-9a-f]{12}/g)) {
      if (!used.has(id) && used.add(id)) collect(definitions.get(id));
    }
  };
  collect(body);
  const svg = `<defs>${[...used].map((id) => definitions.get(id)).join("")}</defs>${body}`;
  const slip = /undefined|NaN(?![\w+/]{12})|\[object Object\]/.exec(svg.replace(/"data:[^"]*"/g, ""));
  check(!slip, `the drawing holds "${slip?.[0]}": ${slip?.input.substr(Math.max(0, slip.index - 70), 110)}`);
  return svg;
}

/** The content of an SVG file as a drawing, with ids that clash with no other file's. */
export function svgFile(url) {
  const text = readFileSync(url, "utf8");
  const content = /<svg[^>]*>([^]*)<\/svg>/.exec(text);
  check(content, `${url} is not an SVG file`);
  return prefixIds(content[1], `file-${hashOf(text).slice(0, 8)}-`);
}

export function prefixIds(svg, prefix) {
  return svg.replace(/\bid="|url\(#|href="#/g, `$&${prefix}`);
}

export const escapeXml = (text) => String(text).replace(/[<>&"]/g, (character) => `&#${character.charCodeAt(0)};`);
