import { picture } from "#pack";
import { blossom, bow, gem, heart, MINT, outlined, pad, PINK, prop, raised, SKY, star, VIOLET } from "#kit";
import { sewingButton } from "./notions.js";

const propSticker = (name) => prop(name, 0, 0, 84);

const STICKERS = [
  heart(0, 0, 38, PINK),
  star(0, 0, 40),
  propSticker("unicorn"),
  gem(0, 0, 36, SKY),
  propSticker("butterfly"),
  propSticker("strawberry"),
  propSticker("rainbow"),
  bow(0, 0, 84, VIOLET),
  propSticker("crown"),
  blossom(0, 0, 40, ["#ffffff", "#ffc4e0"], { petals: 7 }),
  propSticker("cupcake"),
  propSticker("cherries"),
  propSticker("honeybee"),
  sewingButton(0, 0, 34, MINT),
  propSticker("front-facing-baby-chick"),
  propSticker("four-leaf-clover"),
  propSticker("lollipop"),
  propSticker("crescent-moon"),
  propSticker("tropical-fish"),
];

export default STICKERS.map((drawing, index) => {
  const sticker = raised(outlined(drawing, "#fff", 4), { lift: 2, blur: 1.5 });
  return [
    picture(`game/03_minigame/p002/deco/${pad(index + 1)}.png`, sticker),
    picture(`game/03_minigame/p002/decoicon/${pad(index + 1)}.png`, sticker, { fit: 100 }),
  ];
});
