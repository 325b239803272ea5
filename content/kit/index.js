// The drawing kit that all scenes share. README.md explains it.
export * from "./paint.js";
export * from "./shapes.js";
export * from "./effects.js";
export * from "./arrange.js";
export * from "./props.js";
