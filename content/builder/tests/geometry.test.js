import assert from "node:assert/strict";
import { test } from "node:test";
import { workshop } from "./workshop.js";

/** The strings of a property list's array `key`, and of the arrays within it, in document order. */
function stringsUnder(text, key) {
  const from = text.indexOf(`<key>${key}</key>`);
  const array = text.slice(from, text.indexOf("</array>", text.indexOf("<array>", from)) + 8);
  return [...array.matchAll(/<string>([^<]*)<\/string>/g)].map(([, value]) => value);
}

const points = (entry) => entry.split("|").map((point) => point.slice(1, -1).split(",").map(Number));

test("a Bezier path visits its points in file order, and closes on a point of its own", async (t) => {
  const pack = workshop(t);
  await pack.build(({ bezierPaths }) =>
    bezierPaths("path.plist", [
      [
        [0, 0],
        [100, 0],
        [100, 100],
      ],
      [
        [0, 0],
        [60, 60],
        [120, 0],
        [0, 0],
      ],
    ]),
  );
  const text = pack.read("path.plist").toString();
  // A flight takes the first handle of each step from the point before it in the file, a trail from the point before it
  // in the curve; the two agree only when a curve lists the next points of the file.
  assert.deepEqual(stringsUnder(text, "curves"), ["0,1,2", "3,4,5,6"]);

  const entries = stringsUnder(text, "points").map(points);
  assert.equal(entries.length, 7);
  const [first, last] = [entries[3], entries[6]];
  assert.deepEqual(last[0], first[0]);
  // The closing point arrives along the line on which the curve set out, so the loop has no corner.
  const arriving = last[0].map((value, axis) => value - last[1][axis]);
  const leaving = first[2].map((value, axis) => value - first[0][axis]);
  assert.deepEqual(arriving, leaving);
});

test("a shape keeps the polygons it is given, and traces a picture round its middle", async (t) => {
  const pack = workshop(t);
  await pack.build(({ picture, shapes }, { rect }) => [
    shapes("shapes.plist", {
      drawn: [
        [
          [0, 0],
          [40, 0],
          [20, 30],
        ],
      ],
      traced: picture("slab.png", rect(0, 0, 40, 16, "#f00"), { pad: 0 }),
    }),
  ]);
  const text = pack.read("shapes.plist").toString();
  const traced = text.slice(text.indexOf("<key>traced</key>"));
  const corners = [...traced.matchAll(/<string>\{([^}]*)\}<\/string>/g)].map(([, pair]) => pair.split(",").map(Number));
  const [xs, ys] = [0, 1].map((axis) => corners.map((corner) => corner[axis]));
  assert.deepEqual([Math.min(...xs), Math.max(...xs), Math.min(...ys), Math.max(...ys)], [-20, 20, -8, 8]);
  assert.match(text.slice(0, text.indexOf("<key>traced</key>")), /\{0,0\}[\s\S]*\{40,0\}[\s\S]*\{20,30\}/);
});

test("a polygon of more than eight points stops the build", async (t) => {
  await assert.rejects(
    workshop(t).build(({ shapes }) =>
      shapes("shapes.plist", { star: [Array.from({ length: 9 }, (_, i) => [Math.cos(i), Math.sin(i)])] }),
    ),
    { message: /"star": a polygon has over 8 points/ },
  );
});
