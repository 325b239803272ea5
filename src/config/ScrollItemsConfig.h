#pragma once

#include <string>
#include <string_view>

#include "config/ConfigDataTemplate.h"

namespace glim {

/// An item of the item menus.
struct ScrollItemsConfig {
    enum Type : int { kPicture = 0, kSkeleton = 1, kModel = 2 };
    enum UnlockType : int { kOpen = 0, kStars = 3, kDailyGift = 4, kPet = 5 };

    std::string key;          ///< See `makeKey`.
    int type = kPicture;      ///< What is dragged out of the menu.
    std::string model;        ///< The `ModelConfig` key of a model item.
    std::string animation;    ///< Looped on a dragged skeleton or model.
    std::string param;        ///< Its skin, when not empty.
    float scale = 0;          ///< Of the dragged item.
    std::string offset;       ///< From the finger to the dragged item: "{-30, 30}".
    std::string icon;         ///< The dragged picture, or a skeleton's path without extension.
    std::string resource;     ///< What a scene places when the item is applied.
    int unlockType = kOpen;   ///< How the item is earned.
    std::string unlockParam;  ///< The price in stars, the day of the gift, or the pet's games joined by "#".

    /// The name under which the item is owned: a character counts as one in every menu that lists it.
    const std::string& ownershipKey() const { return model.size() > 2 ? model : key; }

    /// "acc_1" for item 1 of the category "acc".
    static std::string makeKey(std::string_view category, int number);
    static void InitData();
};

}  // namespace glim
