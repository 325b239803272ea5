import path from "node:path";
import { checkKeys } from "../core/check.js";
import { plist } from "./plist.js";

const KEYS = `texture additive space duration burst rate capacity life x y direction radius speed gravityX gravityY drag
  orbit sway swayRate size sizeCurve rotation spin tints colorCurve`.split(/\s+/);

/** A particle file, with the keys of docs/formats.md. Its `texture` is a picture, or the path of one. */
export function particles(file, settings) {
  checkKeys(settings, KEYS, file);
  const { texture } = settings;
  const texturePath = texture?.path ?? texture;
  return {
    kind: "particles",
    path: file,
    includes: texture?.path ? [texture] : [],
    async make(session) {
      const { entry } = await session.result(texturePath, "picture");
      const text = plist({ ...settings, texture: path.posix.relative(path.posix.dirname(file), texturePath) });
      return { files: [{ path: file, text }], settings, texture: entry };
    },
  };
}
