#pragma once

#include <string>

#include "config/ConfigDataTemplate.h"

namespace glim {

/// A category of the item menus.
struct ScrollCategoryConfig {
    std::string key;
    std::string displayName;
    std::string itemCount;         ///< "12", or "12+1" when a cancel cell comes in front of the items.
    bool multiSelect = false;      ///< Several items can be selected at once.
    bool deselectOnTap = false;    ///< A tap on a selected item unselects it.
    bool removeOnDragOut = false;  ///< An item dragged out leaves the menu, and nothing is ever selected.
    std::string tabIcon;           ///< Empty for a category that is never on a tab.
    std::string iconFolder;        ///< Where the cell pictures are; ends in "/".
    float spare = 0;

    /// The items are numbered from 1 to this.
    int count() const;
    /// The cancel cell has the number 0 and no item row.
    bool hasCancelCell() const;
    /// The picture of item `number` in the menu.
    std::string cellImage(int number) const;

    static void InitData();
};

}  // namespace glim
