import assert from "node:assert/strict";
import { rmSync } from "node:fs";
import { test } from "node:test";
import { pixel, workshop } from "./workshop.js";

test("two builds from nothing give the same bytes", async (t) => {
  const describe = ({ picture, skeleton }, { bush, prop, text }) => [
    picture("bush.jpg", bush(0, 0)),
    picture("word.png", [prop("star"), text(0, 0, "Yonna")]),
    skeleton("plant", { slots: { a: { bone: "root", art: bush(0, 0) }, b: { bone: "root", art: prop("tulip") } } }),
  ];
  const [first, second] = [workshop(t), workshop(t)];
  await Promise.all([first.build(describe), second.build(describe)]);
  assert.deepEqual(first.list(), ["bush.jpg", "plant.atlas", "plant.json", "plant.png", "word.png"]);
  for (const file of first.list()) assert.ok(first.read(file).equals(second.read(file)), file);
});

test("a build redoes what changed, restores what is missing and removes what is no longer declared", async (t) => {
  const pack = workshop(t);
  await pack.build(({ picture }, { circle }) =>
    ["kept", "changed", "old/gone"].map((name) => picture(`${name}.png`, circle(0, 0, 5, "#f00"))),
  );
  const describe = ({ picture }, { circle }) => [
    picture("kept.png", circle(0, 0, 5, "#f00")),
    picture("changed.png", circle(0, 0, 9, "#f00")),
  ];
  assert.deepEqual(await pack.build(describe), { files: 2, made: 1, written: 1, removed: 1 });
  assert.deepEqual(await pack.build(describe), { files: 2, made: 0, written: 0, removed: 0 });
  rmSync(`${pack.out}/kept.png`);
  assert.deepEqual(await pack.build(describe), { files: 2, made: 0, written: 1, removed: 0 });
  assert.deepEqual(pack.list(), ["changed.png", "kept.png"]);
});

test("pictures are cropped, keep straight alpha, and survive parts far outside their box", async (t) => {
  const pack = workshop(t);
  await pack.build(({ picture }, { prop, rect }) => [
    picture("cropped.png", rect(500, -300, 20, 10, "#ff0000", { opacity: 0.5 })),
    picture("corner.png", [rect(-5, -5, 10, 10, "#00f"), prop("star", 700, 0)], { size: 10 }),
  ]);
  const cropped = pack.png("cropped.png");
  assert.deepEqual([cropped.width, cropped.height], [22, 12]);
  assert.deepEqual(pixel(cropped, 1, 1), [255, 0, 0, 128]);
  assert.deepEqual(pixel(pack.png("corner.png"), 9, 9), [0, 0, 255, 255]);
});

const MISTAKES = [
  [({ picture }, { prop }) => picture("a.png", prop("plumm")), /a\.png: there is no prop "plumm"/],
  [({ picture }, { circle }) => picture("a.png", circle(0, 0, 5 / "x", "#fff")), /a\.png: the drawing holds "NaN"/],
  [({ picture }) => picture("a.png", "<g><circle r='3'></g>"), /a\.png: .*near:.*circle/],
  [({ picture }) => picture("a.png", "", { sise: 3 }), /a\.png: unknown option "sise"/],
  [({ file }) => [file("a.txt", "1"), file("a.txt", "2")], /"a\.txt" is already declared/],
  [({ layout, sprite }) => layout("a.json", [sprite("pot", "pot.png")]), /a\.json: node "pot": no picture "pot\.png"/],
  [
    ({ layout }) => layout("a.json", [], { animations: { open: { duration: 1, nodes: { lid: { x: 1 } } } } }),
    /a\.json: animation "open": there is no node "lid"/,
  ],
  [
    ({ skeleton }) => skeleton("cat", { slots: {}, animations: { wag: { duration: 1, bones: { tail: { x: 1 } } } } }),
    /cat\.json: animation "wag": there is no bone "tail"/,
  ],
];

test("a mistake stops the build, and names the module and the thing at fault", async (t) => {
  for (const [describe, message] of MISTAKES) {
    await assert.rejects(workshop(t).build(describe), {
      message: new RegExp(`^scene/art\\.js: .*${message.source}`, "s"),
    });
  }
});
