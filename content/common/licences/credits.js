import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { file } from "#pack";

const read = (name) => readFileSync(createRequire(import.meta.url).resolve(name), "utf8").trim();
const section = (title, ...paragraphs) => [`${title}\n${"=".repeat(title.length)}`, ...paragraphs].join("\n\n");

const sections = [
  section(
    "Glimmerdale: credits",
    "The drawings, tunes and words are our own. They are made with these works of others.",
  ),
  section(
    "Fredoka, the Latin font",
    'In this pack as "fonts/latin.ttf" and, being the path that the talk asks for, as "fonts/Monotype Corsiva.TTF".',
    read("@fontsource/fredoka/LICENSE"),
  ),
  section(
    "ZCOOL KuaiLe, the Chinese font",
    'In this pack as "fonts/chinese.ttf".',
    read("@fontsource/zcool-kuaile/LICENSE"),
  ),
  section("Fluent Emoji, the props in many pictures", "Copyright (c) Microsoft Corporation.", read("./MIT.txt")),
  section(
    "MuseScore General, the sound font that plays the music and sounds",
    read("./soundFont.txt"),
    read("./MIT.txt"),
  ),
];

export default file("CREDITS.txt", `${sections.join("\n\n\n")}\n`);
