// The spring garden: the great tree in its glade, and what comes in from the right to help it.
import { actor, emitter, layer, layout, SCREEN, sprite } from "#pack";
import { flipY } from "#kit";
import { BOOK, BOOK_SIZE, PAGE_MIDDLE } from "./book.js";
import { BROKEN_CRYSTALS } from "./crystals.js";
import { dotPictures } from "./dots.js";
import { SPRING_GLADE, WITHERED_GLADE } from "./glade.js";
import { TREE_FOOT } from "./plan.js";
import { BASKET_BACK, BASKET_FRONT, BASKET_SIZE, WAND } from "./things.js";
import { GREAT_TREE } from "./tree.js";
import { VINES } from "./vines.js";

const middleOf = ([width, height]) => [width / 2, height / 2];
const [treeX, treeY] = [TREE_FOOT[0], flipY(TREE_FOOT[1])];
const [foldX, foldY] = middleOf(BOOK_SIZE);

// The game places the basket and the book by their middles.
const basket = layer("basket_layer", { at: [900, 170], anchor: 0.5, size: BASKET_SIZE, hidden: true }, [
  sprite("basket_back", BASKET_BACK, { at: middleOf(BASKET_SIZE) }),
  layer("basket_fruit", { at: [66, 122], size: [158, 34] }),
  sprite("basket_front", BASKET_FRONT, { at: middleOf(BASKET_SIZE) }),
]);

const book = layer("book_layer", { at: [722, 345], anchor: 0.5, size: BOOK_SIZE, hidden: true }, [
  actor("book_skeleton", BOOK, { at: [foldX, foldY] }),
  sprite("book_deco", BROKEN_CRYSTALS[0].path, { at: [foldX - PAGE_MIDDLE, foldY + 6], scale: 1.25 }),
  ...dotPictures([foldX + PAGE_MIDDLE, foldY + 6]).flat(),
]);

export default [
  layout("game/json/p006_spring.json", [
    sprite("bg_spring", SPRING_GLADE, { hidden: true }),
    sprite("bg_withered", WITHERED_GLADE),
    emitter("floorback_particle", "particles/meadowGlow.plist", { at: [SCREEN.centerX, 170], hidden: true }),
    emitter("tree_back_particle", "particles/glimmer.plist", { at: [treeX, 440], scale: 1.9, hidden: true }),
    actor("curtain_skeleton", VINES, { at: [SCREEN.centerX, SCREEN.height], hidden: true }),
    actor("bg_skeleton", GREAT_TREE, { at: [treeX, treeY], animation: "aniWithered", loop: true }),
    emitter("floorfront_particle", "particles/blossomDrift.plist", { at: [treeX, 110], hidden: true }),
    basket,
    sprite("wand", WAND, { at: [1040, 260], rotate: -14, hidden: true }),
    layer("book_gray", { at: [SCREEN.left, 0], size: SCREEN.box.slice(2), fill: "#3d2868", fillAlpha: 0.5 }),
    book,
  ]),
];
