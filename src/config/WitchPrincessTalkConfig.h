#pragma once

#include <string>

#include "config/ConfigDataTemplate.h"

namespace glim {

/// A line that the witch speaks on the main map.
struct WitchPrincessTalkConfig {
    std::string key;      ///< "witch_word001" to "witch_word004".
    std::string sound;    ///< A sound id.
    std::string picture;  ///< Shown in her speech bubble.
    float duration = 0;   ///< Seconds for which she talks.
    std::string animation;

    static void InitData();
};

}  // namespace glim
