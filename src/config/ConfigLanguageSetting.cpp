/*
 * Holds the current language in memory and stores it as the number of its enum value. Building the
 * one instance reads the stored number or asks the device, and a change writes both places. The
 * tables compare the name given here with the name they were filled for, so a new name is what
 * makes them fill again.
 */
#include "config/ConfigLanguageSetting.h"

#include "engine/core/Service.h"
#include "engine/io/Settings.h"

namespace glim {
namespace {

constexpr const char* kStoredKey = "LanguageType";
constexpr int kNoneStored = -1;

}  // namespace

ConfigLanguageSetting* ConfigLanguageSetting::instance() {
    return &service<ConfigLanguageSetting>();
}

void ConfigLanguageSetting::release() {
    *instance() = ConfigLanguageSetting();
}

std::string ConfigLanguageSetting::calcLanguageName(Language language) {
    switch (language) {
        case Language::English: return "English";
        case Language::Chinese: return "Chinese";
        case Language::French: return "French";
        case Language::Italian: return "Italian";
        case Language::German: return "German";
        case Language::Spanish: return "Spanish";
        case Language::Russian: return "Russian";
        case Language::Korean: return "Korean";
        case Language::Japanese: return "Japanese";
        case Language::Hungarian: return "Hungarian";
        case Language::Portuguese: return "Portuguese";
        case Language::Arabic: return "Arabic";
        // A stored number that matches no case ends up here too.
        default: return "Default";
    }
}

Language ConfigLanguageSetting::queryUsedLanguage() {
    const int stored = service<Settings>().getInt(kStoredKey, kNoneStored);
    // The device's language is not written back, so it is asked for again until a language is set.
    m_curLanguage = stored == kNoneStored ? getDeviceLanguage() : static_cast<Language>(stored);
    return m_curLanguage;
}

void ConfigLanguageSetting::setCurLanguage(Language language) {
    service<Settings>().set(kStoredKey, static_cast<int>(language));
    m_curLanguage = language;
}

}  // namespace glim
