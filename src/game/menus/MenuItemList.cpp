/*
 * Builds the cells of one category from its configuration row, lists them in a scroll window and
 * keeps marks and absences by category name and item number. Loading makes a full set of cells;
 * those recorded as taken away are then dropped from the list but stay in the set, from which they
 * can be put back. Selections and absences outlive the cells, so they may change for a category
 * that is not loaded and take effect when it is. Between an announcement and the next load the old
 * cells stay listed, and taking away or putting back is only recorded.
 */
#include "game/menus/MenuItemList.h"

#include <algorithm>

#include "config/ScrollCategoryConfig.h"
#include "game/menus/MenuCell.h"

namespace glim {
namespace {

using Categories = ConfigDataTemplate<ScrollCategoryConfig>;

MenuCell* cellOf(const QFScrollItem* entry) {
    return static_cast<MenuCell*>(entry->getContentNode());
}

QFScrollItem* findEntry(const QFScrollItem::List& entries, int number) {
    const auto found =
        std::ranges::find(entries, number, [](const QFScrollItem* it) { return cellOf(it)->getNumber(); });
    return found == entries.end() ? nullptr : found->get();
}

QFScrollItem::List createCells(const std::string& category, float x) {
    const ScrollCategoryConfig* row = Categories::getRow(category);
    if (!row) return {};
    QFScrollItem::List entries;
    // A cell that cannot be made leaves a gap in the numbers, which is why cells are looked up by
    // number and not by position.
    for (int number = row->hasCancelCell() ? MenuItem::kCancel : 1; number <= row->count(); ++number) {
        MenuCell* cell = MenuCell::create(*row, number);
        if (!cell) continue;
        cell->setPositionX(x);
        entries.emplace_back(QFScrollItem::create(cell, cell->getContentSize().width, cell->getContentSize().height));
    }
    return entries;
}

}  // namespace

void MenuItemList::announceCategory(const std::string& category) {
    m_category = category;
    m_isStale = true;
}

void MenuItemList::loadCategory(const std::string& category, const std::function<void(MenuItem*)>& onItem) {
    const Size board = getParent()->getContentSize();
    m_category = category;
    m_isStale = false;
    m_cells = createCells(category, board.width / 2);
    for (const QFScrollItem* entry : m_cells) onItem(cellOf(entry)->getItem());

    stopActionByTag(kScrollActionTag);
    // On a board of 200 by 600 the window starts at (10, 50) and measures 180 by 490.
    initWithItems(m_cells, {10, 50, board.width - 20, board.height - 110},
                  {.effectOpacity = 255, .effectColor = kGray, .spacing = 1});
    refreshItemsSelectedEffect();
    for (const int number : m_takenAway[category]) {
        if (QFScrollItem* entry = findEntry(m_cells, number)) removeItem(entry, false, true);
    }
}

std::vector<Ref<MenuCell>> MenuItemList::listedCells() const {
    std::vector<Ref<MenuCell>> cells;
    for (const QFScrollItem* entry : getItems()) cells.emplace_back(cellOf(entry));
    return cells;
}

MenuItem* MenuItemList::findItem(int number) const {
    const QFScrollItem* entry = findEntry(getItems(), number);
    return entry ? cellOf(entry)->getItem() : nullptr;
}

void MenuItemList::select(const std::string& category, int number, bool selected) {
    const ScrollCategoryConfig* row = Categories::getRow(category);
    // Items that leave the list when dragged out are never marked.
    if (!row || row->removeOnDragOut) return;
    std::set<int>& selection = m_selections[category];
    if (selected) {
        // With {2} selected, choosing 5 gives {5}, or {2, 5} under multiSelect.
        if (!row->multiSelect) selection.clear();
        selection.insert(number);
    } else {
        selection.erase(number);
    }
    refreshItemsSelectedEffect();
}

void MenuItemList::refreshItemsSelectedEffect() {
    // Absent cells are marked too, so that one put back shows its current state.
    for (const QFScrollItem* entry : m_cells) {
        MenuCell* cell = cellOf(entry);
        cell->showSelected(m_selections[cell->getItem()->getCategory()].contains(cell->getNumber()));
    }
}

void MenuItemList::takeAway(const std::string& category, int number, bool animated, bool takeOut) {
    m_takenAway[category].insert(number);
    QFScrollItem* entry = isShowing(category) ? findEntry(getItems(), number) : nullptr;
    if (entry) removeItem(entry, animated, takeOut);
}

bool MenuItemList::putBack(const std::string& category, int number, ListCallback onDone) {
    m_takenAway[category].erase(number);
    QFScrollItem* entry = isShowing(category) ? findEntry(m_cells, number) : nullptr;
    if (!entry) return false;
    const auto comesBefore = [number](const QFScrollItem* other) { return cellOf(other)->getNumber() < number; };
    // With 1, 2 and 5 listed, 4 has two lower numbers and goes in at index 2.
    insertItem(static_cast<int>(std::ranges::count_if(getItems(), comesBefore)), entry, std::move(onDone));
    return true;
}

}  // namespace glim
