// The things that are held. Each is drawn upright round the point where the finger holds it.
import { ball, bow, circle, clipped, darken, ellipse, glow, GOLD, heartPath, INK, lighten, line, linear } from "#kit";
import { MINT, mirrored, outlined, path, pearl, petalPath, PINK, place, raised, rect, shine, SKY, slab } from "#kit";
import { SNOW, sparkle, times, tube, VIOLET } from "#kit";

export const PEN_SIZE = [104, 290];
export const PEN_TILT = -25;
/** Tilted, this point is the (-50, 94) at which a pen paints. */
const [TIP_X, TIP_Y] = [-6, -106];

export const held = (drawing) => raised(outlined(drawing, "#fff", 3), { lift: 3, blur: 2 });

/** A fat brush, dipped in a pattern's colours. */
export function brush({ tone }) {
  const tuft = `M0 ${TIP_Y - 4}C6 -88 30 -76 28 -50Q27 -34 17 -26H-17Q-29 -36 -27 -54C-25 -78 -6 -84 0 ${TIP_Y - 4}Z`;
  const handle = "M-17 -6H17C26 30 18 80 9 104Q0 116 -9 104C-18 80 -26 30 -17 -6Z";
  return place(TIP_X, 0, [
    path(handle, linear(tone)),
    line("M-10 8Q-13 40 -7 78", "#fff", 5, { opacity: 0.55 }),
    place(2, 34, path(heartPath(9), "#fff")),
    path(tuft, ["#fffaf0", "#f2d3a6"]),
    clipped(path(tuft), [
      path("M-34 -116H34V-50Q24 -36 16 -48Q8 -30 -2 -46Q-14 -34 -20 -50Q-28 -44 -34 -52Z", linear(tone)),
      shine(-11, -70, 24, -62),
    ]),
    slab(0, -16, 42, 28, 8, tube(GOLD)),
    line("M-19 -20H19M-19 -11H19", darken(GOLD[1], 0.1), 2, { opacity: 0.6 }),
  ]);
}

/** A wand that wears what it sprinkles. */
export const wand = ({ tone, motif }) =>
  place(TIP_X, 0, [
    slab(0, 14, 19, 190, 9, tube(tone)),
    clipped(
      slab(0, 14, 19, 190, 9),
      times(7, (index) => line(`M-12 ${index * 24 - 36}l24 -14`, "#fff", 6, { opacity: 0.8 })),
    ),
    pearl(0, 108, 13, GOLD),
    bow(0, -52, 66, tone),
    place(0, TIP_Y + 6, motif(33)),
  ]);

/** It rubs at 65 above its middle. */
export const rubber = [
  path("M-44 60V-40Q-44 -52 -34 -58L6 -76Q16 -80 28 -76L38 -72Q46 -68 46 -56V60Q46 78 28 78H-28Q-44 78 -44 60Z", PINK),
  path("M24 -77L38 -72Q46 -68 46 -56V60Q46 78 24 78Z", darken(PINK[1], 0.12), { opacity: 0.6 }),
  ellipse(-12, -52, 18, 6, "#fff", { opacity: 0.6, transform: "rotate(-22 -12 -52)" }),
  slab(1, 20, 96, 82, 6, SKY),
  rect(25, -21, 24, 82, darken(SKY[1], 0.2), { opacity: 0.5, rx: 6 }),
  mirrored(circle(-26, 12, 4.5, INK), -10),
  line("M-20 26q10 11 20 0", INK, 3.5),
  mirrored(ellipse(-36, 25, 7, 5, PINK[0]), -10),
];

/** A feather duster, which wipes at (7, 50) from its middle. */
export const duster = place(7, 0, [
  slab(0, 46, 20, 92, 10, tube(GOLD)),
  pearl(0, 90, 13, PINK),
  [-48, 48, -25, 25, 0].map((rotate, index) => {
    const tone = [VIOLET, MINT, PINK, SKY, lighten(PINK, 0.4)][index];
    const length = 84 + index * 6;
    const plume = [path(petalPath(length, 46, 0.2), tone), line(`M0 0V${18 - length}`, "#fff", 3, { opacity: 0.7 })];
    return place(0, 8, plume, { rotate });
  }),
  bow(0, 10, 62, VIOLET),
]);

/** For a menu: the head of a wand, with some of its glitter. */
export const glitterIcon = (glitter) => [
  circle(0, 0, 48, ball(lighten(glitter.tone, 0.62))),
  place(4, 2, [slab(0, 30, 10, 46, 5, tube(darken(glitter.tone, 0.05))), pearl(0, 52, 6, SNOW)], { rotate: -32 }),
  glow(-4, -10, 40),
  place(-4, -10, glitter.motif(28)),
  place(-27, 27, glitter.motif(10)),
  place(33, -8, glitter.motif(8)),
  sparkle(24, -32, 8),
];
