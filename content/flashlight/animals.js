// Makes a skeleton and an icon of each creature.
import { picture, skeleton } from "#pack";
import { glow, GOLD, line, linear, place, silhouette, slab, sparkle } from "#kit";
import { CREATURES } from "./creatures.js";
import { animationsOf, GAITS } from "./motions.js";

export const ICON = [124, 116];
/** The size of a drawing in its icon, and in the wood. */
const IN_ICON = 0.8;
const IN_WOOD = IN_ICON / 0.7;

// `seat` and `scale` are where the game puts a figure's origin in its icon, and how large.
const CAST = [
  { name: "hedgehog", gait: GAITS.scurry, seat: [54, 1], scale: 0.8 },
  { name: "tortoise", gait: GAITS.plod, seat: [41.29, 22.52], scale: 0.8 },
  { name: "ladybird", gait: GAITS.fly, seat: [46.49, 45.71], scale: 0.8 },
  { name: "frog", gait: GAITS.hop, seat: [34, 0], scale: 0.9 },
  { name: "owlet", gait: GAITS.fly, seat: [58.85, 39.13], scale: 0.75 },
  { name: "butterfly", gait: GAITS.fly, seat: [50.87, 39.42], scale: 0.95 },
  { name: "spider", gait: GAITS.fly, seat: [65.62, -6.67], scale: 0.7, dangles: true },
  { name: "bee", gait: GAITS.fly, seat: [51.81, 39.87], scale: 0.9 },
];

const mapValues = (object, change) =>
  Object.fromEntries(Object.entries(object).map(([key, value]) => [key, change(value, key)]));
const isDrawing = (art) => typeof art === "string" || Array.isArray(art);
const asSlot = (slot, name) => (isDrawing(slot) ? { bone: name, art: slot } : slot);

function rig(name, creature, gait, [x, y], zoom) {
  const seated = (drawing) => place(x, y, drawing, { scale: zoom });
  const seat = ({ bone, art }) => ({ bone, art: isDrawing(art) ? seated(art) : mapValues(art, seated) });
  const thread = { bone: "body", art: { silk: line(`M${x} ${y}v-400`, "#fff", 2.5) }, show: null };
  return skeleton(`game/skeleton/p009/${name}/${name}`, {
    resolution: 2,
    bones: {
      body: { at: [x, y] },
      ...mapValues(creature.bones, (at) => ({ parent: "body", at: [x + at[0] * zoom, y + at[1] * zoom] })),
    },
    slots: {
      ...(creature.dangles && { thread }),
      ...mapValues(creature.slots, (slot, key) => seat(asSlot(slot, key))),
    },
    animations: animationsOf(creature, gait),
  });
}

/** A little bed for the animal: dusky while it is empty, and golden once the animal is over it or in it. */
function icons(name, creature) {
  const parts = Object.entries(creature.slots).map(([key, slot]) => asSlot(slot, key).art);
  const figure = place(0, 0, parts.filter(isDrawing), { scale: IN_ICON });
  const bed = (rim, fill) => [
    slab(0, 0, ICON[0] - 2, ICON[1] - 2, 30, rim),
    slab(0, 0, ICON[0] - 12, ICON[1] - 12, 25, linear(fill)),
  ];
  const empty = [
    bed("#fff", ["#f6eeff", "#d9c4ff"]),
    silhouette(figure, "#7a58c4"),
    place(0, 0, figure, { opacity: 0.3 }),
  ];
  const golden = [
    bed(GOLD, ["#fffdf0", "#ffe9a0"]),
    glow(0, 0, 54),
    silhouette(figure, GOLD[1], 0.5),
    sparkle(-44, -40, 8),
  ];
  return {
    emptyIcon: picture(`game/03_minigame/p009/${name}_s.png`, empty, { size: ICON }),
    goldenIcon: picture(`game/03_minigame/p009/${name}.png`, golden, { size: ICON }),
  };
}

/** `middle` leads from a figure's origin to the middle of its body, in the wood and with y up. */
export const ANIMALS = CAST.map(({ name, gait, seat, scale, dangles }) => {
  const creature = { ...CREATURES[name](), dangles };
  const [x, y] = seat.map((value, axis) => (ICON[axis] / 2 - value) / scale);
  const zoom = IN_ICON / scale;
  const size = IN_WOOD / zoom;
  return {
    name,
    size,
    middle: [x * size, y * size],
    figure: rig(name, creature, gait, [x, -y], zoom),
    ...icons(name, creature),
  };
});

export default ANIMALS.map((animal) => animal.goldenIcon);
