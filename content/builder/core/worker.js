process.on("message", async ({ module, task, job }) => {
  try {
    process.send({ result: await (await import(module))[task](job) });
  } catch (error) {
    process.send({ error: error.message });
  }
});
