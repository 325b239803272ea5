// The dialog after the camera: the photo in a frame of the screen's shape, and what can be done with it.
import { layout, picture, sprite, SCREEN } from "#pack";
import { bow, dialog, GOLD, GRASS, INK, linear, MINT, mirrored, PINK, place, prop, RED, roundButton } from "#kit";
import { SIGNS, SKY, slab, VIOLET } from "#kit";

const { centerX } = SCREEN;
const art = (name, drawing, options) => picture(`game/01_common/savealbum/${name}.png`, drawing, options);

const PHOTO = { at: [centerX, 443], height: 372, radius: 20 };
export const PHOTO_SHAPES = { ipad: 4 / 3, iphone4: 1.5, iphone5: 1.775 };

function frameArt(shape, aspect) {
  const size = [Math.round(PHOTO.height * aspect), PHOTO.height];
  const rim = (grow, stroke, strokeWidth, style) =>
    slab(0, 0, size[0] + grow, size[1] + grow, PHOTO.radius + grow / 2, "none", { stroke, strokeWidth, ...style });
  const border = [
    place(0, 5, rim(14, INK, 14, { opacity: 0.16 })),
    rim(10, linear(GOLD), 17),
    rim(10, "#fff", 7, { strokeDasharray: "0 16" }),
    mirrored(place(size[0] / 2 - 4, 4 - size[1] / 2, bow(0, 0, 84, PINK), { rotate: 38 })),
  ];
  return {
    mask: art(`photo_${shape}`, slab(0, 0, ...size, PHOTO.radius, "#fff"), { size }),
    border: art(`border_${shape}`, border, { size: size.map((side) => side + 90) }),
  };
}

const FRAMES = Object.fromEntries(
  Object.entries(PHOTO_SHAPES).map(([shape, aspect]) => [shape, frameArt(shape, aspect)]),
);

/** The mask that the game cuts the photo to, and the golden border in front of it. */
export const photoFrame = (shape, at) => [
  sprite(`photo_${shape}`, FRAMES[shape].mask, { at }),
  sprite(`border_${shape}`, FRAMES[shape].border, { at }),
];

const round = (name, sign, tone, size) => art(name, roundButton(sign, tone, size), { size });

export const PHOTO_BOARD = art("board", dialog(860, 636, { tone: SKY }), { size: [940, 760] });
export const PHOTO_BUTTONS = {
  share: round("share", SIGNS.share, VIOLET, 96),
  show: round("show", prop("trophy", 0, 0, 54), SKY, 96),
  togame: round("togame", SIGNS.heart, GRASS, 136),
  toipad: round("toipad", SIGNS.photos, PINK, 96),
  email: round("email", SIGNS.mail, MINT, 96),
  cancel: round("cancel", SIGNS.no, RED, 100),
};

const ROW = { share: -280, show: -155, togame: 0, toipad: 155, email: 280 };

export default layout("game/json/savealbum.json", [
  sprite("bg001", PHOTO_BOARD, { at: [centerX, 368] }),
  Object.keys(PHOTO_SHAPES).map((shape) => photoFrame(shape, PHOTO.at)),
  Object.entries(ROW).map(([name, x]) => sprite(name, PHOTO_BUTTONS[name], { at: [centerX + x, 160] })),
  sprite("cancel", PHOTO_BUTTONS.cancel, { at: [centerX + 412, 668] }),
]);
