#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/text/Font.h"

namespace glim {

inline constexpr std::string_view kSystemFontFile = "fonts/latin.ttf";
inline constexpr std::string_view kFallbackFontFile = "fonts/chinese.ttf";

/// Shares open fonts, as `service<FontCache>()`.
class FontCache {
public:
    /// Null when the file is missing or is not a font, which is logged the first time.
    Font* get(std::string_view file, int size);
    /// Closes the fonts that no label uses.
    void removeUnused();

private:
    struct Family {
        /// Null when the file is unusable.
        std::shared_ptr<const std::string> bytes;
        std::map<int, Ref<Font>> sizes;
    };

    Family& familyOf(std::string_view file);

    std::map<std::string, Family, std::less<>> m_families;
};

}  // namespace glim
