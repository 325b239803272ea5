// The welcome screen: Yonna and the title in front of the castle end of the valley, and a big play button.

import { GOLD, PINK, SIGNS, VIOLET, crown, darken, glow, linear, place, podium, roundButton, sparkle } from "#kit";
import { star, text } from "#kit";
import { SCREEN, actor, backdrop, emitter, layout, picture, sprite } from "#pack";
import { MARGIN } from "./plan.js";
import { valley } from "./valley/index.js";
import { inBothLanguages } from "./words.js";

const FOLDER = "game/02_main/welcome";
const STAGE = [350, 600];

const view = [
  place(SCREEN.left + MARGIN, 0, valley(-MARGIN, SCREEN.box[2] - MARGIN)),
  glow(STAGE[0], 370, 260, "#fff", 0.6),
  podium(...STAGE, 290),
];

function lettering(y, words, size, tone) {
  const shadow = darken(VIOLET[1], 0.2);
  return [
    text(0, y + size * 0.07, words, { size, fill: shadow, outline: [shadow, size * 0.11] }),
    text(0, y, words, { size, fill: linear(tone), outline: ["#fff", size * 0.09] }),
  ];
}

const title = ({ heroine, name, size }) => [
  glow(0, 0, 165, "#fff", 0.7),
  crown(0, -128, 84),
  lettering(-64, heroine, 50, VIOLET),
  lettering(size * 0.3, name, size, PINK),
  [star(-214, -66, 22), star(214, -66, 22), sparkle(150, -120, 18, GOLD[0]), sparkle(-150, -124, 14)],
];

const TITLES = [
  { heroine: "Princess Yonna", name: "Glimmerdale", size: 84 },
  { heroine: "尤娜小公主", name: "闪谷", size: 156 },
];

export default [
  inBothLanguages(`${FOLDER}/title.png`, TITLES, title, { size: [560, 350] }),
  layout("game/json/p013_welcome.json", [
    sprite("bg001", backdrop(`${FOLDER}/bg.jpg`, view)),
    actor("yonna", "game/skeleton/p001/yonna", {
      at: [STAGE[0], SCREEN.height - STAGE[1]],
      scale: 0.64,
      skin: "yonna01",
      animation: "aniIdle",
      loop: true,
    }),
    sprite("title", `${FOLDER}/title.png`, { at: [905, 580] }),
    sprite("play", picture(`${FOLDER}/play.png`, roundButton(SIGNS.play, PINK, 200), { size: 204 }), {
      at: [700, 170],
    }),
    emitter("petals", "particles/petalFall.plist", { at: [SCREEN.centerX, SCREEN.centerY] }),
  ]),
];
