import { propNames } from "../core/props.js";
import { grid, image } from "./grid.js";

/** Every picture whose path, or whose module's path, starts with one of the prefixes. */
export async function pictureSheet(session, prefixes, options) {
  const paths = session.select(prefixes).filter((path) => session.catalog.get(path).output.kind === "picture");
  const cells = paths.map(async (path) => {
    const { entry, size } = await session.result(path);
    const box = [0, 0, ...size];
    return { drawing: image(entry, box), box, title: `${path.split("/").slice(-2).join("/")} ${size.join("x")}` };
  });
  return grid(await Promise.all(cells), options);
}

/** Every prop whose name holds one of the words. The names are printed too. */
export async function propSheet(session, words, options) {
  const names = propNames().filter((name) => words.some((word) => name.includes(word)));
  console.log(names.join(" "));
  const cell = (name) => ({
    drawing: `<use href="#prop-${name}" transform="scale(3)"/>`,
    box: [0, 0, 96, 96],
    title: name,
  });
  return grid(names.map(cell), options);
}
