// The witch's visit: the gloom that she brings, her speech bubble, and what she says in it.

import { INK, VIOLET, castle, crown, heart, line, place, prop, sparkle, speechBubble, star, text } from "#kit";
import { SCREEN, actor, eased, emitter, layer, skeleton, sprite } from "#pack";
import { FOLDER } from "./plan.js";
import { inBothLanguages } from "./words.js";

const BUBBLE_AT = [-500, 550];
const TAIL = [250, 170];

const bubble = skeleton("game/skeleton/witch/pop", {
  bones: { bubble: { at: TAIL } },
  slots: {
    bubble: {
      alpha: 0,
      art: [
        speechBubble(540, 270, TAIL, VIOLET),
        [sparkle(-252, -122, 24, "#ffe97a"), sparkle(-282, -88, 13, "#fff"), sparkle(258, -120, 18, "#ffe97a")],
      ],
    },
  },
  animations: {
    aniStart: { duration: 0.4, slots: { bubble: { alpha: 1 } }, bones: { bubble: { scale: [0, eased(1, "back")] } } },
    aniIdle: { duration: 2.4, slots: { bubble: { alpha: 1 } }, bones: { bubble: { scale: [1, 1.015, 1] } } },
  },
});

const leadsTo = (x) => place(x, 0, line("M-16 0H16M4-13L17 0L4 13", VIOLET[0], 8));
const threeStars = (x) => place(x, 0, [star(-36, 18, 28), star(36, 18, 28), star(0, -20, 38)]);

/** Each line is told in pictures first, for those who cannot read. */
const LINES = [
  {
    words: ["Hee hee! I am the witch!", "嘿嘿！我是山谷的女巫！"],
    rebus: [prop("broom", -120, 0, 110), prop("crystal-ball", 0, 0, 120), prop("magic-wand", 120, 0, 110)],
  },
  {
    words: ["I have hidden the stars!", "星星都被我藏起来啦！"],
    rebus: [threeStars(-120), leadsTo(0), prop("locked", 110, 0, 110)],
  },
  {
    words: ["Can you find them?", "你能找到它们吗？"],
    rebus: [prop("flashlight", -110, 0, 110), leadsTo(0), threeStars(120)],
  },
  {
    words: ["Play, and win back the stars!", "去玩游戏，赢回星星吧！"],
    rebus: [castle(-180, 56, 122), leadsTo(-98), threeStars(0), leadsTo(98), crown(182, 10, 104), heart(222, -44, 12)],
  },
];

export default LINES.map(({ words, rebus }, index) =>
  inBothLanguages(
    `${FOLDER}/word00${index + 1}.png`,
    words,
    (said) => [place(0, -34, rebus), text(0, 72, said, { size: /^[ -~]+$/.test(said) ? 33 : 40, fill: INK })],
    { size: [490, 220] },
  ),
);

/** She waits below the screen; the game raises her holder at the right edge. */
export const witchStage = () =>
  layer("witch_gray", [
    layer("gray_layer", { at: [SCREEN.left, 0], size: SCREEN.box.slice(2), fill: "#2a1660", fillAlpha: 0.6 }),
    layer("witch_holder", { at: [1200, -760] }, [
      emitter("witch_show_particle", "particles/witchAura.plist", { at: [-50, 260] }),
      actor("witch", "game/skeleton/witch/witch", { at: [-50, -10], scale: [-0.74, 0.74] }),
      actor("pop_skeleton", bubble, { at: BUBBLE_AT }),
      sprite("word", `${FOLDER}/word001.png`, { at: BUBBLE_AT }),
      emitter("witch_hide_particle1", "particles/witchSmoke.plist", { at: [-50, 280] }),
    ]),
    emitter("witch_hide_particle2", "particles/witchSpell.plist"),
  ]);
