#pragma once

#include <string>

#include "config/ScrollItemsConfig.h"
#include "framework/QFSprite.h"

namespace glim {

struct ScrollCategoryConfig;

/// The icon of one item in a menu, which is what the menu's callbacks are given. It dies when another category is
/// loaded, so whatever needs it after the callback holds a `Ref`.
class MenuItem : public QFSprite {
public:
    static constexpr int kCancel = 0;

    /// The category must have a row. Null when the picture cannot be had.
    static MenuItem* create(const std::string& category, int number, const std::string& image);

    const std::string& getCategory() const { return getUserString(); }
    /// Counted from 1 in its category, wherever it stands in the list.
    int getNumber() const { return static_cast<int>(getUserTag()); }
    bool isCancel() const { return getNumber() == kCancel; }
    /// Its row of the item table; an empty one for the cancel item.
    const ScrollItemsConfig& getRow() const { return m_row; }
    const ScrollCategoryConfig& getCategoryRow() const;
    /// Whether its cell is marked as selected.
    bool isChosen() const;
    /// Whether its cell shows it as yet to be won.
    bool isLocked() const;

    /// A new picture, skeleton or `Model` of what the icon stands for. Null when it cannot be made.
    Node* createNode() const;
    /// What has been dragged out of the menu, or null. While there is one, the item refuses touches.
    Node* getDragNode() const;
    void setDragNode(Node* node);

private:
    ScrollItemsConfig m_row;
};

}  // namespace glim
