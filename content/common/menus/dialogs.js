// The dialogs that tell, in pictures, how a locked item is won. The game puts the item and its price in.
import { label, layout, picture, sprite, SCREEN } from "#pack";
import { castle, circle, dialog, glow, GOLD, GRASS, heart, INK, LILAC, line, linear, mirrored, moon } from "#kit";
import { NIGHT } from "#kit";
import { ORANGE, pad, pillButton, PINK, place, prop, rays, RED, roundButton, SIGNS, SKY, slab, sparkle } from "#kit";
import { star, text, tile, times, VIOLET, clipped, ellipse, path, starPath, bow, tube } from "#kit";

const BOARD = { size: [720, 480], canvas: [800, 620] };
const art = (name, drawing, options) => picture(`game/01_common/unlock/${name}.png`, drawing, options);
/** From the board's middle, y down like its drawing. */
const at = (x, y) => [SCREEN.centerX + x, 376 - y];

const ROW = -50;
const showcase = (x, y = ROW) =>
  place(x, y, [
    rays(0, 0, 160, { count: 14, color: GOLD[1], opacity: 0.55 }),
    tile(184, 184, { selected: true, radius: 40 }),
  ]);
const arrow = (x, y, color, scale = 1) => place(x, y, line("M-30 0H26M6-22L28 0L6 22", color, 14), { scale });
const padlock = (x, y) => place(x, y, roundButton(SIGNS.lock, VIOLET, 76));

const item = (x, y = ROW, scale = 1.5) => sprite("item", "base/none.png", { at: at(x, y), scale });
const price = (x, y) => label("price", "0", { font: "fonts/latin.ttf", fontSize: 76, color: INK, at: at(x, y) });

const no = art("no", roundButton(SIGNS.no, RED, 104), { size: 104 });
const closeButton = sprite("cancel", no, { at: at(338, -218) });
const wideButton = (name, file, sign, tone) =>
  sprite(name, art(file, pillButton(sign, 240, 104, tone), { size: [256, 120] }), { at: at(0, 140) });

function unlockDialog(name, tone, drawing, nodes) {
  const board = art(name, [dialog(...BOARD.size, { tone }), drawing], { size: BOARD.canvas });
  return layout(`game/json/${name}.json`, [sprite("board", board, { at: at(0, 0) }), nodes, closeButton]);
}

const useStars = unlockDialog(
  "usestar",
  PINK,
  [
    glow(-180, ROW, 140, GOLD[0]),
    star(-180, ROW + 6, 104),
    sparkle(-270, -130, 18, GOLD[1]),
    arrow(0, ROW, PINK[1]),
    showcase(175),
  ],
  [price(-180, ROW + 8), item(175), wideButton("sure", "yes", SIGNS.yes, GRASS)],
);

/** A small picture of the valley, where the games are. */
const valley = [
  clipped(circle(0, 0, 48), [circle(0, 0, 48, linear(SKY)), ellipse(0, 46, 70, 26, GRASS), castle(0, 28, 68)]),
  circle(0, 0, 48, "none", { stroke: "#fff", strokeWidth: 5 }),
];
const emptyStar = path(starPath(88), "#efe9fb", { stroke: LILAC[1], strokeWidth: 6, strokeDasharray: "12 13" });
const playForStars = [
  slab(0, 0, 470, 116, 58, linear(["#eaf8ff", "#cdeeff"]), { stroke: SKY[0], strokeWidth: 4 }),
  place(-172, 0, valley),
  place(-122, 22, roundButton(SIGNS.play, GRASS, 56)),
  arrow(-42, 0, SKY[1], 0.8),
  [star(40, 6, 32), star(176, 6, 32), star(108, 0, 44)],
];
const tooFewStars = unlockDialog(
  "nostar",
  SKY,
  [
    place(-175, -66, emptyStar),
    [line("M-70-70H70", LILAC[1], 9, { strokeDasharray: "0 20" }), padlock(0, -70)],
    place(175, -70, tile(170, 170, { radius: 38 })),
    place(0, 122, playForStars),
  ],
  [price(-175, -66), item(175, -70, 1.4)],
);

const hearts = [heart(268, -140, 26), heart(78, -132, 16, RED), heart(280, 26, 14, VIOLET)];
const treats = [
  circle(-180, ROW, 96, linear(["#f2ffe9", "#c9f2b4"]), { stroke: GRASS[0], strokeWidth: 5 }),
  [prop("carrot", -222, ROW - 26, 88), prop("shortcake", -140, ROW - 22, 92), prop("strawberry", -182, ROW + 42, 78)],
];
const petGame = unlockDialog(
  "pettips",
  GRASS,
  [treats, arrow(0, ROW, GRASS[1]), showcase(175), hearts],
  [item(175), wideButton("sure", "play", SIGNS.play, ORANGE)],
);

const present = (x, y, scale) =>
  place(
    x,
    y,
    [
      slab(0, 16, 88, 68, 9, tube(PINK)),
      slab(0, -18, 102, 26, 8, PINK),
      slab(0, 10, 20, 80, 1, tube(GOLD)),
      bow(0, -38, 78, GOLD),
    ],
    { scale },
  );

/** The week's calendar: so many sleeps, and on the ringed day the gift. */
function week(giftDay) {
  const leaf = (index) => {
    const day = index + 1;
    const isTheDay = day === giftDay;
    const sign = isTheDay ? present(0, 20, 0.56) : day < giftDay ? moon(0, 18, 18) : "";
    const card = [
      tile(76, 112, { selected: isTheDay, radius: 18 }),
      day < giftDay && circle(0, 18, 27, [VIOLET[1], NIGHT[0]]),
      clipped(slab(0, 0, 68, 104, 14), sign),
      text(0, -30, day, { size: 34, fill: isTheDay ? RED[1] : day < giftDay ? INK : LILAC[1] }),
    ];
    return place((index - 3) * 87, 0, card, { scale: isTheDay ? 1.22 : 1 });
  };
  return times(7, leaf);
}
const weeks = times(7, (index) =>
  picture(`game/01_common/dailybonus/daily${pad(index + 1)}.png`, week(index + 1), { size: [640, 156] }),
);
const giftDay = unlockDialog(
  "dailytips",
  VIOLET,
  [
    rays(0, -80, 170, { count: 16, color: GOLD[1], opacity: 0.6 }),
    present(0, -80, 1.6),
    mirrored([sparkle(170, -120, 22, GOLD[1]), sparkle(230, -50, 14, PINK[0])]),
  ],
  sprite("words", weeks[0], { at: at(0, 96) }),
);

export default [useStars, tooFewStars, petGame, giftDay, weeks];
