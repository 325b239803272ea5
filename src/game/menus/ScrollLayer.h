#pragma once

#include "game/menus/ScrollBaseLayer.h"

namespace glim {

/// The menu of one category.
class ScrollLayer : public ScrollBaseLayer {
public:
    /// Joins `parent`. Null when its layout is missing.
    static ScrollLayer* create(Side side, const std::string& category, Node* parent) {
        ScrollLayer* menu = make<ScrollLayer>();
        if (!menu->init(1, side, parent)) return nullptr;
        menu->loadItemsWithCategory(category);
        return menu;
    }
};

}  // namespace glim
