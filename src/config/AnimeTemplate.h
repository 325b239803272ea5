#pragma once

#include <string>

#include "config/ConfigDataTemplate.h"

namespace glim {

/// A talk before a game: one line by the heroine and one by a guest.
struct AnimeTemplate {
    std::string key;  ///< The scene group and a variant from 1 to 3: "P003_2".
    bool heroineFirst = false;
    std::string heroineSound;
    std::string heroineText;
    std::string heroineAnimation;
    float heroineDuration = 0;
    std::string guest;  ///< A `ModelConfig` key.
    std::string guestSound;
    std::string guestText;
    std::string guestAnimation;
    float guestDuration = 0;
    int fontSize = 0;

    static void InitData();
};

}  // namespace glim
