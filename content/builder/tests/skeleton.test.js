import assert from "node:assert/strict";
import { test } from "node:test";
import { seeded } from "../core/random.js";
import { packAtlas } from "../outputs/atlas.js";
import { pixel, workshop } from "./workshop.js";

test("an atlas holds every region once, two pixels from its neighbours, and spills onto more pages", () => {
  const random = seeded("atlas");
  const side = () => Math.floor(random.between(1, 420));
  const pages = packAtlas(Array.from({ length: 200 }, (_, name) => ({ name, size: [side(), side()] })));
  assert.equal(new Set(pages.flatMap(({ regions }) => regions.map(({ name }) => name))).size, 200);
  assert.equal(pages.length, 3);
  const before = (a, b) => a.x + a.size[0] + 2 <= b.x || a.y + a.size[1] + 2 <= b.y;
  for (const { size, regions } of pages) {
    assert.ok(Math.max(...size) <= 2048);
    regions.forEach((region, index) => {
      assert.ok(region.x + region.size[0] + 2 <= size[0] && region.y + region.size[1] + 2 <= size[1]);
      assert.ok(regions.slice(index + 1).every((other) => before(region, other) || before(other, region)));
    });
  }
});

test("parts drawn in place hang on their bones, with y up and angles counter-clockwise", async (t) => {
  const pack = workshop(t);
  await pack.build(({ eased, skeleton }, { rect }) =>
    skeleton("cat", {
      bones: { body: { at: [0, -20] }, head: { parent: "body", at: [10, -100] } },
      slots: {
        head: rect(0, -140, 40, 20, "#0f0"),
        hat: { bone: "head", box: [0, 0, 8, 8] },
        bow: { bone: "head", box: [0, 0, 8, 8] },
      },
      animations: {
        nod: { duration: 2, ease: "linear", bones: { head: { rotate: [5, 10, eased(20, "hold")], y: -3 } } },
      },
    }),
  );
  const { bones, skins, animations } = pack.json("cat.json");
  assert.deepEqual(bones[2], { name: "head", parent: "body", position: [10, 80] });
  const [head, hat, bow] = skins.default;
  assert.deepEqual(head.position, [10, 30]);
  assert.notEqual(hat.region, bow.region, "the game may write into either");
  const [rotation, position] = animations.nod.timelines.map(({ keys }) => keys.map(Object.values));
  assert.deepEqual(rotation, [
    [0, -5, "linear"],
    [1, -10, "hold"],
    [2, -20, "linear"],
  ]);
  assert.deepEqual(position, [[0, [0, 3], "linear"]]);

  const line = String(pack.read("cat.atlas"))
    .split("\n")
    .find((text) => text.endsWith(head.region));
  const [x, y] = line.split(" ").map(Number);
  assert.deepEqual(pixel(pack.png("cat.png"), x + 1, y + 1), [0, 255, 0, 255]);
});
