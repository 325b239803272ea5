// The features that all the wood's animals share, so that they look like one family.
import { circle, ellipse, line, linear, path, place, soft } from "#kit";

export const EYE_INK = "#3d2560";

/** A glossy dark eye round the origin. */
export const pupil = (radius) => [
  ellipse(0, 0, radius * 0.92, radius, linear([EYE_INK, EYE_INK, "#8560c4"])),
  circle(-radius * 0.3, -radius * 0.38, radius * 0.36, "#fff"),
  circle(radius * 0.34, radius * 0.36, radius * 0.16, "#fff", { opacity: 0.9 }),
];

/** A closed eye; it arches upwards for a positive `arch`. */
export const lid = (radius, arch) =>
  line(`M${-radius} ${arch * 2}Q0 ${-arch * radius * 1.1} ${radius} ${arch * 2}`, EYE_INK, 1.4 + radius * 0.17);

/** The three looks of the eyes at `points`. */
export function eyes(points, radius) {
  const both = (drawing) => points.map(([x, y]) => place(x, y, drawing));
  return { open: both(pupil(radius)), shut: both(lid(radius, -0.7)), happy: both(lid(radius, 1)) };
}

export const cheek = (x, y, radius) => ellipse(x, y, radius * 1.25, radius, soft("#ff6f9f", 0.85));

/** An open smile with a tongue, hanging from (x, y). */
export const smile = (x, y, width) =>
  place(
    x,
    y,
    [path("M-10 0Q0 3 10 0Q9 13 0 13Q-9 13-10 0Z", "#a8325e"), path("M-6 10Q0 4 6 10Q0 16-6 10Z", "#ff9bb8")],
    { scale: width / 20 },
  );
