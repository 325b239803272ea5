#pragma once

#include <string>
#include <string_view>

#include "config/ConfigDataTemplate.h"

namespace glim {

/// How a dress category is put on the heroine: as a skin, or as pictures in slots.
/// The five lists are joined by "#" and have one entry a slot.
struct DressConfig {
    /// The pictures of the lists are relative to this.
    static constexpr std::string_view kClothesFolder = "game/03_minigame/p001/clothes/";

    std::string key;
    std::string skinPrefix;  ///< With the item's number in two digits, the skin's name; empty for a slot category.
    int defaultIndex = 0;    ///< The item worn before anything was saved; -1 is none.
    std::string slotNames;
    std::string attachmentNames;
    std::string attachmentFlags;  ///< "1": the picture goes into the named attachment; "0": into the slot.
    std::string defaultImages;
    std::string itemImages;  ///< With "%03i" or "%02i" in place of the item's number; see `itemImagesOf`.
    std::string dressPoint;  ///< Where a dropped item lands, in the skeleton's space: "{0, 635}".

    bool isSkin() const { return skinPrefix.size() > 2; }
    /// `itemImages` without blanks and with the number put in.
    std::string itemImagesOf(int number) const;

    static void InitData();
};

}  // namespace glim
