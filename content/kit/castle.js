import { times } from "./arrange.js";
import { heart } from "./effects.js";
import { darken, GOLD, linear, PINK, tint, tube, VIOLET } from "./paint.js";
import { archPath, circle, line, mirrored, path, place, rect, scallops, slab } from "./shapes.js";

const STONE = ["#fffafd", "#e2cdf5"];

function tower(x, foot, width, height, { stone, roof, glass, gold }) {
  const [half, eave, tip] = [width / 2, width * 0.7, -height - width * 1.55];
  const cone = `M0 ${tip}Q${-width * 0.2} ${-height - width * 0.5} ${-eave} ${-height}${scallops(2 * eave, 4, width * 0.1)}Q${width * 0.2} ${-height - width * 0.5} 0 ${tip}Z`;
  return place(x, foot, [
    rect(-half, -height, width, height, tube(stone)),
    rect(-half, -height, width, width * 0.26, darken(stone[1], 0.3), { opacity: 0.3 }),
    slab(0, -height + width * 1.2, width * 1.14, width * 0.13, 3, tube(stone)),
    place(0, -height + width * 0.98, path(archPath(width * 0.34, width * 0.56), glass)),
    line(`M0 ${tip}v-24`, gold[1], 2),
    path(`M0 ${tip - 24}q9-4 15 1t14 1q-7 9-15 7t-14 4Z`, gold),
    path(cone, tube(roof)),
    circle(0, tip, 3.5, gold),
  ]);
}

/** Yonna's castle, standing on (x, y). `haze` fades it into the distance, towards `hazeColor`. */
export function castle(x, y, height = 380, { roof = PINK, haze = 0, hazeColor = "#efe8ff", lit = false } = {}) {
  const far = (tone) => tint(tone, hazeColor, haze);
  const glass = linear(lit ? GOLD : far(["#8f7be0", "#a9d8ff"]));
  const look = { stone: far(STONE), roof: far(roof), gold: far(GOLD), glass };
  const battlements = (half, top, count) =>
    times(count, (index) => slab(-half + (2 * half * index) / (count - 1), top, 13, 16, 2, look.stone[0]));
  const drawing = [
    mirrored(tower(58, -60, 36, 140, { ...look, roof: far(VIOLET) })),
    tower(0, -100, 52, 170, look),
    battlements(120, -76, 13),
    rect(-130, -74, 260, 74, linear(look.stone)),
    battlements(48, -134, 6),
    rect(-55, -132, 110, 132, linear(look.stone, { to: [0.6, 1] })),
    mirrored([tower(132, 0, 46, 122, look), place(82, -26, path(archPath(15, 26), glass))]),
    path(archPath(58, 76), far(["#c9a8ff", "#a783ea"]), { stroke: look.stone[0], strokeWidth: 6 }),
    line("M0-72V-3", far(VIOLET)[1], 2),
    heart(0, -103, 14, look.roof),
  ];
  return place(x, y, drawing, { scale: height / 380 });
}
