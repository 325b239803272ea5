import { check } from "../core/check.js";
import { caption, grid } from "./grid.js";
import { pose } from "./pose.js";

const listed = (values) => values?.flatMap((value) => value.split(","));

function boxRound(points) {
  const [xs, ys] = [0, 1].map((axis) => points.map((point) => point[axis]));
  const [left, top] = [Math.min(...xs), Math.min(...ys)];
  return [left, top, Math.max(...xs) - left || 1, Math.max(...ys) - top || 1];
}

function boneMarks(bones) {
  const mark = ({ name, at: [x, y] }) =>
    `<circle cx="${x}" cy="${y}" r="3" fill="#e0004d"/>${caption(name, x, y - 5, 11)}`;
  return bones.map(mark).join("");
}

/** A row of frames for each chosen animation (all by default) in each chosen skin; "setup" is the setup pose. */
export async function skeletonSheet(session, [path], options) {
  const made = await session.result(path.replace(/(\.json)?$/, ".json"), "skeleton");
  const { animations, skins } = made.data;
  const replaced = {};
  for (const [slot, picture] of (listed(options.slot) ?? []).map((text) => text.split("="))) {
    check(
      made.data.slots.some(({ name }) => name === slot),
      `there is no slot "${slot}"`,
    );
    replaced[slot] = (await session.result(picture, "picture")).entry;
  }
  const names = listed(options.animation) ?? (Object.keys(animations).length > 0 ? Object.keys(animations) : ["setup"]);
  const frames = Number(options.frames ?? 6);
  const chosenSkins = options.skin?.[0] === "all" ? Object.keys(skins) : (listed(options.skin) ?? [undefined]);

  const poses = chosenSkins.flatMap((skin) =>
    names.flatMap((animation) => {
      check(!skin || skin in skins, `there is no skin "${skin}"`);
      check(animation === "setup" || animation in animations, `there is no animation "${animation}"`);
      return Array.from({ length: animation in animations ? frames : 1 }, (_, frame) => {
        const time = ((animations[animation]?.duration ?? 0) * frame) / Math.max(1, frames - 0.5);
        return {
          title: `${skin ?? ""} ${animation} ${time.toFixed(2)}`,
          ...pose(made, { animation, time, skin, replaced }),
        };
      });
    }),
  );
  const box = boxRound([[0, 0], ...poses.flatMap(({ corners }) => corners)]);
  const cells = poses.map(({ title, drawing, bones }) => ({
    title,
    box,
    drawing: drawing + (options.bones ? boneMarks(bones) : ""),
  }));
  const inRows = frames > 2 && !names.includes("setup") && !options.cell;
  return grid(cells, { ...options, columns: inRows ? frames * (names.length > 6 ? 2 : 1) : undefined });
}
