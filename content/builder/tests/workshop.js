import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { PNG } from "pngjs";
import { sourceFiles } from "../core/catalog.js";
import { buildPack } from "../core/pack.js";

const IMPORTS = `import * as pack from "${new URL("../index.js", import.meta.url)}";
import * as kit from "${new URL("../../kit/index.js", import.meta.url)}";`;

/** A temporary pack with a cache of its own, gone when the test ends. */
export function workshop(test) {
  const folder = mkdtempSync(path.join(tmpdir(), "pack-"));
  test.after(() => rmSync(folder, { recursive: true }));
  const out = path.join(folder, "out");
  const read = (file) => readFileSync(path.join(out, file));
  return {
    out,
    read,
    list: () => sourceFiles(out),
    json: (file) => JSON.parse(read(file)),
    png: (file) => PNG.sync.read(read(file)),

    /** Builds from one module, "scene/art.js", whose outputs `describe(pack, kit)` returns; only its text is used. */
    build(describe) {
      // A process imports a module once, so every build gets its sources in a new folder.
      const root = mkdtempSync(path.join(folder, "content-"));
      mkdirSync(path.join(root, "scene"));
      writeFileSync(path.join(root, "package.json"), '{ "type": "module" }');
      writeFileSync(path.join(root, "scene/art.js"), `${IMPORTS}\nexport default (${describe})(pack, kit);`);
      return buildPack({ root, out, cache: path.join(folder, "cache") });
    },
  };
}

export const pixel = ({ data, width }, x, y) => [...data.subarray((y * width + x) * 4, (y * width + x + 1) * 4)];
