import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { check } from "./check.js";
import { prefixIds } from "./svg.js";

const ENTRY_START = '\n\t\t"';
let entries;

/** Each prop's JSON by name. The set is a hundred megabytes, so it is cut at its entries rather than parsed whole. */
function propEntries() {
  if (entries) return entries;
  const set = readFileSync(createRequire(import.meta.url).resolve("@iconify-json/fluent-emoji/icons.json"));
  const end = set.indexOf('\n\t"aliases"');
  entries = new Map();
  for (let at = set.indexOf(ENTRY_START); at >= 0 && at < end; at = set.indexOf(ENTRY_START, at)) {
    const nameStart = at + ENTRY_START.length;
    const open = set.indexOf("{", nameStart);
    at = set.indexOf("\n\t\t}", open);
    entries.set(set.toString("utf8", nameStart, set.indexOf('"', nameStart)), set.subarray(open, at));
  }
  return entries;
}

/** Every prop's name, without the skin-tone variants. */
export function propNames() {
  return [...propEntries().keys()].filter((name) => !/-(medium|dark|light)$/.test(name));
}

/** The props shade themselves through an alpha that is multiplied until it is solid, which leaves ragged edges. */
const withSmoothEdges = (body) => body.replaceAll(' 127 0"', ' 1 0"');

/** Adds the definition of every prop that the markup refers to as "#prop-NAME". */
export function withProps(svg) {
  const names = new Set([...svg.matchAll(/href="#prop-([^"]+)"/g)].map((match) => match[1]));
  const definitions = [...names].map((name) => {
    const entry = propEntries().get(name);
    check(entry, `there is no prop "${name}" (search with: node builder/sheet.js props WORD)`);
    const { body } = JSON.parse(`${entry}}`);
    return `<g id="prop-${name}">${prefixIds(withSmoothEdges(body), `of-${name}-`)}</g>`;
  });
  return `<defs>${definitions.join("")}</defs>${svg}`;
}
