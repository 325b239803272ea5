// One layout for each bag. Everything that ends up on the bag has a layer of its own inside "bag", to keep its depth.
import { actor, backdrop, layer, layout, marker, picture, sprite } from "#pack";
import { contactShadow, hollow, pad, raised } from "#kit";
import { BAGS } from "./bags.js";
import { needle } from "./notions.js";
import { feltBoard, sewingRoom } from "./sewingRoom.js";

const FOLDER = "game/03_minigame/p002";
const RIPPLE = "game/01_common/ui/tips.png";
const BAG_SIZE = [670, 720];
const SEWING_PLACE = [596, 384];
const DECORATING_PLACE = [650, 384];
const BOARD_X = 1044;
const FLOWER_SIZE = 232;

const inBag = (x, y) => [BAG_SIZE[0] / 2 + x, BAG_SIZE[1] / 2 - y];
const middleOf = ([left, top, width, height]) => inBag(left + width / 2, top + height / 2);
const onBoard = (index, count) => [BOARD_X, 352 + ((count - 1) / 2 - index) * (count === 2 ? 230 : 178)];
const lifted = (drawing) => raised(drawing, { lift: 3, blur: 2.5 });
const emptyPlace = (drawing) => hollow(drawing, { opacity: 0.34 });

const background = backdrop(`${FOLDER}/bg002.jpg`, sewingRoom);
const board = picture(`${FOLDER}/board.png`, feltBoard(BOARD_X));
const shadow = picture(`${FOLDER}/shadow.png`, contactShadow(0, 0, 420, 0.45));
const needlePicture = picture(`${FOLDER}/needle001.png`, lifted(needle));

function workshop(bag, number) {
  const art = (name, drawing, options) => picture(`${FOLDER}/bag${pad(number)}/${name}.png`, drawing, options);
  const { guide, stitches, box: seamBox } = bag.seam;
  const flowers = bag.flowers.map(({ x, y, drawing }, index) => {
    const name = pad(index + 1);
    return {
      piece: sprite(name, art(name, lifted(drawing), { size: FLOWER_SIZE }), { at: onBoard(index, 3), scale: 0.86 }),
      place: sprite(`${name}_s`, art(`${name}_s`, emptyPlace(drawing), { size: FLOWER_SIZE }), { at: inBag(x, y) }),
    };
  });
  const tapes = bag.tapes.map(({ drawing, box, parked }, index) => {
    const name = `acc${pad(index + 1)}`;
    return {
      piece: sprite(name, art(name, lifted(drawing), { box }), { at: onBoard(index, bag.tapes.length), ...parked }),
      place: layer(`tape${index + 1}`, [
        sprite(`${name}_s`, art(`${name}_s`, emptyPlace(drawing), { box }), { at: middleOf(box) }),
        sprite(`circle${index + 1}`, RIPPLE, { at: middleOf(box) }),
      ]),
    };
  });
  return layout(`game/json/p002_flowerbag${pad(number)}.json`, [
    sprite("bg", background),
    sprite("board", board),
    sprite("shadow", shadow, { at: [DECORATING_PLACE[0], 76] }),
    layer("bag", { size: BAG_SIZE, anchor: 0.5, at: SEWING_PLACE }, [
      sprite("pouch", art("pouch", bag.pouch, { box: [-310, -150, 620, 480] }), { at: inBag(0, 90) }),
      layer(
        "flowers",
        flowers.map(({ place }) => place),
      ),
      layer("seam", [
        sprite("tipsline001", art("tipsline001", guide, { box: seamBox }), { at: middleOf(seamBox) }),
        sprite("line001", art("line001", stitches, { box: seamBox }), { at: middleOf(seamBox) }),
      ]),
      tapes.map(({ place }) => place),
      actor("bigdeco", "game/skeleton/p002/bigdeco/bigdeco01", { at: inBag(0, -76) }),
    ]),
    marker("movepic", { at: DECORATING_PLACE }),
    sprite("bigdecocircle", RIPPLE, { at: DECORATING_PLACE, scale: 1.6 }),
    [...flowers, ...tapes].map(({ piece }) => piece),
    sprite("needle001", needlePicture, { pivot: [0, 0], at: [BOARD_X, 330] }),
  ]);
}

export default BAGS.map((bag, index) => workshop(bag, index + 1));
