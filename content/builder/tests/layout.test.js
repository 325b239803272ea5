import assert from "node:assert/strict";
import { test } from "node:test";
import { decimal } from "../outputs/layoutValues.js";
import { workshop } from "./workshop.js";

test("every hundredth survives the loader's cut to two decimals", () => {
  for (let hundredths = -20_000; hundredths <= 200_000; hundredths++) {
    assert.equal(Math.trunc(Math.fround(Math.fround(decimal(hundredths / 100)) * 100)) + 0, hundredths);
  }
});

test("a picture stands where it was drawn, also inside a parent", async (t) => {
  const pack = workshop(t);
  await pack.build(({ layout, marker, picture, sprite }, { rect }) =>
    layout("a.json", [
      sprite("pot", picture("pot.png", rect(100, 568, 200, 100, "#f00"), { pad: 0 }), { pivot: [150, 668] }, [
        sprite("lid", picture("lid.png", rect(120, 548, 160, 20, "#f00"))),
        marker("spout", { sceneAt: [300, 180] }),
      ]),
    ]),
  );
  const [pot] = pack.json("a.json").Content.Content.ObjectData.Children;
  assert.deepEqual(
    [pot.AnchorPoint, pot.Position],
    [
      { ScaleX: 0.25, ScaleY: 0 },
      { X: 150, Y: 100 },
    ],
  );
  assert.deepEqual(
    pot.Children.map(({ Position }) => Position),
    [
      { X: 100, Y: 110 },
      { X: 200, Y: 80 },
    ],
  );
});

test("animations follow each other, and a node rests until its own begins", async (t) => {
  const pack = workshop(t);
  await pack.build(({ layer, layout }) =>
    layout("a.json", [layer("door", { at: [10, 0] })], {
      animations: { wait: { duration: 1 }, open: { duration: 0.5, nodes: { door: { x: [5, 40], ease: "linear" } } } },
    }),
  );
  const { Animation, AnimationList } = pack.json("a.json").Content.Content;
  assert.deepEqual(AnimationList.map(Object.values), [
    ["wait", 0, 60],
    ["open", 61, 91],
  ]);
  const frames = Animation.Timelines[0].Frames.map(({ FrameIndex, X, Tween = true }) => [FrameIndex, X, Tween]);
  assert.deepEqual(frames, [
    [0, 10, false],
    [61, 15, true],
    [91, 50, false],
  ]);
});
