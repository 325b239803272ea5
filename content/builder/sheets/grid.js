import { readFileSync } from "node:fs";
import { check } from "../core/check.js";
import { define, escapeXml } from "../core/svg.js";

const SHEET_WIDTH = 1800;
const CAPTION_HEIGHT = 20;
const MARGIN = 5;

/** A rendered picture, stretched over a box. */
export function image(entry, [x, y, width, height]) {
  const data = readFileSync(entry.file);
  const uri = `data:image/${data[0] === 0xff ? "jpeg" : "png"};base64,${data.toString("base64")}`;
  const element = `<image width="${entry.size[0]}" height="${entry.size[1]}" href="${uri}"/>`;
  const fitted = `translate(${x} ${y}) scale(${width / entry.size[0]} ${height / entry.size[1]})`;
  return `<use href="${define(element).slice(4, -1)}" transform="${fitted}"/>`;
}

/** Multiplies a drawing by red, green, blue and alpha from 0 to 1. */
export function tinted(drawing, [red, green, blue, alpha]) {
  if (red + green + blue === 3) return alpha === 1 ? drawing : `<g opacity="${alpha}">${drawing}</g>`;
  const values = `${red} 0 0 0 0 0 ${green} 0 0 0 0 0 ${blue} 0 0 0 0 0 ${alpha} 0`;
  const filter = define(`<filter color-interpolation-filters="sRGB"><feColorMatrix values="${values}"/></filter>`);
  return `<g filter="${filter}">${drawing}</g>`;
}

export function caption(text, x, y, size = 13, color = "#2d1c4a") {
  const style = `font-family="Fredoka" font-size="${size}" text-anchor="middle" fill="${color}"`;
  return `<text x="${x}" y="${y}" ${style}>${escapeXml(text)}</text>`;
}

/** Lays out cells, each a `drawing` with its `box` and a `title`, shrinking those that are too large. */
export function grid(cells, { cell, background = "#b9c6dc", columns: wantedColumns }) {
  check(cells.length > 0, "nothing matches");
  const columns = wantedColumns ?? (cell ? Math.floor(SHEET_WIDTH / cell) : Math.ceil(Math.sqrt(cells.length * 1.6)));
  const widest = Math.max(150, ...cells.map(({ box }) => box[2] + 2 * MARGIN));
  const width = Math.floor(cell ? Number(cell) : Math.min(SHEET_WIDTH / Math.min(columns, cells.length), widest));
  const room = width - 2 * MARGIN;
  const scaleOf = ([, , boxWidth, boxHeight]) => Math.min(1, room / boxWidth, (room * 1.5) / boxHeight);
  const drawing = [];
  let top = 0;
  for (let first = 0; first < cells.length; first += columns) {
    const row = cells.slice(first, first + columns);
    const height = Math.ceil(Math.max(...row.map(({ box }) => box[3] * scaleOf(box)))) + 2 * MARGIN;
    row.forEach(({ drawing: content, box, title }, column) => {
      const [x, y, boxWidth, boxHeight] = box;
      const middle = (column + 0.5) * width;
      const centred = `translate(${-x - boxWidth / 2} ${-y - boxHeight / 2})`;
      drawing.push(
        `<g transform="translate(${middle} ${top + height / 2}) scale(${scaleOf(box)}) ${centred}">`,
        `<rect x="${x}" y="${y}" width="${boxWidth}" height="${boxHeight}" fill="#fff" opacity=".14"/>${content}</g>`,
        caption(title, middle, top + height + 12, Math.min(13, (1.9 * width) / title.length)),
      );
    });
    top += height + CAPTION_HEIGHT;
  }
  const box = [0, 0, Math.min(columns, cells.length) * width, top];
  const paper = `<rect width="${box[2]}" height="${top}" fill="${background}"/>`;
  return { drawing: [paper, drawing], box, scale: Math.min(1, 4000 / top) };
}
