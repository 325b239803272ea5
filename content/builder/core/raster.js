// Turns markup into picture files. Runs in the workers; any change here makes every cached picture stale.
import { readFileSync } from "node:fs";
import { Resvg } from "@resvg/resvg-js";
import jpeg from "jpeg-js";
import { PNG } from "pngjs";

const MAX_SIDE = 4096;
const JPEG_QUALITY = 92;
const PAETH_FILTER = 4;
/** Room round a measured drawing for its blurs, which the measure leaves out. */
const BLUR_ROOM = [6, 48, 200];

const grow = ([x, y, width, height], by) => [x - by, y - by, width + 2 * by, height + 2 * by];

function parse({ svg, fonts }, [x, y, width, height], scale) {
  const document = `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
    width="${width}" height="${height}"><g transform="translate(${-x} ${-y}) scale(${scale})">${svg}</g></svg>`;
  try {
    return new Resvg(document, { font: { loadSystemFonts: false, fontFiles: fonts }, logLevel: "off" });
  } catch (error) {
    const [, line, column] = /(\d+):(\d+)/.exec(error.message) ?? [];
    const near = line && document.split("\n")[line - 1].substr(Math.max(0, column - 80), 120);
    throw new Error(near ? `${error.message}, near: ${near}` : error.message);
  }
}

/** The whole pixels that the drawing's shapes reach, or null when it has none. */
function reach(tree) {
  const box = tree.getBBox();
  if (!box || !Number.isFinite(box.width + box.height)) return null;
  return [Math.floor(box.x), Math.floor(box.y), Math.ceil(box.width) + 1, Math.ceil(box.height) + 1];
}

function cut(image, [x, y, width, height]) {
  const data = Buffer.alloc(width * height * 4);
  for (let row = 0; row < height; row++) {
    const from = ((y + row) * image.width + x) * 4;
    image.data.copy(data, row * width * 4, from, from + width * 4);
  }
  return { data, width, height };
}

/** The rasteriser mislays translucent groups that lie far off its canvas, so the canvas grows towards them. */
function marginFor(tree, [, , width, height]) {
  const [x, y, reachWidth, reachHeight] = reach(tree) ?? [0, 0, 0, 0];
  const overhangX = Math.max(-x, x + reachWidth - width);
  const overhangY = Math.max(-y, y + reachHeight - height);
  return Math.ceil(Math.min(Math.max(0, overhangX - width / 2, overhangY - height / 2) / 2, MAX_SIDE / 4));
}

/** The premultiplied pixels of `area`, which is measured after scaling. */
function paint(job, area, scale) {
  const [, , width, height] = area;
  if (Math.max(width, height) > MAX_SIDE) throw new Error(`${width} x ${height} is larger than ${MAX_SIDE} a side`);
  let tree = parse(job, area, scale);
  const margin = job.roomy ? MAX_SIDE / 4 : marginFor(tree, area);
  if (margin > 0) tree = parse(job, grow(area, margin), scale);
  const canvas = tree.render();
  const image = { data: canvas.pixels, width: canvas.width, height: canvas.height };
  return margin > 0 ? cut(image, [margin, margin, width, height]) : image;
}

function inkedArea({ data, width, height }) {
  let [left, top, right, bottom] = [width, height, -1, -1];
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      if (data[(y * width + x) * 4 + 3] === 0) continue;
      if (x < left) left = x;
      if (x > right) right = x;
      if (y < top) top = y;
      bottom = y;
    }
  }
  if (right < 0) throw new Error("the drawing is empty; a clear picture needs a size");
  return [left, top, right - left + 1, bottom - top + 1];
}

/** Paints just what the drawing shows, with `pad` clear pixels round it. */
function paintCropped(job, scale, pad) {
  const shapes = reach(parse(job, [0, 0, 1, 1], scale)) ?? [0, 0, 1, 1];
  for (const room of BLUR_ROOM) {
    const area = grow(shapes, room + pad);
    const image = paint(job, area, scale);
    const [x, y, width, height] = grow(inkedArea(image), pad);
    if (x > 0 && y > 0 && x + width < image.width && y + height < image.height) {
      return { image: cut(image, [x, y, width, height]), area: [area[0] + x, area[1] + y, width, height], scale };
    }
  }
  throw new Error("the drawing has no edge to crop to; give it a box");
}

function paintFitted(job, [width, height], pad) {
  const [x, y, inkWidth, inkHeight] = paintCropped(job, 1, 0).area;
  const scale = Math.min((width - 2 * pad) / inkWidth, (height - 2 * pad) / inkHeight);
  const area = [(x + inkWidth / 2) * scale - width / 2, (y + inkHeight / 2) * scale - height / 2, width, height];
  return { image: paint(job, area, scale), area, scale };
}

function paintBox(job, [x, y, width, height], scale) {
  const area = [x * scale, y * scale, Math.round(width * scale), Math.round(height * scale)];
  return { image: paint(job, area, scale), area, scale };
}

function unpremultiply({ data }) {
  for (let at = 0; at < data.length; at += 4) {
    const alpha = data[at + 3];
    if (alpha === 0 || alpha === 255) continue;
    for (let channel = at; channel < at + 3; channel++)
      data[channel] = Math.min(255, (data[channel] * 255) / alpha + 0.5);
  }
}

function encodePng(image) {
  return PNG.sync.write(image, { filterType: PAETH_FILTER, deflateLevel: 4, deflateStrategy: 0 });
}

function encodeJpeg(image) {
  for (let at = 0; at < image.data.length; at += 4) {
    const white = 255 - image.data[at + 3];
    for (let channel = at; white > 0 && channel < at + 3; channel++) image.data[channel] += white;
  }
  return jpeg.encode(image, JPEG_QUALITY).data;
}

/** Returns the file's `data`, its `size` in pixels, and the `box` of the drawing that it shows. */
export function render(job) {
  const { box, fit, scale: wantedScale = 1, pad = 1, format = "png" } = job.options;
  let painted;
  if (fit) painted = paintFitted(job, fit, pad);
  else if (box) painted = paintBox(job, box, wantedScale);
  else painted = paintCropped(job, wantedScale, pad);
  const { image, area, scale } = painted;
  if (format === "png") unpremultiply(image);
  return {
    data: format === "png" ? encodePng(image) : encodeJpeg(image),
    size: [image.width, image.height],
    box: area.map((value) => value / scale),
  };
}

/** Copies PNG files onto one clear page. */
export function compose({ size: [width, height], pieces }) {
  const page = new PNG({ width, height, fill: true });
  for (const { file, x, y } of pieces) {
    const piece = PNG.sync.read(readFileSync(file));
    PNG.bitblt(piece, page, 0, 0, piece.width, piece.height, x, y);
  }
  return { data: encodePng(page), size: [width, height] };
}
