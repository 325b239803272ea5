// Draws contact sheets, straight from the sources. README.md lists the commands.
import { copyFileSync, mkdirSync } from "node:fs";
import path from "node:path";
import { parseArgs } from "node:util";
import { check } from "./core/check.js";
import { runCommand } from "./core/command.js";
import { BUILD_ROOT, CACHE_FOLDER, CONTENT_ROOT } from "./core/pack.js";
import { Session } from "./core/Session.js";
import { layoutSheet } from "./sheets/layoutSheet.js";
import { particleSheet } from "./sheets/particleSheet.js";
import { pictureSheet, propSheet } from "./sheets/pictureSheet.js";
import { skeletonSheet } from "./sheets/skeletonSheet.js";

const SHEETS = {
  pictures: pictureSheet,
  props: propSheet,
  skeleton: skeletonSheet,
  layout: layoutSheet,
  particles: particleSheet,
};
const one = { type: "string" };
const many = { type: "string", multiple: true };
const flag = { type: "boolean" };
const OPTIONS = {
  out: { ...one, short: "o" },
  cell: one,
  background: one,
  animation: many,
  frames: one,
  skin: many,
  slot: many,
  bones: flag,
  size: one,
  show: many,
  hide: many,
  all: flag,
  names: flag,
};

await runCommand(async () => {
  const { values, positionals } = parseArgs({ options: OPTIONS, allowPositionals: true });
  const [kind, ...subjects] = positionals;
  check(kind in SHEETS && subjects.length > 0, `usage: sheet.js ${Object.keys(SHEETS).join("|")} WHAT... [-o FILE]`);
  const session = await Session.open(CONTENT_ROOT, CACHE_FOLDER);
  const { drawing, box, scale } = await SHEETS[kind](session, subjects, values);
  const sheet = await session.render(drawing, { box, scale });
  session.close();
  const out = values.out ?? path.join(BUILD_ROOT, "sheet.png");
  mkdirSync(path.dirname(out), { recursive: true });
  copyFileSync(sheet.file, out);
  console.log(out);
});
