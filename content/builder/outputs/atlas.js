import { check } from "../core/check.js";

const PAGE_SIDE = 2048;
const GAP = 2;

/** The lowest place where a rectangle fits on a skyline, which holds the used height of every column. */
function lowestPlace(skyline, width, height) {
  let best = null;
  for (let x = 0; x + width <= skyline.length; x++) {
    if (x > 0 && skyline[x] === skyline[x - 1]) continue;
    const y = Math.max(...skyline.subarray(x, x + width));
    if (y + height + GAP <= PAGE_SIDE && (!best || y < best.y)) best = { x, y };
  }
  return best;
}

/** Packs regions, each with a `name` and a `size`, into pages `{ size, regions }`, giving each its `x` and `y`. */
export function packAtlas(regions) {
  const padded = regions.map(({ size }) => size.map((side) => side + GAP));
  const area = padded.reduce((sum, [width, height]) => sum + width * height, 0);
  const pageWidth = Math.max(Math.ceil(Math.sqrt(area) * 1.1), ...padded.map(([width]) => width));
  const pages = [];
  for (const region of [...regions].sort((a, b) => b.size[1] - a.size[1] || b.size[0] - a.size[0])) {
    const [width, height] = region.size.map((side) => side + GAP);
    check(Math.max(width, height) + GAP <= PAGE_SIDE, `"${region.name}" is too large for an atlas page`);
    let page = pages.find(({ skyline }) => lowestPlace(skyline, width, height));
    if (!page) pages.push((page = { skyline: new Int32Array(Math.min(pageWidth, PAGE_SIDE - GAP)), regions: [] }));
    const { x, y } = lowestPlace(page.skyline, width, height);
    page.skyline.fill(y + height, x, x + width);
    page.regions.push({ ...region, x: x + GAP, y: y + GAP });
  }
  return pages.map(({ skyline, regions: placed }) => ({
    size: [Math.max(...placed.map(({ x, size }) => x + size[0])) + GAP, Math.max(...skyline) + GAP],
    regions: placed,
  }));
}

/** The atlas file and its page pictures, for regions that each have a `name`, a `size` and a cache `entry`. */
export async function atlasFiles(session, base, regions) {
  const pages = packAtlas(regions).map((page, index) => ({
    ...page,
    path: `${base}${index ? `-${index + 1}` : ""}.png`,
  }));
  const lines = pages.flatMap((page) => [
    "",
    page.path.split("/").at(-1),
    ...page.regions.map(({ x, y, size, name }) => [x, y, ...size, name].join(" ")),
  ]);
  const pictures = pages.map(async (page) => ({
    path: page.path,
    entry: await session.compose(page.size, page.regions),
  }));
  return [{ path: `${base}.atlas`, text: `${lines.join("\n")}\n` }, ...(await Promise.all(pictures))];
}
