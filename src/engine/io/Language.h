#pragma once

#include <string_view>

namespace glim {

/// The numbers are stored in the settings and must not change.
enum class Language {
    English,
    Chinese,
    French,
    Italian,
    German,
    Spanish,
    Dutch,
    Russian,
    Korean,
    Japanese,
    Hungarian,
    Portuguese,
    Arabic
};

/// The language of a two-letter code such as "zh"; English for any that is not listed.
Language languageOfCode(std::string_view code);
/// The user's first preferred language.
Language getDeviceLanguage();

}  // namespace glim
