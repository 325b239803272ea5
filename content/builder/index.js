// The words in which content modules declare the pack's files. README.md explains them.
export { SCREEN } from "./core/screen.js";
export { define, svgFile } from "./core/svg.js";
export { file, font, generated } from "./outputs/files.js";
export { eased } from "./outputs/keyframes.js";
export { layout } from "./outputs/layout.js";
export * from "./outputs/layoutNodes.js";
export { particles } from "./outputs/particles.js";
export { bezierPaths, shapes } from "./outputs/geometry.js";
export { backdrop, picture } from "./outputs/picture.js";
export { skeleton } from "./outputs/skeleton.js";
