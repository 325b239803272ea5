import { readFileSync } from "node:fs";
import { fontEntry } from "../core/fonts.js";

/** A text file, written as given. */
export function file(path, text) {
  return { kind: "file", path, make: async () => ({ files: [{ path, text }] }) };
}

/**
 * A file whose bytes `make()` resolves to. It runs, one call a core, only when its own text, `inputs` (anything that
 * JSON can hold) or one of the `sources` (URLs of the files whose code it calls) has changed.
 * For heavy work `make` is instead the URL of a module, whose `make(inputs)` then runs in a worker.
 */
export function generated(path, { inputs = null, sources = [] }, make) {
  return {
    kind: "file",
    path,
    async make(session) {
      const inWorker = make instanceof URL;
      const code = inWorker ? readFileSync(make) : make.toString();
      const recipe = [JSON.stringify(inputs), code, ...sources.map((url) => readFileSync(new URL(url)))];
      const entry = await session.cache.entry([path, ...recipe], async () => ({
        data: await (inWorker ? session.workers.run("make", () => inputs, make) : session.workers.onFreeCore(make)),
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
