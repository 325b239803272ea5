// The lake under the waterfall, and the river that leaves it.

import { GRASS, PINK, blossom, curve, line, linear, path, place, rock, scatter } from "#kit";
import { waterfall } from "../landmarks.js";
import { HEIGHT } from "../plan.js";
import { at, put } from "./pieces.js";

const LAKE = [
  [1010, 452],
  [1150, 412],
  [1350, 398],
  [1580, 412],
  [1770, 452],
  [1700, 510],
  [1350, 530],
  [1080, 500],
];
const RIVER = [
  [1620, 470, 260],
  [1650, 522, 190],
  [1672, 556, 124],
  [1650, 600, 116],
  [1660, 660, 136],
  [1700, 730, 190],
  [1660, 800, 250],
];
const WATER = linear(["#c9f3ff", "#6fcdf7", "#4ab0f0"], { from: [0, 400], to: [0, HEIGHT], absolute: true });
const SHORE = { stroke: "#f2fff0", strokeWidth: 7, strokeOpacity: 0.8 };

const ripples = (seed, count, box) =>
  scatter(seed, count, box, (random) => line(`M0 0h${random.between(12, 34)}m8 0h6`, "#fff", 2.5, { opacity: 0.7 }));

function lily(x, y, scale) {
  const bloom = place(-2, -6, blossom(0, 0, 16, PINK, { petals: 8 }), { scale: [1, 0.72] });
  return place(x, y, [path("M0 0L26 5A28 11 0 1 1 27-3Z", GRASS), bloom], { scale });
}

export const lake = () => [
  at(1350, [path(curve(LAKE, { closed: true }), WATER, SHORE), ripples("lake", 20, [1090, 432, 580, 50])]),
  put(1350, 404, waterfall()),
  at(1350, [rock(1196, 420, 60), rock(1246, 424, 38), rock(1500, 420, 64), rock(1452, 424, 34)]),
];

export function river() {
  const bank = (side) => RIVER.map(([x, y, width]) => [x + (side * width) / 2, y]);
  const [left, right] = [bank(-1), bank(1)];
  return at(1660, [
    line(curve(left.slice(1)) + curve(right.slice(1)), SHORE.stroke, 8, { opacity: 0.8 }),
    path(`${curve(left)}L${curve([...right].reverse()).slice(1)}Z`, WATER),
    [ripples("river", 6, [1620, 520, 50, 90]), ripples("mouth", 6, [1630, 700, 90, 60])],
    [
      lily(1650, 728, 1),
      lily(1738, 752, 0.8),
      rock(1572, 724, 44),
      rock(1748, 556, 34),
      rock(1566, 534, 46),
      rock(1752, 512, 30),
    ],
  ]);
}
