import { readFileSync } from "node:fs";
import { Cache } from "./Cache.js";
import { loadCatalog } from "./catalog.js";
import { check, within } from "./check.js";
import { fontEntry } from "./fonts.js";
import { hashOf } from "./hash.js";
import { withProps } from "./props.js";
import { selfContained } from "./svg.js";
import { WorkerCrash, Workers } from "./Workers.js";

const TOOLS = ["./raster.js", "./props.js", "./fonts.js", "../../package-lock.json"];

/**
 * One run of the builder: makes outputs on demand, each once.
 * An output is `{ path, make(session), includes? }`; `make` resolves to `{ files, ...facts }`, and a file is
 * `{ path, text }` or `{ path, entry }` with an entry of the cache.
 */
export class Session {
  #results = new Map();
  workers = new Workers();

  static async open(root, cacheFolder) {
    return new Session(await loadCatalog(root), cacheFolder);
  }

  constructor(catalog, cacheFolder) {
    this.catalog = catalog;
    this.cache = new Cache(cacheFolder, hashOf(...TOOLS.map((file) => readFileSync(new URL(file, import.meta.url)))));
  }

  /** The declared paths that start with one of the prefixes, or whose module's path does. */
  select(prefixes) {
    const chosen = (name) => prefixes.some((prefix) => name.startsWith(prefix));
    return [...this.catalog].filter(([path, { source }]) => chosen(path) || chosen(source)).map(([path]) => path);
  }

  /** What the output declared under `path` makes. With a `kind`, any other kind of output is refused. */
  async result(path, kind) {
    const { output, source } = this.catalog.get(path) ?? {};
    check(output && (!kind || output.kind === kind), `no ${kind ?? "file"} "${path}" is declared`);
    if (!this.#results.has(path))
      this.#results.set(
        path,
        within(`${source}: ${path}`, () => output.make(this)),
      );
    return this.#results.get(path);
  }

  /** Rasterises a drawing into a cache entry with its `size` and `box`. */
  render(drawing, options = {}) {
    const svg = selfContained(drawing);
    return this.cache.entry([svg, JSON.stringify(options)], async () => {
      const faces = svg.includes("<text") ? ["latin", "chinese"] : [];
      const fonts = (await Promise.all(faces.map((face) => fontEntry(this.cache, face)))).map(({ file }) => file);
      const attempt = (roomy) => this.workers.run("render", () => ({ svg: withProps(svg), fonts, options, roomy }));
      return attempt(false).catch((error) => (error instanceof WorkerCrash ? attempt(true) : Promise.reject(error)));
    });
  }

  /** Puts rendered pieces, each `{ entry, x, y }`, on one page. */
  compose(size, pieces) {
    const inputs = [`${size}`, ...pieces.map(({ entry, x, y }) => `${entry.key} ${x} ${y}`)];
    const job = { size, pieces: pieces.map(({ entry, x, y }) => ({ file: entry.file, x, y })) };
    return this.cache.entry(inputs, () => this.workers.run("compose", () => job));
  }

  close() {
    this.workers.close();
  }
}
