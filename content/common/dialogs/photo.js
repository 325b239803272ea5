// The dialog after the camera: the photo in a frame of the screen's shape, and what can be done with it.
import { layout, picture, sprite, SCREEN } from "#pack";
import {
  bow,
  dialog,
  GOLD,
  GRASS,
  INK,
  linear,
  MINT,
  mirrored,
  PINK,
  place,
  prop,
  RED,
  roundButton,
  SIGNS,
  SKY,
  slab,
  VIOLET,
} from "#kit";

const { centerX } = SCREEN;
const art = (name, drawing, options) => picture(`game/01_common/savealbum/${name}.png`, drawing, options);

const PHOTO = { at: [centerX, 455], height: 372, radius: 20 };
const SHAPES = { ipad: 4 / 3, iphone4: 1.5, iphone5: 1.775 };

function frame(shape, aspect) {
  const size = [Math.round(PHOTO.height * aspect), PHOTO.height];
  const rim = (grow, stroke, strokeWidth, style) =>
    slab(0, 0, size[0] + grow, size[1] + grow, PHOTO.radius + grow / 2, "none", { stroke, strokeWidth, ...style });
  const border = [
    place(0, 5, rim(14, INK, 14, { opacity: 0.16 })),
    rim(10, linear(GOLD), 17),
    rim(10, "#fff", 7, { strokeDasharray: "0 16" }),
    mirrored(place(size[0] / 2 - 4, 4 - size[1] / 2, bow(0, 0, 84, PINK), { rotate: 38 })),
  ];
  return [
    sprite(`photo_${shape}`, art(`photo_${shape}`, slab(0, 0, ...size, PHOTO.radius, "#fff"), { size }), {
      at: PHOTO.at,
    }),
    sprite(`border_${shape}`, art(`border_${shape}`, border, { size: size.map((side) => side + 90) }), {
      at: PHOTO.at,
    }),
  ];
}

const button = (name, sign, tone, size, at) => sprite(name, art(name, roundButton(sign, tone, size), { size }), { at });
const inRow = (x) => [centerX + x, 172];

export default layout("game/json/savealbum.json", [
  sprite("bg001", art("board", dialog(860, 636, { tone: SKY }), { size: [940, 760] }), { at: [centerX, 380] }),
  Object.entries(SHAPES).map(([shape, aspect]) => frame(shape, aspect)),
  button("share", SIGNS.share, VIOLET, 92, inRow(-280)),
  button("show", prop("trophy", 0, 0, 54), SKY, 92, inRow(-155)),
  button("togame", SIGNS.heart, GRASS, 136, inRow(0)),
  button("toipad", SIGNS.photos, PINK, 92, inRow(155)),
  button("email", SIGNS.mail, MINT, 92, inRow(280)),
  button("cancel", SIGNS.no, RED, 100, [centerX + 412, 680]),
]);
