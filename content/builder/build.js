// Builds the resource pack: node builder/build.js [--out DIR] [--only PREFIX]...
import path from "node:path";
import { parseArgs } from "node:util";
import { runCommand } from "./core/command.js";
import { BUILD_ROOT, buildPack } from "./core/pack.js";

await runCommand(async () => {
  const { values } = parseArgs({ options: { out: { type: "string" }, only: { type: "string", multiple: true } } });
  const out = values.out ?? path.join(BUILD_ROOT, "resources");
  const { files, made, written, removed } = await buildPack({ out, only: values.only });
  const seconds = process.uptime().toFixed(1);
  console.log(`Resources: ${files} files (${made} made, ${written} written, ${removed} removed) in ${seconds} s`);
});
