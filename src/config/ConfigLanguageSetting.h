#pragma once

#include <string>

#include "engine/io/Language.h"

namespace glim {

/// The current language, which chooses the rows of every table. It is kept in the stored settings.
class ConfigLanguageSetting {
public:
    ConfigLanguageSetting() { queryUsedLanguage(); }

    static ConfigLanguageSetting* instance();
    /// Forgets the choice held in memory, in favour of the stored one.
    static void release();
    /// "English", "Chinese" ...; "Default" for a value without a name of its own.
    static std::string calcLanguageName(Language language);

    /// Makes the stored language current, or the device's when none is stored.
    Language queryUsedLanguage();
    /// Stores the language at once. Each table follows at its next look-up.
    void setCurLanguage(Language language);
    Language getCurLanguage() const { return m_curLanguage; }
    std::string getCurLanguageName() const { return calcLanguageName(m_curLanguage); }
    bool isChinese() const { return m_curLanguage == Language::Chinese; }

private:
    Language m_curLanguage = Language::English;
};

}  // namespace glim
