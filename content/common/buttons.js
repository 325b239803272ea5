import { darken, GOLD, GRASS, INK, lighten, linear, MINT, ORANGE, PINK, place, RED, roundButton, SIGNS } from "#kit";
import { SILVER, SKY, slab, SNOW, text, VIOLET } from "#kit";
import { picture } from "#pack";

const SIZE = 104;
/** The photo's sharing buttons are shown at seven tenths of their size. */
const SHARING_SIZE = 124;
const MUTED = darken(SILVER, 0.25);

const round = (name, sign, tone, size = SIZE) => picture(`button/${name}.png`, roundButton(sign, tone, size), { size });

/** A button for grown-ups, which says what it is, in both languages. */
function captioned(name, sign, tone, english, chinese) {
  const version = (folder, words) => {
    const tag =
      slab(0, 38, 92, 27, 14, "#fff", { stroke: tone[1], strokeWidth: 2.5 }) + text(0, 38, words, { size: 18 });
    return picture(`${folder}button/${name}.png`, [place(0, -9, roundButton(sign, tone, 88)), tag], {
      size: [104, 108],
    });
  };
  return [version("", english), version("zh-cn/", chinese)];
}

function sharing(name, sign, tone) {
  const pressed = roundButton(sign, darken(tone, 0.18), SHARING_SIZE * 0.92);
  return [
    round(`snapshot/${name}`, sign, tone, SHARING_SIZE),
    picture(`button/snapshot/${name}_selected.png`, pressed, { size: SHARING_SIZE }),
  ];
}

function ageBadge(folder, words) {
  const badge = [
    slab(0, 0, 132, 140, 30, linear(SNOW)),
    slab(0, -19, 116, 86, 23, linear(GRASS)),
    text(0, -20, "3+", { size: 66, fill: "#fff", outline: [darken(GRASS[1], 0.2), 2] }),
    text(0, 45, words, { size: 27, fill: INK }),
  ];
  return picture(`${folder}button/uiButton_age008.png`, badge, { size: 144 });
}

export default [
  round("home", SIGNS.home, SKY),
  round("camera", SIGNS.camera, PINK),
  round("next", SIGNS.next, GRASS),
  round("menu", SIGNS.menu, VIOLET),
  round("menu_opened", SIGNS.up, VIOLET),
  round("rate", SIGNS.info, SKY),
  round("moregame", SIGNS.gift, ORANGE),
  round("more", SIGNS.gift, ORANGE, 176),
  round("uiButton014", SIGNS.info, SKY),
  ["music_on", "music_def_on", "uiButton015"].map((name) =>
    round(name, SIGNS.music, [lighten(GOLD[1], 0.35), "#ff9d1f"]),
  ),
  ["music_off", "music_def_off", "uiButton016"].map((name) => round(name, SIGNS.musicOff, MUTED)),
  captioned("forParents", SIGNS.family, VIOLET, "Parents", "家长中心"),
  captioned("privacypolicy", SIGNS.shield, MINT, "Privacy", "隐私政策"),
  ageBadge("", "Ages"),
  ageBadge("zh-cn/", "适龄提示"),
  round("snapshot/close", SIGNS.no, RED, 90),
  sharing("facebook", SIGNS.share, SKY),
  sharing("email", SIGNS.mail, ORANGE),
  sharing("photos", SIGNS.photos, GRASS),
];
