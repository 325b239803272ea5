import { apply, multiply, placement } from "../core/matrix.js";
import { define, escapeXml } from "../core/svg.js";
import { caption, image, tinted } from "./grid.js";
import { pose } from "./pose.js";

const rgb = ({ R, G, B } = { R: 255, G: 255, B: 255 }) => [R, G, B];
const sizeOf = (node) => [node.Size?.X ?? 0, node.Size?.Y ?? 0];
/** Nodes are drawn with y up, as the game has it; pictures and text are turned upright again. */
const upright = (drawing) => `<g transform="scale(1 -1)">${drawing}</g>`;

async function pictureOf(session, node, [width, height]) {
  const path = (node.NormalFileData ?? node.FileData)?.Path;
  if (!path) return "";
  const { entry } = await session.result(path);
  const [x, y] = node.ctype === "PanelObjectData" && !node.Scale9Enable ? entry.size : [width, height];
  const mirrored = `translate(${width / 2} ${height / 2}) scale(${node.FlipX ? -1 : 1} ${node.FlipY ? 1 : -1})`;
  return `<g transform="${mirrored}">${image(entry, [-x / 2, -y / 2, x, y])}</g>`;
}

function textOf(words, size, color, [width, height], outline) {
  const stroke = outline ? `stroke="rgb(${rgb(outline)})" stroke-width="4" paint-order="stroke"` : "";
  const style = `font-family="Fredoka" font-size="${size}" text-anchor="middle" fill="rgb(${rgb(color)})" ${stroke}`;
  return upright(`<text x="${width / 2}" y="${size * 0.35 - height / 2}" ${style}>${escapeXml(words)}</text>`);
}

/** What the node itself shows, in its own space. */
async function contentOf(node, size, view) {
  const { session } = view;
  switch (node.ctype) {
    case "TextObjectData":
      return textOf(node.LabelText, node.FontSize, node.CColor, size, node.OutlineColor);
    case "TQSkeletonObjectData":
      return upright(
        pose(await session.result(node.JsonFile.Path), { animation: node.Animation, skin: node.Skin }).drawing,
      );
    case "ProjectNodeObjectData":
      return drawNodes((await session.result(node.FileData.Path)).data.ObjectData.Children, view);
    case "ParticleObjectData":
    case "GameMapObjectData":
      return "";
  }
  const fill = node.ComboBoxIndex && `fill="rgb(${rgb(node.SingleColor ?? node.FirstColor)})"`;
  const panel = fill
    ? `<rect width="${size[0]}" height="${size[1]}" ${fill} opacity="${node.BackColorAlpha / 255}"/>`
    : "";
  const title = node.ButtonText ? textOf(node.ButtonText, node.FontSize, node.TextColor, size) : "";
  return (
    tinted(panel + (await pictureOf(session, node, size)), [...rgb(node.CColor).map((value) => value / 255), 1]) + title
  );
}

async function drawNode(node, view) {
  const forced = view.all || view.show.includes(node.Name);
  if (view.hide.includes(node.Name) || !(node.VisibleForFrame || forced)) return "";
  const isNested = node.ctype === "ProjectNodeObjectData";
  const [width, height] = isNested ? (await view.session.result(node.FileData.Path)).size : sizeOf(node);
  const { Position, Scale, AnchorPoint } = node;
  const scale = [Scale.ScaleX, Scale.ScaleY].map((factor) => factor || Number(forced));
  const local = multiply(
    placement([Position.X, Position.Y], -(node.RotationSkewX ?? 0), scale),
    placement([-AnchorPoint.ScaleX * width, -AnchorPoint.ScaleY * height]),
  );
  const inside = { ...view, toSheet: multiply(view.toSheet, local) };
  const corners = [
    [0, 0],
    [width, 0],
    [width, height],
    [0, height],
  ].map((corner) => apply(inside.toSheet, corner));
  const [x, y] = apply(view.toSheet, [Position.X, Position.Y]);
  view.marks.push(
    `<polygon points="${corners}" fill="none" stroke="#e0004d" stroke-opacity=".5"/>`,
    `<circle cx="${x}" cy="${y}" r="3" fill="#e0004d"/>${caption(node.Name, x, y - 6, 15)}`,
  );
  const content = (await contentOf(node, [width, height], inside)) + (await drawNodes(node.Children, inside));
  const clip = node.ClipAble
    ? `clip-path="${define(`<clipPath><rect width="${width}" height="${height}"/></clipPath>`)}"`
    : "";
  return `<g transform="matrix(${local})" opacity="${node.Alpha / 255 || Number(forced)}" ${clip}>${content}</g>`;
}

async function drawNodes(nodes, view) {
  let drawing = "";
  for (const node of nodes) drawing += await drawNode(node, view);
  return drawing;
}

/** Layouts, one over the other, as their nodes are declared, each centred on a screen of the given size. */
export async function layoutSheet(session, paths, options) {
  const [pixelsWide, pixelsHigh] = (options.size ?? "1363x768").split("x").map(Number);
  const [width, height] = [(pixelsWide * 768) / pixelsHigh, 768];
  const [show, hide] = [options.show, options.hide].map((names = []) => names.flatMap((name) => name.split(",")));
  const marks = [];
  const drawing = [`<rect width="${width}" height="${height}" fill="${options.background ?? "#b9c6dc"}"/>`];
  for (const path of paths) {
    const { data, size } = await session.result(path, "layout");
    const toSheet = placement([(width - size[0]) / 2, (height + size[1]) / 2], 0, [1, -1]);
    const view = { session, toSheet, marks, show, hide, all: Boolean(options.all) };
    drawing.push(`<g transform="matrix(${toSheet})">${await drawNodes(data.ObjectData.Children, view)}</g>`);
  }
  return { drawing: [drawing, options.names && marks], box: [0, 0, width, height], scale: pixelsHigh / height };
}
