/*
 * Maps two-letter language codes to `Language` values by their position in a table, and asks SDL
 * which language the user prefers.
 */
#include "engine/io/Language.h"

#include <SDL.h>

#include <algorithm>
#include <array>

namespace glim {
namespace {

/// In the order of `Language`.
constexpr std::array kCodes{"en", "zh", "fr", "it", "de", "es", "nl", "ru", "ko", "ja", "hu", "pt", "ar"};

}  // namespace

Language languageOfCode(std::string_view code) {
    const auto found = std::ranges::find(kCodes, code);
    // The offset in the table is the enumerator's number: "fr" is found at 2, which is French.
    return found == kCodes.end() ? Language::English : static_cast<Language>(found - kCodes.begin());
}

Language getDeviceLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    const Language language = languageOfCode(locales && locales->language ? locales->language : "");
    SDL_free(locales);
    return language;
}

}  // namespace glim
