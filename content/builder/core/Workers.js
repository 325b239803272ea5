import { fork } from "node:child_process";
import { availableParallelism } from "node:os";
import { ContentError } from "./check.js";

const RASTER = new URL("./raster.js", import.meta.url);

export class WorkerCrash extends ContentError {}

/** Runs at most one job a core. The workers are processes, because the rasteriser aborts on some drawings. */
export class Workers {
  #free = availableParallelism();
  #waiting = [];
  #idle = [];
  #closed = false;

  /** Runs `work` as soon as a core is free. */
  async onFreeCore(work) {
    if (this.#free > 0) this.#free--;
    else await new Promise((resolve) => this.#waiting.push(resolve));
    try {
      return await work();
    } finally {
      if (this.#waiting.length > 0) this.#waiting.shift()();
      else this.#free++;
    }
  }

  /** Calls a function of `module` in a worker. Its argument is made only when the worker is ready for it. */
  run(task, makeJob, module = RASTER) {
    return this.onFreeCore(() => this.#ask({ module: String(module), task, job: makeJob() }));
  }

  /** Lets the workers go, the busy ones when they are done. */
  close() {
    this.#closed = true;
    for (const worker of this.#idle.splice(0)) worker.disconnect();
  }

  #ask(request) {
    const worker =
      this.#idle.pop() ??
      fork(new URL("./worker.js", import.meta.url), {
        serialization: "advanced",
        execArgv: [],
        stdio: ["ignore", "ignore", "ignore", "ipc"],
      });
    return new Promise((resolve, reject) => {
      const onExit = () => reject(new WorkerCrash("the rasteriser gave up; is a part far outside the picture?"));
      worker.once("exit", onExit);
      worker.once("message", ({ result, error }) => {
        worker.off("exit", onExit);
        this.#idle.push(worker);
        if (this.#closed) this.close();
        if (error) reject(new ContentError(error));
        else resolve(result);
      });
      worker.send(request);
    });
  }
}
