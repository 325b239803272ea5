import { check, checkKeys } from "../core/check.js";
import { pair } from "../core/matrix.js";
import { SCREEN } from "../core/screen.js";
import { markup } from "../core/svg.js";

/** The box of that size whose middle is the drawing's origin. */
function centredBox(size) {
  const [width, height] = pair(size);
  return [-width / 2, -height / 2, width, height];
}

/** A PNG or JPEG file of a drawing, cropped to what it shows unless `size`, `box` or `fit` says otherwise. */
export function picture(path, drawing, options = {}) {
  checkKeys(options, ["size", "box", "fit", "scale", "pad"], path);
  check(/\.(png|jpg)$/.test(path), `${path}: a picture's name ends in .png or .jpg`);
  const { size, box = size && centredBox(size), fit, scale, pad } = options;
  const format = path.endsWith(".jpg") ? "jpeg" : "png";
  const rendering = { box, fit: fit && pair(fit), scale, pad, format };
  return {
    kind: "picture",
    path,
    drawing,
    identity: () => JSON.stringify([markup(drawing), rendering]),
    async make(session) {
      const entry = await session.render(drawing, rendering);
      return { files: [{ path, entry }], entry, size: entry.size, box: entry.box };
    },
  };
}

/** A background, drawn in scene coordinates, that covers the widest screen. */
export const backdrop = (path, drawing) => picture(path, drawing, { box: SCREEN.box });
