import { hashOf } from "./hash.js";

/** A source of chance that gives the same values for the same seed, which is any number or text. */
export function seeded(seed) {
  let state = parseInt(hashOf(String(seed)).slice(0, 8), 16) || 1;
  const next = () => {
    state ^= state << 13;
    state ^= state >>> 17;
    state ^= state << 5;
    return (state >>> 0) / 2 ** 32;
  };
  return {
    next,
    between: (low, high) => low + (high - low) * next(),
    pick: (items) => items[Math.floor(next() * items.length)],
  };
}
