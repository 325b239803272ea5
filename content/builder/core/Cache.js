import { existsSync, mkdirSync, readFileSync, renameSync, writeFileSync } from "node:fs";
import path from "node:path";
import { hashOf } from "./hash.js";

/** Writes under a temporary name first, so that another build never sees half a file. */
export function writeAtomically(file, data) {
  const temporary = `${file}.${process.pid}.tmp`;
  mkdirSync(path.dirname(file), { recursive: true });
  writeFileSync(temporary, data);
  renameSync(temporary, file);
}

/** Finished work, kept by the hash of all that went into it. Several builds may share one folder at once. */
export class Cache {
  #folder;
  #salt;
  #entries = new Map();
  made = 0;

  /** `salt` stands for the tools: when it changes, nothing is reused. */
  constructor(folder, salt) {
    this.#folder = folder;
    this.#salt = salt;
  }

  /** Resolves to `{ key, file, ...facts }`, calling `make` for `{ data, ...facts }` only when nobody has before. */
  entry(inputs, make) {
    const key = hashOf(this.#salt, ...inputs);
    if (!this.#entries.has(key)) this.#entries.set(key, this.#load(key, make));
    return this.#entries.get(key);
  }

  async #load(key, make) {
    const file = path.join(this.#folder, key.slice(0, 2), key);
    const factsFile = `${file}.json`;
    if (!existsSync(factsFile) || !existsSync(file)) {
      const { data, ...facts } = await make();
      writeAtomically(file, data);
      writeAtomically(factsFile, JSON.stringify(facts));
      this.made++;
    }
    return { key, file, ...JSON.parse(readFileSync(factsFile, "utf8")) };
  }
}
