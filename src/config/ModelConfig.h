#pragma once

#include <string>

#include "config/ConfigDataTemplate.h"

namespace glim {

/// A character that the game builds as a `Model`.
struct ModelConfig {
    std::string key;
    bool animal = false;
    std::string nameImage;        ///< The name plate in the talk before a game; empty for animals.
    std::string skeleton;         ///< A path without extension.
    std::string skin;             ///< Empty keeps the default skin.
    std::string idleAnimation;    ///< Auto and click animations start from it and return to it.
    std::string startAnimation;   ///< Looped as soon as the model is built, when longer than 2 characters.
    float bubbleScale = 0;        ///< Of the idea bubble, relative to the skeleton.
    std::string bubblePosition;   ///< In the skeleton's space: "{94, 666}".
    float bubbleShowTime = 0;     ///< Seconds; from 100 on, the bubble stays until it is ended.
    float bubbleInterval = 0;     ///< Seconds between two bubbles.
    std::string autoAnimations;   ///< Played now and then; joined by "#".
    std::string clickAnimations;  ///< Played on a tap; joined by "#".
    std::string bounds;           ///< "x,y,w,h", of which the last two are the touch area.

    static void InitData();
};

}  // namespace glim
