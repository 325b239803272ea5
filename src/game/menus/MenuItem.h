#pragma once

#include <string>

#include "config/ScrollItemsConfig.h"
#include "framework/QFSprite.h"

namespace glim {

/// The icon of one item in a menu, which is what the menu's callbacks are given. It dies when another category is
/// loaded, so whatever needs it after the callback holds a `Ref`.
class MenuItem : public QFSprite {
public:
    static constexpr int kCancel = 0;

    /// Null when the picture cannot be had.
    static MenuItem* create(const std::string& category, int number, const std::string& image);

    const std::string& getCategory() const { return getUserString(); }
    /// Counted from 1 in its category, wherever it stands in the list.
    int getNumber() const { return static_cast<int>(getUserTag()); }
    bool isCancel() const { return getNumber() == kCancel; }
    /// Its row of the item table; an empty one for the cancel item.
    const ScrollItemsConfig& getRow() const { return m_row; }
    /// Whether its cell is marked as selected.
    bool isChosen() const;

    /// What has been dragged out of the menu, or null. While there is one, the item refuses touches.
    Node* getDragNode() const;
    void setDragNode(Node* node);

private:
    ScrollItemsConfig m_row;
};

}  // namespace glim
