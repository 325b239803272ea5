// The garden's three kinds. A kind's colour and motif run from its seed through its mushroom to its butterfly.
import { heartPath, starPath } from "#kit";

export const FOLDER = "game/03_minigame/p010";
export const SKELETONS = "game/skeleton/p010";

/** Path data for a dewdrop round the origin. */
export const dropPath = (r) =>
  `M0 ${-1.15 * r}C${0.3 * r} ${-0.65 * r} ${0.8 * r} ${-0.25 * r} ${0.8 * r} ${0.22 * r}` +
  `A${0.8 * r} ${0.78 * r} 0 0 1 ${-0.8 * r} ${0.22 * r}C${-0.8 * r} ${-0.25 * r} ${-0.3 * r} ${-0.65 * r} 0 ${-1.15 * r}Z`;

export const KINDS = [
  { number: 1, motif: heartPath, tone: ["#ffaed6", "#f0479a"], deep: "#c22f86", pale: "#ffeaf5", accent: "#ffe27a" },
  { number: 2, motif: dropPath, tone: ["#9be6ff", "#3f9cf0"], deep: "#4a55cf", pale: "#e8fbff", accent: "#d5b3ff" },
  { number: 3, motif: starPath, tone: ["#ffe97d", "#ff9f2b"], deep: "#e8622e", pale: "#fffbe0", accent: "#ff8fb8" },
];
