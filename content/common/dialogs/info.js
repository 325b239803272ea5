// The dialog for grown-ups behind the map's menu.
import { layout, picture, sprite } from "#pack";
import { dialog, ORANGE, PINK, place, RED, roundButton, SIGNS, SKY, VIOLET } from "#kit";
import { chineseTitle, englishTitle } from "../curtain/curtain.js";
import { emblem } from "../curtain/emblem.js";

const SIZE = [760, 680];
const art = (name, drawing, size) => picture(`infoDialog/${name}.png`, drawing, { size });
const button = (name, sign, tone, size, at) => sprite(name, art(name, roundButton(sign, tone, size), size), { at });

const board = (title) => [dialog(660, 560, { tone: VIOLET }), place(0, -55, [emblem, title], { scale: 0.62 })];

const infoDialog = layout(
  "infoDialog/infoDialog.json",
  [
    sprite("board", art("board", board(englishTitle), SIZE), { at: [380, 330] }),
    button("contactUs", SIGNS.mail, SKY, 124, [270, 165]),
    button("likeUs", SIGNS.heart, PINK, 96, [380, 165]),
    button("rateUs", SIGNS.star, ORANGE, 124, [490, 165]),
    button("close", SIGNS.no, RED, 100, [695, 595]),
  ],
  { size: SIZE },
);

export default [infoDialog, picture("zh-cn/infoDialog/board.png", board(chineseTitle), { size: SIZE })];
