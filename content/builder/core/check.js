/** A fault in a description. Its message is for the author, so it is shown without a stack. */
export class ContentError extends Error {}

export function check(condition, message) {
  if (!condition) throw new ContentError(message);
}

/** Refuses misspelt options, which would otherwise be ignored in silence. */
export function checkKeys(options, allowed, owner) {
  for (const key of Object.keys(options)) {
    check(allowed.includes(key), `${owner}: unknown option "${key}" (known: ${allowed.join(", ")})`);
  }
}

/** Runs `work`, and puts `label` before the message of whatever it throws. */
export async function within(label, work) {
  try {
    return await work();
  } catch (error) {
    throw new ContentError(`${label}: ${error instanceof ContentError ? error.message : error.stack}`);
  }
}

/** JSON text that refuses the numbers which JSON would quietly turn into null. */
export function toJson(value) {
  const text = JSON.stringify(value, (key, item) => {
    if (typeof item !== "number") return item;
    check(Number.isFinite(item), `"${key}" is not a number`);
    return Math.round(item * 1e4) / 1e4;
  });
  return `${text}\n`;
}
