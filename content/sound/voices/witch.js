import { words } from "../studio/score.js";
import { speaks } from "./speech.js";

/** Nasal and wobbly: a mischief, not a fright. */
const WITCH = {
  voice: { small: 1.16, mellow: 0.35, breath: 0.04, vibrato: [7.5, 0.8], quaver: 0.2 },
  home: 0,
  syllables: words("nye ne wa nya me ye wi"),
  beat: 0.27,
};

export default speaks("Witch", WITCH, {
  1: [3, "嘿嘿嘿，看我的法术！"],
  2: [2.5, "你追不上我的！"],
  3: [1.8, "嘿嘿，走着瞧。"],
  4: [8.2, "嘿嘿嘿嘿！这片森林已经中了我的法术，小公主，你解得开吗？嘿嘿嘿。"],
});
