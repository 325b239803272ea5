#pragma once

#include "game/menus/MenuItem.h"

namespace glim {

struct ScrollCategoryConfig;

/// The frame round an item. It shows whether the item is selected, and what still stands between the player and it.
class MenuCell : public QFSprite {
public:
    /// Null when a picture cannot be had.
    static MenuCell* create(const ScrollCategoryConfig& category, int number);

    MenuItem* getItem() const { return m_item; }
    int getNumber() const { return m_item->getNumber(); }
    void showSelected(bool selected);

    bool isLocked() const { return m_locked; }
    /// Locked still, although the player owns the item by now.
    bool isReadyToUnlock() const;
    /// `onBadgeGone` runs if the cell had a price, when that has slid away.
    void unlock(Callback onBadgeGone);

private:
    void addPriceBadge();
    std::string chooseImage() const;

    MenuItem* m_item = nullptr;
    Weak<QFSprite> m_badge;
    std::string m_image;
    bool m_locked = false;
};

}  // namespace glim
