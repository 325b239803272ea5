/*
 * Builds one row for each item of the menus. A category of numbered pictures takes one line here
 * and is spread out into its items, with prices and a gift day matched by item number. Backgrounds
 * go the same way but then get a picture of their own, and characters become model rows from lists
 * that several categories share. All keys come from one method, so a reader that has a category
 * and a number can make the same key.
 */
#include "config/ScrollItemsConfig.h"

#include <fmt/core.h>

#include <array>
#include <span>

namespace glim {
namespace {

using Table = ConfigDataTemplate<ScrollItemsConfig>;

/// An item's number, with its price in stars or the day on which it is given.
struct Lock {
    // Items are numbered from 1, so 0 matches none. The unused entries of a price list and an
    // empty gift therefore have no effect.
    int item = 0;
    int value = 0;
};

/// A category of numbered pictures. Folders lie in the folder of the play scenes.
struct Pictures {
    std::string_view category;
    int count;
    // Need not be the folder of the menu's cells: the items of "p003_pattern_1" to
    // "p003_pattern_5" all use "p003/patternPen", while `ScrollCategoryConfig` gives each of these
    // categories an icon folder of its own.
    std::string_view iconFolder;
    // "p002_deco" fills all eight places; a ninth price needs a larger array.
    std::array<Lock, 8> prices = {};
    Lock gift = {};
    float scale = 1.2f;
    std::string_view resourceFolder = {};  ///< Empty when a scene would place the icon itself.
};

// clang-format off
constexpr Pictures kPictures[] = {
    // category, count, icons, {item, price}..., {item, day}, scale, resources
    {"acc", 11, "p001/ui/icon/acc", {{{3, 3}, {5, 3}, {7, 6}, {9, 6}}}},
    {"hair", 12, "p001/ui/icon/hair", {{{3, 3}, {5, 3}, {7, 3}, {9, 3}}}, {12, 6}},
    {"dress", 14, "p001/ui/icon/dress", {{{3, 6}, {5, 6}, {7, 6}, {9, 6}, {11, 8}}}, {14, 7}},
    {"shoes", 12, "p001/ui/icon/shoes", {{{3, 3}, {5, 3}, {7, 4}, {9, 4}}}},
    {"crown", 16, "p001/ui/icon/crown", {{{3, 3}, {5, 3}, {7, 3}, {9, 3}, {11, 4}, {13, 4}}}, {16, 1}},
    {"wings", 14, "p001/ui/icon/wings", {{{3, 3}, {5, 3}, {7, 5}, {9, 5}, {11, 6}}}, {14, 3}},
    {"face", 11, "p001/ui/icon/face", {{{3, 3}, {5, 3}, {7, 4}, {9, 4}}}, {11, 4}},
    {"p002_bigdeco", 10, "p002/bigdecoicon", {{{3, 4}, {5, 4}, {7, 4}, {9, 4}}}, {}, 2},
    {"p002_deco", 19, "p002/decoicon", {{{3, 3}, {5, 3}, {7, 3}, {9, 3}, {11, 3}, {13, 3}, {15, 3}, {17, 3}}}},
    {"p007_bigdeco", 12, "p007/bigdecoicon", {{{3, 3}, {5, 3}, {7, 3}, {9, 3}}}, {}, 1.2f, "p007/bigdeco"},
    {"p007_dolldeco", 7, "p007/dolldecoicon", {{{3, 3}, {5, 3}}}, {}, 1.2f, "p007/dolldeco"},
    {"p007_littledeco", 12, "p007/littledecoicon", {{{3, 3}, {5, 3}, {7, 3}, {9, 3}}}, {}, 1.2f, "p007/littledeco"},
    {"p003_style", 5, "p003/styleIcon", {}, {}, 3},
    {"p003_pattern_1", 6, "p003/patternPen", {{{5, 3}, {6, 5}}}, {}, 1},
    {"p003_pattern_2", 6, "p003/patternPen", {{{5, 3}, {6, 5}}}, {}, 1},
    {"p003_pattern_3", 6, "p003/patternPen", {{{5, 3}, {6, 5}}}, {}, 1},
    {"p003_pattern_4", 6, "p003/patternPen", {{{5, 3}, {6, 5}}}, {}, 1},
    {"p003_pattern_5", 6, "p003/patternPen", {{{5, 3}, {6, 5}}}, {}, 1},
    {"p003_star", 9, "p003/starsPen", {{{8, 3}, {9, 5}}}, {}, 1},
    {"p003_deco", 14, "p003/decoicon", {{{9, 3}, {12, 3}, {14, 3}}}},
};

// Kept out of `kPictures` because the large pictures come from several folders and do not follow
// the item's number.
constexpr Pictures kBackgroundIcons = {"p005_bg", 6, "p005/ui/p005_bg", {{{3, 5}}}};
// The name for item n is at index n - 1, so item 2 shows "p002/bg003". The count above sets the
// size: raising it without adding names would leave empty ones at the end.
constexpr std::string_view kBackgrounds[kBackgroundIcons.count] = {
    "p005/bg001", "p002/bg003", "p003/bg002", "p005/bg002", "p005/bg003", "p005/bg004",
};
// clang-format on

/// What the characters of one origin have in common.
struct Kind {
    std::string_view animation;
    std::string_view skin;
    std::string_view games;  ///< The games in which such a pet is earned.
};

constexpr Kind kGuest = {"aniIdle", "", "0"};
constexpr Kind kFinaleAnimal = {"aniIdle02", "", "10#11#14"};
constexpr Kind kMatchAnimal = {"aniIdle", "4", "7"};

struct Character {
    std::string_view model;
    // A reference to one of the constants above, which live as long as the lists.
    const Kind& kind;
    std::string_view skeleton;
    int unlockType = ScrollItemsConfig::kOpen;
};

constexpr int kPet = ScrollItemsConfig::kPet;

// clang-format off
constexpr Character kGuests[] = {
    {"fguest_a", kGuest, "fguest/fguest"},
    {"fguest_b", kGuest, "fguest/fguest"},
    {"fguest_c", kGuest, "fguest/fguest"},
    {"mirel", kGuest, "mirel/mirel"},
    {"mguest_a", kGuest, "mguest/mguest"},
    {"mguest_b", kGuest, "mguest/mguest"},
};
// clang-format on
constexpr size_t kPrincessCount = 4;

// The position gives the item its number: "chicken" is fourth and becomes "animal_food_4" and
// "animal_show_4". A new animal in the middle would renumber those after it. The first two name no
// unlock type and so are open.
constexpr Character kAnimals[] = {
    {"c_cat", kFinaleAnimal, "common/cat/cat"},
    {"c_rabbit02", kFinaleAnimal, "p004/common/rabbit02/rabbit02"},
    {"c_mouse", kFinaleAnimal, "common/mouse/mouse", kPet},
    {"chicken", kMatchAnimal, "p004/animal/chicken/chicken", kPet},
    {"c_owl", kFinaleAnimal, "common/owl/owl", kPet},
    {"fatcat", kMatchAnimal, "p004/animal/fatcat/fatcat", kPet},
    {"c_rabbit01", kFinaleAnimal, "common/rabbit01/rabbit01", kPet},
    {"fatrabbit", kMatchAnimal, "p004/animal/fatrabbit/fatrabbit", kPet},
    {"cat", kMatchAnimal, "p004/animal/cat/cat", kPet},
    {"littleblue", kMatchAnimal, "p004/animal/littleblue/littleblue", kPet},
    {"c_squirrel", kFinaleAnimal, "p004/common/squirrel/squirrel", kPet},
    {"sheep", kMatchAnimal, "p004/animal/sheep/sheep", kPet},
};

std::string numberedPicture(std::string_view folder, int number) {
    return fmt::format("game/03_minigame/{}/{:03}.png", folder, number);
}

ScrollItemsConfig pictureRow(const Pictures& pictures, int number) {
    ScrollItemsConfig row;
    row.key = ScrollItemsConfig::makeKey(pictures.category, number);
    row.scale = pictures.scale;
    row.offset = "{-30, 30}";
    row.icon = numberedPicture(pictures.iconFolder, number);
    // Item 3 of "p007_bigdeco" has its icon in "p007/bigdecoicon" and its resource in
    // "p007/bigdeco", both as "003.png". A category without a resource folder uses the icon's path
    // for both.
    row.resource = pictures.resourceFolder.empty() ? row.icon : numberedPicture(pictures.resourceFolder, number);
    // Stays "0" for an item that has neither a price nor a gift day.
    row.unlockParam = "0";

    const auto lockIfListed = [&](const Lock& lock, int unlockType) {
        if (lock.item != number) return;
        row.unlockType = unlockType;
        row.unlockParam = std::to_string(lock.value);
    };
    // For "dress", item 11 gets `kStars` with "8", item 14 gets `kDailyGift` with "7", and item 12
    // matches nothing and keeps the default type. The gift comes last, so it would win over a
    // price for the same item.
    for (const Lock& price : pictures.prices) lockIfListed(price, ScrollItemsConfig::kStars);
    lockIfListed(pictures.gift, ScrollItemsConfig::kDailyGift);
    return row;
}

void addBackgrounds(Table& table) {
    for (int number = 1; number <= kBackgroundIcons.count; ++number) {
        ScrollItemsConfig row = pictureRow(kBackgroundIcons, number);
        // Replaces the icon's path that `pictureRow` has put here. The icon and the lock stay, so
        // item 3 still costs 5 stars.
        row.resource = fmt::format("game/03_minigame/{}.png", kBackgrounds[number - 1]);
        table.insert(std::move(row));
    }
}

void addCharacters(Table& table, std::string_view category, std::span<const Character> characters) {
    int number = 0;
    for (const Character& character : characters) {
        ScrollItemsConfig row;
        // Counts up before use, so the first character gets number 1.
        row.key = ScrollItemsConfig::makeKey(category, ++number);
        row.type = ScrollItemsConfig::kModel;
        row.model = character.model;
        row.animation = character.kind.animation;
        // The skin travels in the general `param` field: "4" for the match animals, empty for the
        // others.
        row.param = character.kind.skin;
        row.scale = 0.4f;
        row.offset = "{0, 0}";
        // Both fields hold the skeleton's path without an extension, not a picture as in the other
        // rows.
        row.icon = row.resource = fmt::format("game/skeleton/{}", character.skeleton);
        row.unlockType = character.unlockType;
        // Set whatever the unlock type is: "c_cat" is open and still carries "10#11#14".
        row.unlockParam = character.kind.games;
        table.insert(std::move(row));
    }
}

void fill(Table& table) {
    for (const Pictures& pictures : kPictures) {
        for (int number = 1; number <= pictures.count; ++number) table.insert(pictureRow(pictures, number));
    }
    addBackgrounds(table);
    addCharacters(table, "guest_food", kGuests);
    // The same list goes in again for "animal_show", so an animal has the same number in both
    // categories: "sheep" is "animal_food_12" and "animal_show_12".
    addCharacters(table, "animal_food", kAnimals);
    addCharacters(table, "guest_show", kGuests);
    addCharacters(table, "animal_show", kAnimals);
    // Takes the front of the list, "fguest_a" to "mirel". These four must stay ahead of the other
    // guests in `kGuests`.
    addCharacters(table, "p003p006_guest_show", std::span(kGuests).first(kPrincessCount));
}

}  // namespace

std::string ScrollItemsConfig::makeKey(std::string_view category, int number) {
    // The number is not padded, so in the table's text order "acc_10" comes before "acc_2";
    // walking the rows does not give them by number. `Lis` splits keys only at colons, so it finds
    // no group for "acc" either.
    return fmt::format("{}_{}", category, number);
}

void ScrollItemsConfig::InitData() {
    Table::makeCurrent(fill);
}

}  // namespace glim
