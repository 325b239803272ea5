// The drawing kit that all scenes share. README.md explains it.
export * from "./paint.js";
export * from "./shapes.js";
export * from "./effects.js";
export * from "./arrange.js";
export * from "./props.js";
export * from "./sky.js";
export * from "./plants.js";
export * from "./land.js";
export * from "./castle.js";
export * from "./gardenware.js";
export * from "./indoors.js";
export * from "./trimmings.js";
export * from "./places.js";
export * from "./controls.js";
export * from "./signs.js";
