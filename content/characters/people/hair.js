// Hairdressing. `salon(colours)` gives the tools for one head of hair; a style is { back, front } made with them.

import { HEAD } from "./face.js";
import { at, beside, both, clip, each, faint, flat, layers, line, mainColour, ovalPath, polyline } from "./pen.js";
import { puffPath, ribbonPath, shade, shape, spline, strung, times, tint } from "./pen.js";

const SKULL = "M-97-556C-124-630-88-704 0-704C88-704 124-630 97-556";

/** Each hairline runs from the right temple to the left one; its strands fall from the parting. */
const FRINGES = {
  parted: {
    hairline: "C92-596 70-606 46-620C26-631 8-644 0-662C-8-644-26-631-46-620C-70-606-92-596-97-556",
    strands: "M0-662V-700M8-672Q40-640 84-614M-8-672Q-40-640-84-614M14-690Q70-672 98-616M-14-690Q-70-672-98-616",
  },
  swept: {
    hairline: "C92-596 66-618 44-654C34-632 10-616-20-610Q-8-619-3-629C-28-612-58-604-80-602Q-93-586-97-556",
    strands: "M44-654Q44-676 34-696M34-668Q20-644-3-629M22-684Q-30-640-84-622M54-666Q84-636 98-600",
  },
  blunt: {
    hairline: "Q92-584 84-606Q66-611 50-612L46-628L41-613Q10-617-20-615L-24-632L-29-614Q-60-612-84-606Q-92-584-97-556",
    strands: "M46-628Q42-664 24-690M-24-632Q-22-666-12-692M84-606Q84-650 56-682M-84-606Q-84-650-56-682M10-618V-660",
  },
  wispy: {
    hairline:
      "Q88-584 80-612Q76-604 68-600Q62-622 50-636Q46-618 32-608Q26-624 18-640Q10-616-8-606Q-14-624-18-640" +
      "Q-26-620-42-608Q-48-622-50-636Q-62-620-68-600Q-76-604-80-612Q-88-584-97-556",
    strands: "M50-636Q42-668 22-692M18-640Q14-670 6-694M-18-640Q-16-670-8-694M-50-636Q-42-668-22-692",
  },
  drawnBack: {
    hairline: "C92-600 78-630 48-642Q20-652 0-644Q-20-652-48-642C-78-630-92-600-97-556",
    strands: "M0-646V-698M36-648Q34-678 18-698M-36-648Q-34-678-18-698M72-630Q74-668 46-692M-72-630Q-74-668-46-692",
  },
  curly: {
    hairline:
      "Q88-574 88-594A17 17 0 0 1 68-618A20 20 0 0 1 36-632A21 21 0 0 1 0-636A21 21 0 0 1-36-632" +
      "A20 20 0 0 1-68-618A17 17 0 0 1-88-594Q-88-574-97-556",
    strands: "M68-618q-4-14 8-18M36-632q-2-14 10-16M0-636q0-14 12-14M-36-632q2-14-10-16M-68-618q4-14-8-18",
  },
};

/** `colours` is one colour or a list from root to tip; `tipY` is the height at which the last of them is reached. */
export function salon(colours, tipY = -340, dark = shade(mainColour(colours), 0.7)) {
  const ramp = Array.isArray(colours) ? colours : [tint(colours, 0.22), colours, shade(colours, 0.22)];
  const root = Array.isArray(colours) ? colours[0] : colours;
  const light = tint(root, 0.6);
  const mass = (d) => shape(d, ramp, { span: [0, -710, 0, tipY], edge: dark, width: 2 });

  const lock = (midline) =>
    layers(
      mass(ribbonPath(midline)),
      line(polyline(beside(midline, 0.4, 0.2, 0.9)), dark, 1.6, 0.35),
      line(polyline(beside(midline, -0.35, 0.25, 0.6)), light, 3, 0.5),
    );

  const shine = strung(9, [-72, -648], [72, -648], -26, (i, t) =>
    at(0, 0, flat(ovalPath(0, 0, 4.6, i % 2 ? 6 : 10), light, 0.75 - 0.35 * t), 50 - 100 * t),
  );

  return {
    mass,
    lock,
    locks: (...midlines) => each(midlines, lock),

    /** The hair seen behind the neck, which lies in shadow. */
    nape: (d) => mass(d) + flat(d, dark, 0.55),

    fringe(kind) {
      const d = `${SKULL}${FRINGES[kind].hairline}Z`;
      const shadow = clip(HEAD, faint(0.2, at(0, 6, flat(d, "#c9603f"))));
      return layers(shadow, mass(d), line(FRINGES[kind].strands, dark, 1.7, 0.45), shine);
    },

    bun: (x, y, r) =>
      layers(
        mass(ovalPath(x, y, r, 0.92 * r)),
        at(x, y, line("M-30 8C-30-26 20-34 30-4M-16 16C-22-12 12-20 18 4", dark, 1.8, 0.45), 0, r / 40),
        at(x, y, line("M-26-14Q-18-27-4-29", light, 5, 0.7), 0, r / 40),
      ),

    curls: (x, y, rx, ry, bumps) =>
      mass(puffPath(x, y, rx, ry, bumps)) +
      times(bumps, (i) => {
        const [angle, reach] = [(2 * Math.PI * i) / bumps, i % 2 ? 0.8 : 0.6];
        const curl = line("M-8 3A8 8 0 1 1 5 6", i % 3 ? dark : light, 2.2, 0.5);
        return at(x + reach * rx * Math.sin(angle), y - reach * ry * Math.cos(angle), curl, 70 * i);
      }),

    braid: (midline, links) =>
      times(links, (_, t) => {
        const [x, y, half] = spline(midline)(1 - t);
        const plait = (side, drop) =>
          `M${x + side * 0.75 * half} ${y + drop - half}q${side * 0.7 * half} ${1.3 * half} ${-side * half} ${1.9 * half}` +
          `q${-side * 0.5 * half} ${-1.3 * half} ${side * half} ${-1.9 * half}Z`;
        const glint = line(`M${x - 0.55 * half} ${y - 0.4 * half}q0 ${0.4 * half} 4 ${0.6 * half}`, light, 2.4, 0.6);
        return mass(plait(1, 0.4 * half)) + mass(plait(-1, 0)) + glint;
      }),

    ringlet: (midline, turns) =>
      times(turns, (_, t) => {
        const [x, y, r] = spline(midline)(1 - t);
        const coil = `M${x - r} ${y - 6}q${r} -22 ${2 * r} -14q8 14 0 27q${-r} 20 ${-2 * r} 13q-8 -13 0 -26Z`;
        return mass(coil) + line(`M${x - 0.6 * r} ${y + 8}q${0.5 * r} 0 ${r} -8`, light, 3.4, 0.6);
      }),

    /** A lock in front of either ear, reaching down to `y`. */
    sideLocks: (y, half = 11) =>
      both(
        lock([
          [88, -628, 0],
          [97, -586, half],
          [92, (y - 586) / 2, 0.85 * half],
          [80, y, 0],
        ]),
      ),
  };
}
