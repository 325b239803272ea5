// The welcome screen: the title over the castle meadow, Yonna, and a big play button.

import { GOLD, MINT, PINK, SIGNS, VIOLET, crown, darken, flourish, glow, linear, meadow, podium } from "#kit";
import { roundButton, sparkle, star, text } from "#kit";
import { actor, backdrop, emitter, layout, picture, sprite } from "#pack";
import { inBothLanguages } from "./words.js";

const FOLDER = "game/02_main/welcome";

function title(name) {
  const size = /^[ -~]+$/.test(name) ? 104 : 170;
  return [
    text(0, 8, name, { size, fill: darken(VIOLET[1], 0.2), outline: [darken(VIOLET[1], 0.2), 13] }),
    text(0, 0, name, { size, fill: linear([PINK[0], PINK[1]]), outline: ["#fff", 11] }),
    crown(0, -106, 104),
    flourish(0, 100, 340, "#fff"),
    [star(-286, -70, 22), star(290, 62, 17), sparkle(250, -84, 20, GOLD[0]), sparkle(-250, 84, 16)],
  ];
}

export default [
  inBothLanguages(`${FOLDER}/title.png`, ["Glimmerdale", "闪谷"], title, { size: [680, 330] }),
  layout("game/json/p013_welcome.json", [
    sprite(
      "bg001",
      backdrop(`${FOLDER}/bg.jpg`, [meadow({ time: "morning" }), glow(390, 400, 330), podium(390, 650, 330)]),
    ),
    actor("yonna", "game/skeleton/p001/yonna", {
      at: [390, 116],
      scale: 0.7,
      skin: "yonna01",
      animation: "aniIdle",
      loop: true,
    }),
    sprite("title", `${FOLDER}/title.png`, { at: [850, 570] }),
    sprite("play", picture(`${FOLDER}/play.png`, roundButton(SIGNS.play, MINT, 210), { size: 214 }), {
      at: [820, 220],
    }),
    emitter("petals", "particles/petalFall.plist", { at: [681.5, 384] }),
  ]),
];
