import { existsSync, readFileSync, rmdirSync, rmSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { writeAtomically } from "./Cache.js";
import { sourceFiles } from "./catalog.js";
import { check, ContentError } from "./check.js";
import { hashOf } from "./hash.js";
import { Session } from "./Session.js";

export const CONTENT_ROOT = fileURLToPath(new URL("../..", import.meta.url));
export const BUILD_ROOT = path.join(CONTENT_ROOT, "../build");
export const CACHE_FOLDER = process.env.GLIMMERDALE_PACK_CACHE || path.join(BUILD_ROOT, "pack-cache");

const fingerprint = (root) =>
  hashOf(...sourceFiles(root).flatMap((file) => [file, readFileSync(path.join(root, file))]));

/** What the last build left: the fingerprint of its `sources`, and the key of each of its `files`. */
function readManifest(file) {
  return existsSync(file) ? JSON.parse(readFileSync(file, "utf8")) : { sources: null, files: {} };
}

/** Makes all the outputs, and reports every fault rather than just the first. */
async function makeFiles(session, paths) {
  const results = await Promise.allSettled(paths.map((outputPath) => session.result(outputPath)));
  const faults = new Set(results.filter(({ reason }) => reason).map(({ reason }) => reason.message));
  if (faults.size > 0) throw new ContentError([...faults].join("\n"));
  const files = new Map();
  for (const file of results.flatMap(({ value }) => value.files)) {
    check(!files.has(file.path), `two outputs write "${file.path}"; is a picture named like a skeleton's page?`);
    files.set(file.path, file);
  }
  return [...files.values()];
}

function removeWithEmptyFolders(out, file) {
  rmSync(path.join(out, file), { force: true });
  try {
    for (let folder = path.dirname(file); folder !== "."; folder = path.dirname(folder))
      rmdirSync(path.join(out, folder));
  } catch {
    // The first folder that still holds something ends the climb.
  }
}

/**
 * Brings the pack in `out` up to date with the sources in `root`; with `only`, just the outputs under those prefixes.
 * Resolves to how many `files` the pack has, and how many were `made` anew, `written` and `removed`.
 */
export async function buildPack({ root = CONTENT_ROOT, out, cache = CACHE_FOLDER, only }) {
  const manifestFile = `${path.resolve(out)}.manifest.json`;
  const before = readManifest(manifestFile);
  const present = (file) => existsSync(path.join(out, file));
  const sources = fingerprint(root);
  if (before.sources === sources && Object.keys(before.files).every(present)) {
    return { files: Object.keys(before.files).length, made: 0, written: 0, removed: 0 };
  }

  const session = await Session.open(root, cache);
  const files = await makeFiles(session, session.select(only ?? [""])).finally(() => session.close());
  const keys = Object.fromEntries(files.map((file) => [file.path, file.entry?.key ?? hashOf(file.text)]));
  const changed = files.filter((file) => before.files[file.path] !== keys[file.path] || !present(file.path));
  const stale = only ? [] : Object.keys(before.files).filter((file) => !(file in keys));

  // Should the build be cut short, the manifest must vouch for none of the files that were being replaced.
  const unsure = Object.fromEntries(changed.map((file) => [file.path, null]));
  writeAtomically(manifestFile, JSON.stringify({ sources: null, files: { ...before.files, ...unsure } }));
  for (const file of stale) removeWithEmptyFolders(out, file);
  for (const file of changed) writeAtomically(path.join(out, file.path), file.text ?? readFileSync(file.entry.file));
  const after = only ? { sources: null, files: { ...before.files, ...keys } } : { sources, files: keys };
  writeAtomically(manifestFile, JSON.stringify(after));
  return { files: files.length, made: session.cache.made, written: changed.length, removed: stale.length };
}
