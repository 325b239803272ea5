#pragma once

#include <string>
#include <string_view>

#include "config/ConfigDataTemplate.h"

namespace glim {

/// A sound id with the files that may play for it and how they play.
struct SoundTemplate {
    static constexpr std::string_view kOrder = "Order";
    static constexpr std::string_view kNoRepetitionRandom = "NoRepetitionRandom";

    std::string key;          ///< A group, ":" and a name: "Common:018".
    std::string files;        ///< Paths joined by ":"; a play takes one of them.
    std::string mode;         ///< How it is chosen: `kOrder`, `kNoRepetitionRandom`, or else by plain chance.
    float duration = 0;       ///< Seconds after which the sound is cut off; 0 lets it run to its end.
    float delay = 0;          ///< Seconds before it starts.
    bool loop = false;        ///< It repeats until it is stopped.
    std::string blockingIds;  ///< Ids joined by ","; while one of them plays, this one does not start.
    float volume = 1;

    static void InitData();
};

}  // namespace glim
