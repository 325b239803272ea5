/*
 * Fills the table of the witch's lines, deriving key, sound and picture from one running number so
 * that they stay in step.
 */
#include "config/WitchPrincessTalkConfig.h"

#include <fmt/core.h>

namespace glim {
namespace {

void fill(ConfigDataTemplate<WitchPrincessTalkConfig>& table) {
    const float durations[] = {3, 2.5f, 1.8f, table.isChinese() ? 8.2f : 4};
    int line = 0;
    for (const float duration : durations) {
        // Counts up first, so the numbers begin at "001". The fourth line gets "P012:004" and 8.2
        // seconds in Chinese, otherwise 4.
        const std::string number = fmt::format("{:03}", ++line);
        table.insert({.key = "witch_word" + number,
                      .sound = "P012:" + number,
                      .picture = "game/02_main/word" + number + ".png",
                      .duration = duration,
                      .animation = "aniWitch"});
    }
}

}  // namespace

void WitchPrincessTalkConfig::InitData() {
    ConfigDataTemplate<WitchPrincessTalkConfig>::makeCurrent(fill);
}

}  // namespace glim
