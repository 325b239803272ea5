import * as raster from "./raster.js";

process.on("message", ({ task, job }) => {
  try {
    process.send({ result: raster[task](job) });
  } catch (error) {
    process.send({ error: error.message });
  }
});
