// The talk before a game: the two speakers stand on either side, behind the board that carries their words.
import { label, layer, layout, picture, sprite, SCREEN } from "#pack";
import { INK, linear, mirrored, panel, pearlString, PINK, place, posy, slab } from "#kit";

const { centerX } = SCREEN;
const SPEAKER = { offset: 246, y: -4, scale: 0.9 };
const PLATE = { offset: 310, y: 216 };

const board = [
  panel(960, 190, PINK, { radius: 56 }),
  slab(0, 0, 900, 136, 36, linear(["#ffffff", "#fff4fa"])),
  pearlString([-150, -92], [150, -92], 0, 7),
  mirrored(posy(450, 44, 104, -56)),
];

const speaker = (name, side) => layer(name, { at: [centerX + side * SPEAKER.offset, SPEAKER.y], scale: SPEAKER.scale });
const plateAt = (side) => [centerX + side * PLATE.offset, PLATE.y];

export default layout("game/json/dia.json", [
  speaker("yonna", -1),
  speaker("guest", 1),
  sprite("board", picture("game/01_common/talk/board.png", place(centerX, 672, board))),
  sprite("namepomsa", "game/01_common/ui/yonna.png", { at: plateAt(-1) }),
  // The game puts the guest's own plate into "name2".
  sprite("nameguest", "base/none.png", { at: plateAt(1) }, [
    sprite("name2", "game/01_common/ui/Mirel.png", { at: [1, 1] }),
  ]),
  label("talk_lbl", "", {
    font: null,
    fontSize: 36,
    color: INK,
    size: [820, 120],
    align: "center",
    valign: "center",
    at: [centerX, 96],
  }),
]);
