#pragma once

#include "engine/core/Service.h"
#include "engine/io/Settings.h"

namespace glim {

/// The bags are numbered from 1.
inline constexpr int kBagCount = 7;
inline constexpr const char* kChosenBagKey = "bagNum";

/// The bag that was picked last; the first when the stored number names none.
inline int chosenBag() {
    const int number = service<Settings>().getInt(kChosenBagKey, 1);
    return number >= 1 && number <= kBagCount ? number : 1;
}

}  // namespace glim
