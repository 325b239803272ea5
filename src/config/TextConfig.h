#pragma once

#include <string>

#include "config/ConfigDataTemplate.h"

namespace glim {

/// A short text of the interface.
struct TextConfig {
    std::string key;
    std::string text;  ///< Several parts are joined by "|".

    static void InitData();
};

}  // namespace glim
