/** The design screen. In a drawing of a scene, x runs as in the layout and y runs down from the top edge. */
export const SCREEN = Object.freeze({
  width: 1363,
  height: 768,
  centerX: 681.5,
  centerY: 384,
  /** What the widest screen shows, and so what a background covers. */
  left: -214,
  right: 1578,
  box: Object.freeze([-214, 0, 1792, 768]),
  /** What the narrowest screen shows, and so where things to touch belong. */
  safeLeft: 170,
  safeRight: 1193,
});
