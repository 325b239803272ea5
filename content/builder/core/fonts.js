import { readFile } from "node:fs/promises";
import { createRequire } from "node:module";

const FACES = {
  latin: "@fontsource/fredoka/files/fredoka-latin-600-normal.woff",
  chinese: "@fontsource/zcool-kuaile/files/zcool-kuaile-chinese-simplified-400-normal.woff",
};

/** The face as TrueType with every character that it has, so that a new line of text never needs a new font. */
async function convert(source) {
  const { default: subsetFont } = await import("subset-font");
  let everyCharacter = "";
  for (let code = 0x20; code < 0xffff; code++) {
    if (code < 0xd800 || code > 0xdfff) everyCharacter += String.fromCharCode(code);
  }
  const woff = await readFile(createRequire(import.meta.url).resolve(source));
  return subsetFont(woff, everyCharacter, { targetFormat: "truetype", noLayoutClosure: true });
}

/** The cache entry of the "latin" or the "chinese" font. */
export function fontEntry(cache, face) {
  return cache.entry([FACES[face]], async () => ({ data: await convert(FACES[face]) }));
}
