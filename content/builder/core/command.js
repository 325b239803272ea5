import { ContentError } from "./check.js";

/** Runs a command, and ends the process with a plain message when a description is at fault. */
export async function runCommand(command) {
  try {
    await command();
  } catch (error) {
    console.error(error instanceof ContentError ? error.message : error);
    process.exit(1);
  }
}
