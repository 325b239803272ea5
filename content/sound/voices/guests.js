import { words } from "../studio/score.js";
import { speaks } from "./speech.js";

/** Lower, soft and breathy. */
const MIREL = {
  voice: { small: 1.12, mellow: 1.6, breath: 0.05, vibrato: [5, 0.35] },
  home: 2,
  syllables: words("lu mo nu wo me no lo mu"),
  beat: 0.28,
};

/** The guest princesses: the highest, quick and chirpy. */
const PRINCESS = {
  voice: { small: 1.36, mellow: 0.8, vibrato: [6.8, 0.18] },
  home: 6,
  syllables: words("di bi de ni li bu yi be"),
  beat: 0.22,
};

/** The princes: warm, about an octave under Yonna. */
const PRINCE = {
  voice: { small: 1.04, mellow: 1, vibrato: [5.2, 0.16] },
  home: -2,
  syllables: words("da do ba bo la no ma du"),
  beat: 0.26,
};

export default [
  speaks("Mirelprincess", MIREL, {
    1: [3.5, "尤娜，你的花瓣包包真好看呀！"],
    2: [6, "真可怜啊…让我们来帮助它们吧。"],
    3: [4.4, "尤娜，喝完下午茶，我们一起拍照吧！"],
    4: [3, "哈哈，当然没问题啦！"],
    5: [5.3, "听说森林里的小动物们，最近有些调皮哟！"],
    6: [4.7, "尤娜，这片森林里有许多美丽的蝴蝶哟！"],
    7: [3, "今天真开心呀！"],
    8: [2, "好美呀！"],
    9: [2, "真不错呢。"],
    10: [2, "恩，好甜！"],
  }),
  speaks("Otherprincess", PRINCESS, {
    1: [4.5, "尤娜，看我的这个包包，是用花瓣儿做的哦！"],
    2: [2, "恩！让我来帮你吧！"],
    3: [5, "哇喔！尤娜！真的吗？很神奇的感觉呢！"],
    4: [4.6, "中了巫婆法术的小动物们，好可怜啊…"],
    5: [5.6, "有点饿了呢，尤娜，要一起喝下午茶吗？"],
    6: [4, "哈哈，好呀！我已经迫不及待啦！"],
    7: [3, "哇，太好看啦！"],
    8: [3, "嘻嘻，真有趣！"],
    9: [3, "我也想要呢！"],
    10: [5, "可以再来一块蛋糕吗？"],
    11: [2, "好好吃呀！"],
  }),
  speaks("Prince", PRINCE, {
    1: [5.8, "尤娜，这魔法翅膀是你做的吗？真漂亮呀！"],
    2: [4.8, "哇！那一定美极了，期待你的造型哟！"],
    3: [5, "可惜它们中了巫婆的法术，变成了怪物…"],
    4: [4.8, "诶呀，大树被女巫的法术所影响，变得枯萎了…"],
    5: [6.6, "尤娜，你的厨艺真是越发的进步啦！做的水果馅饼太美味啦！"],
    6: [2.5, "这些花儿真美呢！"],
    7: [3, "哈哈哈哈，我也觉得呢！真喜欢它们！"],
    8: [4, "不知道它这次要调查些什么呢？"],
    9: [3, "很高兴见到你。"],
    11: [3, "哈哈，真热闹！"],
    12: [3, "要来杯茶吗？"],
    13: [1, "好吃！"],
  }),
];
