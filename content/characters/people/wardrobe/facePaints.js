// A face paint lies `under` the eyes and mouth, or is a mask worn `over` them.

import { EYE } from "../face.js";
import { butterfly, cloud, crystal, daisy, drop, flower, gem, heart, leaf, moon, pearl, ring } from "../ornaments.js";
import { snowflake, sparkle, star } from "../ornaments.js";
import { GOLD, PINK, RAINBOW, SKY, VIOLET, WHITE, at, both, cord, dot, each, flat, glow, layers } from "../pen.js";
import { line, shape, strung } from "../pen.js";

const onCheeks = (drawing) => both(at(60, -530, drawing));
const eyeShadow = (colour) => both(glow(48, -590, 36, 22, colour, 0.95));

/** The right half of a mask, with a hole for the eye; the hole winds against the outline. */
const withEyeHole = (d) => `${d}M${EYE[0] - 25} ${EYE[1] - 2}a26 26 0 1 0 52 0a26 26 0 1 0-52 0Z`;

export const FACE_PAINTS = [
  () => ({ under: onCheeks(heart(11, "#ff5f94") + at(15, -9, heart(5.5, WHITE), 20)) }),
  () => ({ under: eyeShadow("#ffd95f") + onCheeks(star(11) + at(16, -12, star(6, SKY)) + at(-16, 3, star(5, PINK))) }),
  () => ({
    under:
      both(
        shape(
          "M14-562C24-620 84-626 88-596Q88-572 76-560Q88-540 72-524C54-514 24-532 14-562Z",
          ["#c9a8ff", "#9fe0ff", "#ffa3d9"],
          { edge: WHITE, width: 2.5 },
        ) +
          dot(78, -598, 4) +
          dot(68, -532, 4) +
          dot(56, -530, 2.5),
      ) + line("M0-580V-552M0-580Q-2-596-10-600M0-580Q2-596 10-600", "#8f6be0", 3.5),
  }),
  () => ({
    over: both(line("M46-534L80-540M47-528L80-526M45-522L72-513", "#7a5a8c", 2.2)) + at(0, -538, heart(9, PINK)),
  }),
  () => ({
    under:
      eyeShadow("#7fd0ff") +
      onCheeks(snowflake(13, "#4fb0f5") + at(18, -16, sparkle(7)) + dot(-18, 0, 2.4, SKY)) +
      at(0, -598, crystal(12, SKY)) +
      both(at(11, -596, pearl(3))),
  }),
  () => ({
    under: onCheeks(at(4, 0, leaf(9), 50) + at(-4, 0, leaf(7), -95) + flower(11, PINK)) + both(at(80, -556, daisy(7))),
  }),
  () => ({
    over: layers(
      both(
        shape(withEyeHole("M0-590Q30-612 66-602Q86-602 102-618C106-560 80-530 44-532Q16-534 0-552Z"), "#a47cf5", {
          width: 0,
        }),
      ),
      both(
        cord("M0-590Q30-612 66-602Q86-602 102-618C106-560 80-530 44-532Q16-534 0-552", GOLD, 2.5) +
          at(86, -584, star(8)) +
          at(80, -562, pearl(3)),
      ),
      at(0, -574, gem(9, PINK)),
    ),
  }),
  () => ({
    over:
      both(
        at(
          ...EYE,
          dot(0, -1, 32, "#ffd9ec", 0.25) + ring(33, "#f5488f", 5) + line("M-21-14Q-16-22-8-24", WHITE, 3, 0.8),
        ) +
          at(72, -590, flower(9, WHITE)) +
          line("M75-568L93-574", "#f5488f", 4),
      ) + line("M-10-570Q0-578 10-570", "#f5488f", 4),
  }),
  () => ({
    under:
      eyeShadow("#ff8fd0") +
      both(
        strung(6, [40, -532], [84, -572], 12, (i) => pearl(2.2 + 0.5 * i, i % 2 ? GOLD : WHITE)) +
          at(68, -526, drop(7, VIOLET)),
      ) +
      at(0, -600, moon(10), -45) +
      at(0, -584, gem(5, PINK)),
  }),
  () => ({
    under:
      both(
        each(
          [
            [30, -536],
            [40, -531],
            [48, -537],
            [54, -528],
            [63, -534],
          ],
          ([x, y]) => dot(x, y, 2, "#c9784a"),
        ),
      ) +
      at(
        -72,
        -540,
        flat("M-9 0a9 9 0 1 1 18 0a9 9 0 1 1-18 0", "#f5485f") +
          line("M0-9V9", "#4a2a4a", 1.4) +
          both(dot(4.5, -1, 1.8, "#4a2a4a")) +
          dot(0, -10, 4, "#4a2a4a"),
        25,
      ),
  }),
  () => ({
    under: layers(
      eyeShadow("#c39cff"),
      onCheeks(
        each(RAINBOW, (colour, i) =>
          line(`M${-20 + 2.6 * i} 9a${20 - 2.6 * i} ${20 - 2.6 * i} 0 0 1 ${40 - 5.2 * i} 0`, colour, 3),
        ) +
          at(-14, 10, cloud(9)) +
          at(13, 8, cloud(8)) +
          at(21, -24, star(6)),
      ),
      at(0, -598, butterfly(13, PINK, GOLD)),
    ),
  }),
];
