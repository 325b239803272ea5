// The item menus' panels, of one column and of two, for either side of the screen.
import { layer, picture, sprite, SCREEN } from "#pack";
import { clipped, fade, GOLD, INK, LILAC, line, linear, pattern, circle, pearl, PINK } from "#kit";
import { place, rect, slab, times, VIOLET } from "#kit";

const art = (name, drawing, size) => picture(`game/01_common/menu/${name}.png`, drawing, { size });

/** The menus end below the buttons of the top corners. */
const PANEL = { height: 640, y: 326 };
/** The toggle's share of a panel's width is what stays in view when the menu is folded. */
const TOGGLE = { room: 72, at: [42, 48] };

/** `above` and `below` are the margins that the game leaves round a column's list. */
const ITEMS = { size: [148, 640], above: 60, below: 50, well: ["#efe3ff", LILAC[1]], caps: VIOLET };
const TABS = { size: [116, 600], above: 50, below: 40, well: ["#ffe9f4", "#ffbfdf"], caps: PINK };

/** A quilted well between two caps, under whose golden lips the cells slide away. */
function board({ size, above, below, well, caps }) {
  const [width, height] = [size[0] - 10, size[1] - 12];
  const [top, bottom] = [above - size[1] / 2, size[1] / 2 - below];
  const body = (fill, style) => slab(0, 0, width, height, 38, fill, style);
  const quilt = pattern(34, 44, [line("M0 22L17 0L34 22L17 44Z", "#fff", 1.5), circle(17, 22, 2, "#fff")]);
  const across = (y, tall, fill) => rect(-width / 2, y, width, tall, fill);
  return [
    [2, 6].map((spread) => place(0, 2, body("none", { stroke: INK, strokeWidth: spread + 4, opacity: 0.1 }))),
    clipped(body(), [
      [body(linear(well)), body(quilt, { opacity: 0.4 })],
      [across(top, 16, fade(INK, 0.2, 0)), across(bottom - 16, 16, fade(INK, 0, 0.16))],
      [across(top - above, above, linear(caps)), across(bottom, below, linear(caps))],
      [across(top - 7, 7, linear(GOLD)), across(bottom, 7, linear(GOLD))],
      [top - 3.5, bottom + 3.5].map((y) => times(9, (i) => pearl((i - 4) * 15, y, 4))),
      slab(0, 15 - height / 2, width - 56, 9, 5, "#fff", { opacity: 0.3 }),
    ]),
    body("none", { stroke: "#fff", strokeWidth: 6 }),
  ];
}

const chevron = "M-16-6L0 7L16-6";
const more = art("more", [place(0, 2, line(chevron, INK, 9, { opacity: 0.3 })), line(chevron, "#fff", 8)], [48, 32]);

function column(name, file, design, options) {
  const { size, above, below } = design;
  return sprite(name, art(file, board(design), size), options, [
    sprite("more_above", more, { at: [size[0] / 2, size[1] - above / 2 - 2], flipY: true, hidden: true }),
    sprite("more_below", more, { at: [size[0] / 2, below / 2], hidden: true }),
  ]);
}

/** Ties the toggle to the tabs while the item column is closed. */
const rail = art(
  "rail",
  [
    slab(0, 0, 156, 20, 3, linear(GOLD), { stroke: "#fff", strokeWidth: 3 }),
    times(9, (i) => pearl((i - 4) * 17, 0, 5)),
  ],
  [160, 26],
);

function menu(side, columns) {
  const isLeft = side === "left";
  const tabsWidth = columns === 2 ? TABS.size[0] : 0;
  const width = TOGGLE.room + ITEMS.size[0] + tabsWidth;
  const middle = PANEL.height / 2;
  /** Places are given for the right side. */
  const at = (x, y) => [isLeft ? width - x : x, y];
  const anchor = [isLeft ? 0 : 1, 0.5];

  const frame = { size: [width, PANEL.height], anchor, at: [isLeft ? 0 : 2 * SCREEN.centerX, PANEL.y] };
  return layer(`${side}_uilayer_${columns}`, frame, [
    columns === 2 && sprite(`${side}_rail`, rail, { at: at(152, TOGGLE.at[1]) }),
    sprite(`${side}_shrink_${columns}`, "game/01_common/ui/down.png", { at: at(...TOGGLE.at), flipX: isLeft }),
    column(`${side}_items_bg_${columns}`, "items", ITEMS, { at: at(width - tabsWidth, middle), anchor }),
    columns === 2 && column(`${side}_cate_bg`, "tabs", TABS, { at: at(width - 2, middle), anchor }),
  ]);
}

export const menuPanels = ["left", "right"].map((side) => [menu(side, 1), menu(side, 2)]);
