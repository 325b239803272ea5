import { picture } from "#pack";

/** A picture with words in it: `draw` is called for the English ones, and for the Chinese ones under `zh-cn/`. */
export function inBothLanguages(path, [english, chinese], draw, options) {
  return [picture(path, draw(english), options), picture(`zh-cn/${path}`, draw(chinese), options)];
}
