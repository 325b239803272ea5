import { createHash } from "node:crypto";

/** A hexadecimal digest of strings and buffers, in which the borders between them count. */
export function hashOf(...parts) {
  const hash = createHash("sha1");
  for (const part of parts) hash.update(`${part.length}:`).update(part);
  return hash.digest("hex");
}
