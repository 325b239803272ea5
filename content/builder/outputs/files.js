import { readFileSync } from "node:fs";
import { fontEntry } from "../core/fonts.js";

/** A text file, written as given. */
export function file(path, text) {
  return { kind: "file", path, make: async () => ({ files: [{ path, text }] }) };
}

/**
 * A file whose bytes `make()` resolves to. It runs, one call a core, only when its own text, `inputs` (anything that
 * JSON can hold) or one of the `sources` (URLs of the files whose code it calls) has changed.
 */
export function generated(path, { inputs = null, sources = [] }, make) {
  return {
    kind: "file",
    path,
    async make(session) {
      const recipe = [JSON.stringify(inputs), make.toString(), ...sources.map((url) => readFileSync(new URL(url)))];
      const entry = await session.cache.entry([path, ...recipe], async () => ({
        data: await session.workers.onFreeCore(make),
      }));
      return { files: [{ path, entry }] };
    },
  };
}

/** The "latin" or the "chinese" face as a TrueType file. */
export function font(path, face) {
  return {
    kind: "font",
    path,
    make: async ({ cache }) => ({ files: [{ path, entry: await fontEntry(cache, face) }] }),
  };
}
