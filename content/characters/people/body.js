// The bare limbs, and where their joints lie. Only the right side (x > 0) is drawn; the left is its mirror image.

import { skinShadow } from "./face.js";
import { at, clip, flat, layers, line, ovalPath, radians, shape } from "./pen.js";

export const NECK_Y = -500;
export const WAIST_Y = -368;
export const SHOULDER = [43, -456];
export const HIP = [25, -320];

/** The angle from straight down at which arms are drawn. */
export const ARM_SPREAD = 24;
const UPPER_ARM_LENGTH = 76;
const FOREARM_TO_GRIP = 84;

const downTheArm = (distance) => [
  SHOULDER[0] + distance * Math.sin(radians(ARM_SPREAD)),
  SHOULDER[1] + distance * Math.cos(radians(ARM_SPREAD)),
];
export const ELBOW = downTheArm(UPPER_ARM_LENGTH);
export const GRIP = downTheArm(UPPER_ARM_LENGTH + FOREARM_TO_GRIP);

/** These place a drawing that hangs straight down from its joint. */
export const onUpperArm = (drawing) => at(...SHOULDER, drawing, -ARM_SPREAD);
export const onForearm = (drawing) => at(...ELBOW, drawing, -ARM_SPREAD);
export const onFoot = (drawing) => at(HIP[0] + 2, 0, drawing);

// Limbs are one even colour, and their edges stop short of the joints, so that no seam shows however they bend.
const limb = (d, edgePath, skin) => flat(d, skin) + line(edgePath, skinShadow(skin, 0.6), 1.8);

export function upperArm(skin) {
  const d = "M-14 0C-14 30-12 50-11.5 76A11.5 11.5 0 0 0 11.5 76C12 50 14 30 14 0A14 14 0 0 0-3-13.7";
  return onUpperArm(limb(`${d}Z`, d.replace("M-14 0C-14 30", "M-14 14C-14 30"), skin));
}

export function forearm(skin) {
  const outline =
    "C-12 24-9 46-8 62C-12 67-18 74-19 81C-19 86-14 86-10 80C-11 92-7 101 1 101C10 101 14 90 13 80" +
    "C13 72 9 68 8 62C9 46 12 24 11.4 4";
  const fingers = line("M-2 91V99M5 90V99", skinShadow(skin, 0.5), 1.3);
  return onForearm(
    flat(ovalPath(0, 0, 10.8), skin) + limb(`M-11.4 4${outline}Z`, `M-11.4 4${outline}`, skin) + fingers,
  );
}

export function torso(skin) {
  const d = "M-13-520V-488Q-15-474-44-470L-46-440L-29-360H29L46-440L44-470Q15-474 13-488V-520Z";
  const chinShadow = clip(d, flat(ovalPath(0, -500, 30, 16), skinShadow(skin, 0.4)));
  return layers(
    flat(d, skin),
    chinShadow,
    line("M-13-500V-488Q-15-474-42-470M13-500V-488Q15-474 42-470", skinShadow(skin, 0.6), 1.8),
  );
}

export function leg(skin) {
  const d =
    "M-22-330H12C24-280 18-220 15-176C18-130 12-90 10-48C12-34 17-22 16-13C14-1-12-1-14-13C-15-22-11-34-10-48" +
    "C-12-90-18-130-16-176C-20-220-24-270-22-330Z";
  return onFoot(shape(d, [skinShadow(skin, 0.5), skinShadow(skin, 0.15), skin, skin], { edge: skinShadow(skin, 0.6) }));
}
