// The curtain that hides each change of scene.
import { emitter, layout, particles, picture, SCREEN, sprite } from "#pack";
import { flipY, GOLD, MINT, PINK, place, raised, rays, SKY, sparkle, star, times, VIOLET } from "#kit";
import { cloth, CLOTH_BOX } from "./cloth.js";
import { butterfly, emblem, title } from "./emblem.js";

const FOLDER = "game/01_common/loading";
const EMBLEM = [SCREEN.centerX, 350];
const LOOP_SECONDS = 2;
const STAR_TONES = [PINK, GOLD, MINT, SKY, VIOLET];

const onEmblem = (drawing) => place(...EMBLEM, drawing);
const fromEmblem = (x, y) => [EMBLEM[0] + x, flipY(EMBLEM[1] + y)];

const TITLE_BOX = [EMBLEM[0] - 280, EMBLEM[1] + 110, 560, 130];
const LATIN_ADVANCES = { G: 0.76, l: 0.32, i: 0.32, m: 0.88, r: 0.46 };
export const englishTitle = title("Glimmerdale", 66, (letter) => LATIN_ADVANCES[letter] ?? 0.61);
export const chineseTitle = title("尤娜小公主之闪谷", 60, () => 1.02);

const glitter = particles(`${FOLDER}/glitter.plist`, {
  texture: picture(`${FOLDER}/glitter.png`, sparkle(0, 0, 24)),
  space: "emitter",
  burst: 6,
  rate: 12,
  capacity: 30,
  life: [0.9, 1.6],
  x: [-170, 170],
  y: [-230, 230],
  direction: 90,
  speed: [5, 25],
  size: [18, 46],
  sizeCurve: [0, 1, 0.8, 0],
  tints: ["#ffffff", "#fff3a6", "#ffd9ec"],
});

const hoppingStars = STAR_TONES.map((tone, index) =>
  sprite(`star${index}`, picture(`${FOLDER}/star${index}.png`, raised(star(0, 0, 23, tone))), {
    at: fromEmblem((index - 2) * 68, 308),
  }),
);

/** The stars hop one after another, twice a loop. */
function hop(index) {
  const start = 0.04 + index * 0.11;
  const keys = [0, LOOP_SECONDS / 2].flatMap((round) => [
    [start + round, 0],
    [start + round + 0.22, 26],
    [start + round + 0.44, 0],
  ]);
  return [`star${index}`, { y: Object.fromEntries([[0, 0], ...keys, [LOOP_SECONDS, 0]]) }];
}

const wingBeats = times(9, (index) => (index % 2 ? [0.55, 1] : [1, 1]));

export default [
  picture(`zh-cn/${FOLDER}/title.png`, onEmblem(chineseTitle), { box: TITLE_BOX }),
  layout(
    "game/json/loading.json",
    [
      sprite("cloth", picture(`${FOLDER}/cloth.jpg`, cloth, { box: CLOTH_BOX })),
      sprite("rays", picture(`${FOLDER}/rays.png`, rays(0, 0, 165, { count: 18, opacity: 0.9 }), { size: 330 }), {
        at: fromEmblem(0, 0),
        scale: 2.1,
      }),
      sprite("emblem", picture(`${FOLDER}/emblem.png`, onEmblem(emblem))),
      sprite("title", picture(`${FOLDER}/title.png`, onEmblem(englishTitle), { box: TITLE_BOX })),
      ...hoppingStars,
      sprite("blue", picture(`${FOLDER}/blue.png`, butterfly(SKY)), { at: fromEmblem(-330, -70), rotate: 24 }),
      sprite("gold", picture(`${FOLDER}/gold.png`, butterfly(GOLD)), {
        at: fromEmblem(330, -10),
        rotate: -22,
        scale: 0.85,
      }),
      emitter("Particle", glitter, { at: fromEmblem(-380, 30) }),
      emitter("Particle_0", glitter.path, { at: fromEmblem(380, 30) }),
      sprite("appIcon", "appIcon.png", { at: [1343, 20], anchor: [1, 0] }),
    ],
    {
      animations: {
        aniLoading: {
          duration: LOOP_SECONDS,
          nodes: {
            rays: { rotate: [0, 20], ease: "linear" },
            blue: {
              scale: wingBeats,
              move: [
                [0, 0],
                [10, 22],
                [0, 0],
              ],
            },
            gold: {
              scale: wingBeats,
              move: [
                [0, 0],
                [-8, -20],
                [0, 0],
              ],
            },
            ...Object.fromEntries(times(STAR_TONES.length, hop)),
          },
        },
      },
    },
  ),
];
