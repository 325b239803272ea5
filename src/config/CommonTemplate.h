#pragma once

#include <string>
#include <string_view>

#include "config/ConfigDataTemplate.h"

namespace glim {

/// A setting for the store and for sharing.
struct CommonTemplate {
    std::string key;    ///< "Google:" and the setting's name, whatever store the game came from.
    std::string value;  ///< Several parts are joined by "|".

    /// The row of a setting such as "EMAIL_FEEDBACK", or null.
    static const CommonTemplate* getSetting(std::string_view name);
    /// The mail that recommends the game, with the store's link put in. The path of an attachment may be appended.
    static std::string shareEmail();
    static void InitData();
};

}  // namespace glim
