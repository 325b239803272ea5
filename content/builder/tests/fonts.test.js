import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { sourceFiles } from "../core/catalog.js";
import { CONTENT_ROOT } from "../core/pack.js";
import { workshop } from "./workshop.js";

const CHINESE = /[\p{Script=Han}\u3000-\u303f\uff00-\uffef]/gu;

/** The ranges of characters in a TrueType font's first character map, which is of the segmented format. */
function characterRanges(font) {
  const table = font.readUInt32BE(font.indexOf("cmap") + 8);
  const map = table + font.readUInt32BE(table + 8);
  const bytes = font.readUInt16BE(map + 6);
  const range = (_, index) => [map + 16 + bytes, map + 14].map((list) => font.readUInt16BE(list + 2 * index));
  return Array.from({ length: bytes / 2 }, range);
}

test("the Chinese font has every Chinese character of the game's code and tables", async (t) => {
  const pack = workshop(t);
  await pack.build(({ font }) => font("chinese.ttf", "chinese"));
  const ranges = characterRanges(pack.read("chinese.ttf"));
  const has = (character) =>
    ranges.some(([first, last]) => character.codePointAt(0) >= first && character.codePointAt(0) <= last);

  const code = path.join(CONTENT_ROOT, "../src");
  const used = new Set(
    sourceFiles(code).flatMap((file) => readFileSync(path.join(code, file), "utf8").match(CHINESE) ?? []),
  );
  assert.ok(used.has("尤") && !has("龘"));
  assert.deepEqual(
    [...used].filter((character) => !has(character)),
    [],
  );
});
