import { readdirSync } from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { check, within } from "./check.js";

const NOT_CONTENT = /^(builder|kit)\//;

/** Every source file under `root`, relative to it, in a fixed order. */
export function sourceFiles(root, folder = "") {
  return readdirSync(path.join(root, folder), { withFileTypes: true })
    .filter(({ name }) => !name.startsWith(".") && name !== "node_modules")
    .flatMap((entry) => (entry.isDirectory() ? sourceFiles(root, `${folder}${entry.name}/`) : folder + entry.name))
    .sort();
}

function enter(catalog, output, source) {
  check(typeof output.make === "function", "the default export holds something that is not an output");
  check(/^[\w-][\w ./-]*$/.test(output.path) && !output.path.includes(".."), `"${output.path}" is no resource path`);
  const earlier = catalog.get(output.path);
  if (earlier) {
    const same = earlier.output === output || (output.identity && output.identity() === earlier.output.identity?.());
    check(same, `"${output.path}" is already declared in ${earlier.source}`);
    return;
  }
  catalog.set(output.path, { output, source });
  for (const inner of output.includes ?? []) enter(catalog, inner, source);
}

/** Imports every content module, and maps each declared path to `{ output, source }`. */
export async function loadCatalog(root) {
  const catalog = new Map();
  const modules = sourceFiles(root).filter((file) => /(?<!\.test)\.js$/.test(file) && !NOT_CONTENT.test(file));
  for (const source of modules) {
    await within(source, async () => {
      const { default: outputs } = await import(pathToFileURL(path.join(root, source)));
      for (const output of [outputs].flat(Infinity).filter(Boolean)) enter(catalog, output, source);
    });
  }
  return catalog;
}
