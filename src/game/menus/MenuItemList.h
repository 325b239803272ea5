#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/menus/HVVScrollLayer.h"

namespace glim {

class MenuCell;
class MenuItem;

/// The item column of a menu. It shows one category at a time, and remembers of every category what is selected and
/// what has been taken away.
class MenuItemList : public HVVScrollLayer {
public:
    static MenuItemList* create() { return makeWithInit<MenuItemList>(); }

    const std::string& getCategory() const { return m_category; }
    /// The items on show are stale from now until that category is loaded.
    void announceCategory(const std::string& category);
    bool isStale() const { return m_isStale; }
    /// Fills the board that is the list's parent. `onItem` is given each new item, also those that stay away.
    void loadCategory(const std::string& category, const std::function<void(MenuItem*)>& onItem);

    std::vector<Ref<MenuCell>> listedCells() const;
    /// The listed item of that number, or null.
    MenuItem* findItem(int number) const;

    void select(const std::string& category, int number, bool selected);
    void clearSelections() { m_selections.clear(); }

    void takeAway(const std::string& category, int number, bool animated, bool takeOut);
    /// False, and `onDone` is not called, when the item is not one of the category that is shown.
    bool putBack(const std::string& category, int number, ListCallback onDone);

private:
    bool isShowing(const std::string& category) const { return category == m_category && !m_isStale; }
    void refreshItemsSelectedEffect();

    std::string m_category;
    bool m_isStale = false;
    /// Every cell of the category, also those that have been taken out of the list.
    QFScrollItem::List m_cells;
    std::map<std::string, std::set<int>> m_selections;
    std::map<std::string, std::set<int>> m_takenAway;
};

}  // namespace glim
