import { readFileSync } from "node:fs";
import { PNG } from "pngjs";
import { check } from "../core/check.js";
import { plist } from "./plist.js";

const MAX_VERTICES = 8;
const BAND_HEIGHT = 8;

function braced([x, y]) {
  check(Number.isFinite(x + y), `[${x}, ${y}] is not a point`);
  return `{${+x.toFixed(2)},${+y.toFixed(2)}}`;
}

/** Each point with its two handles. Handles that are not given lie along the line between the point's neighbours. */
function withHandles(curve) {
  const anchors = curve.map((point) => point.at ?? point);
  const closed = anchors.length > 2 && `${anchors[0]}` === `${anchors.at(-1)}`;
  return anchors.map((at, index) => {
    const before = anchors[index - 1] ?? (closed ? anchors.at(-2) : at);
    const after = anchors[index + 1] ?? (closed ? anchors[1] : at);
    const handle = (sign) => at.map((value, axis) => value + (sign * (after[axis] - before[axis])) / 6);
    return [at, curve[index].in ?? handle(-1), curve[index].out ?? handle(1)];
  });
}

/** A Bezier path file. A curve is the points that it runs smoothly through: `[x, y]` or `{ at, in, out }`. */
export function bezierPaths(path, curves) {
  const make = async () => {
    let next = 0;
    const points = curves.flatMap((curve) =>
      withHandles(curve.map((point) => (Array.isArray(point) ? { at: point } : point))),
    );
    const text = plist({
      points: points.map((point) => point.map(braced).join("|")),
      curves: curves.map((curve) => curve.map(() => next++).join(",")),
    });
    return { files: [{ path, text }] };
  };
  return { kind: "file", path, make };
}

/** Rectangles that cover a picture's solid pixels, band by band, measured from its middle. */
function trace({ width, height, data }) {
  const rectangles = [];
  for (let top = 0; top < height; top += BAND_HEIGHT) {
    const bottom = Math.min(top + BAND_HEIGHT, height);
    const solid = (x) => x < width && data[(((top + bottom) >> 1) * width + x) * 4 + 3] > 64;
    for (let left = 0; left < width; left++) {
      if (!solid(left)) continue;
      let right = left;
      while (solid(right)) right++;
      const corners = [
        [left, bottom],
        [right, bottom],
        [right, top],
        [left, top],
      ];
      rectangles.push(corners.map(([x, y]) => [x - width / 2, height / 2 - y]));
      left = right;
    }
  }
  return rectangles;
}

async function polygonsOf(session, name, body) {
  if (Array.isArray(body)) {
    check(
      body.every((polygon) => polygon.length <= MAX_VERTICES),
      `"${name}": a polygon has over ${MAX_VERTICES} points`,
    );
    return body;
  }
  const { entry } = await session.result(body.path ?? body, "picture");
  return trace(PNG.sync.read(readFileSync(entry.file)));
}

/** A shape file. A body is a list of polygons, or a picture (or its path) whose solid part is traced. */
export function shapes(path, described) {
  const make = async (session) => {
    const bodies = {};
    for (const [name, body] of Object.entries(described)) {
      const polygons = await polygonsOf(session, name, body);
      bodies[name] = { fixtures: [{ polygons: polygons.map((polygon) => polygon.map(braced)) }] };
    }
    return { files: [{ path, text: plist({ bodies }) }] };
  };
  return { kind: "file", path, includes: Object.values(described).filter((body) => body.path), make };
}
