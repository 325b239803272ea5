import { picture } from "#pack";
import { bow, circle, gem, GOLD, heart, outlined, pad, pearl, PINK, polar, prop, raised, RED, rose, SKY } from "#kit";
import { star, times } from "#kit";

const propSticker = (name) => prop(name, 0, 0, 84);
const brooch = [circle(0, 0, 33, GOLD), times(12, (index) => pearl(...polar(33, index * 30), 8)), gem(0, 0, 25, SKY)];

const STICKERS = [
  brooch,
  bow(0, 0, 86, PINK),
  propSticker("lady-beetle"),
  star(0, 0, 40),
  rose(0, 0, 38, RED),
  propSticker("rainbow"),
  heart(0, 0, 37, PINK),
  propSticker("sunflower"),
  propSticker("unicorn"),
  propSticker("dolphin"),
  propSticker("hatching-chick"),
  propSticker("crown"),
  propSticker("mushroom"),
  propSticker("gem-stone"),
];

export default STICKERS.map((drawing, index) => {
  const sticker = raised(outlined(drawing, "#fff", 4), { lift: 2, blur: 1.5 });
  return [
    picture(`game/03_minigame/p003/deco/${pad(index + 1)}.png`, sticker),
    picture(`game/03_minigame/p003/decoicon/${pad(index + 1)}.png`, sticker, { fit: 100 }),
  ];
});
