/*
 * Builds the rows of the menu categories from a constant list. Filling turns the one selection
 * mode of a category into three separate flags and completes the picture paths. The item count
 * stays a text in the row, and the methods read both the number of items and the presence of a
 * cancel cell from it.
 */
#include "config/ScrollCategoryConfig.h"

#include <fmt/core.h>

#include <cstdlib>

namespace glim {
namespace {

/// What can be selected in a category.
enum Selection { kOne, kOneOrNone, kMany, kTakenOut };

struct Category {
    std::string_view key;
    std::string_view displayName;
    // The number in front has to agree with the item rows that `ScrollItemsConfig` makes for the
    // same category: "p002_deco" has "19+1" here and 19 items there.
    std::string_view itemCount;
    Selection selection;
    std::string_view tabIcon;
    std::string_view iconFolder;
};

// Paths lie in the folder of the play scenes, unless they begin with "game/".
constexpr Category kCategories[] = {
    {"acc", "项链", "11", kOneOrNone, "p001/ui/acc.png", "p001/ui/icon/acc/"},
    {"hair", "头发", "12", kOne, "p001/ui/hair.png", "p001/ui/icon/hair/"},
    {"dress", "裙子", "14", kOne, "p001/ui/dress.png", "p001/ui/icon/dress/"},
    {"face", "面妆", "11", kOneOrNone, "p001/ui/face.png", "p001/ui/icon/face/"},
    {"wings", "翅膀", "14", kOneOrNone, "p001/ui/wings.png", "p001/ui/icon/wings/"},
    {"shoes", "鞋子", "12", kOneOrNone, "p001/ui/shoes.png", "p001/ui/icon/shoes/"},
    {"crown", "皇冠", "16", kOneOrNone, "p001/ui/crown.png", "p001/ui/icon/crown/"},
    {"p002_bigdeco", "大装饰", "10", kOne, "", "p002/bigdecoicon/"},
    {"p002_deco", "小装饰", "19+1", kOne, "", "p002/decoicon/"},
    {"p007_bigdeco", "大装饰", "12+1", kOne, "p007/firsticon/bigdeco.png", "p007/bigdecoicon/"},
    {"p007_dolldeco", "人偶装饰", "7+1", kOne, "p007/firsticon/dolldeco.png", "p007/dolldecoicon/"},
    {"p007_littledeco", "小装饰", "12+1", kOne, "p007/firsticon/littledeco.png", "p007/littledecoicon/"},
    {"p003_style", "翅膀类型", "5", kOne, "", "p003/styleIcon/"},
    {"p003_pattern_1", "1号翅膀纹理", "6", kOne, "", "p003/patternIcon/Icon001/"},
    {"p003_pattern_2", "2号翅膀纹理", "6", kOne, "", "p003/patternIcon/Icon002/"},
    {"p003_pattern_3", "3号翅膀纹理", "6", kOne, "", "p003/patternIcon/Icon003/"},
    {"p003_pattern_4", "4号翅膀纹理", "6", kOne, "", "p003/patternIcon/Icon004/"},
    {"p003_pattern_5", "5号翅膀纹理", "6", kOne, "", "p003/patternIcon/Icon005/"},
    {"p003_star", "翅膀星光", "9", kOne, "", "p003/starsIcon/"},
    {"p003_deco", "翅膀小装饰", "14+1", kOne, "", "p003/decoicon/"},
    {"animal_food", "吃食物的动物", "12", kTakenOut, "p005/ui/animal.png", "p005/ui/p005_animal/"},
    {"guest_food", "吃食物的客人", "6", kTakenOut, "p005/ui/guest.png", "p005/ui/p005_guest/"},
    {"animal_show", "展示的动物", "12", kMany, "p005/ui/animal.png", "p005/ui/p005_animal/"},
    {"guest_show", "展示的客人", "6", kMany, "p005/ui/guest.png", "p005/ui/p005_guest/"},
    {"p005_bg", "拍照可选背景", "6", kOne, "p005/ui/bg.png", "p005/ui/p005_bg/"},
    {"p003p006_guest_show", "展示的客人", "4", kMany, "p005/ui/guest.png", "game/01_common/character/"},
};

// An empty path stays empty, because an empty `tabIcon` has a meaning of its own.
// "p001/ui/acc.png" becomes "game/03_minigame/p001/ui/acc.png", while "game/01_common/character/"
// is kept as it is.
std::string fullPath(std::string_view path) {
    const bool isComplete = path.empty() || path.starts_with("game/");
    return fmt::format("{}{}", isComplete ? "" : "game/03_minigame/", path);
}

void fill(ConfigDataTemplate<ScrollCategoryConfig>& table) {
    for (const Category& category : kCategories) {
        ScrollCategoryConfig row;
        row.key = category.key;
        row.displayName = category.displayName;
        row.itemCount = category.itemCount;
        // `kOne` leaves all three flags false. `kOneOrNone` sets only `deselectOnTap`, `kMany`
        // sets that and `multiSelect`, and `kTakenOut` sets only `removeOnDragOut`.
        row.multiSelect = category.selection == kMany;
        row.deselectOnTap = category.selection == kMany || category.selection == kOneOrNone;
        row.removeOnDragOut = category.selection == kTakenOut;
        row.tabIcon = fullPath(category.tabIcon);
        row.iconFolder = fullPath(category.iconFolder);
        row.spare = 30;
        table.insert(std::move(row));
    }
}

}  // namespace

int ScrollCategoryConfig::count() const {
    // `atoi` stops at the first character that is not a digit, so "12+1" gives 12 and the cancel
    // cell is not counted. A text without a leading number would give 0.
    return std::atoi(itemCount.c_str());
}

bool ScrollCategoryConfig::hasCancelCell() const {
    // Only the plus sign counts; the number after it is not read.
    return itemCount.find('+') != std::string::npos;
}

std::string ScrollCategoryConfig::cellImage(int number) const {
    // The folder already ends in a slash, so the number follows directly: item 7 of "acc" gives
    // "game/03_minigame/p001/ui/icon/acc/007.png".
    return fmt::format("{}{:03}.png", iconFolder, number);
}

void ScrollCategoryConfig::InitData() {
    ConfigDataTemplate<ScrollCategoryConfig>::makeCurrent(fill);
}

}  // namespace glim
