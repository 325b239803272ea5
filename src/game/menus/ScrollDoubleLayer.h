#pragma once

#include <map>
#include <vector>

#include "game/menus/ScrollBaseLayer.h"

namespace glim {

/// The menu with a column of tabs, one for each category. Its item column opens when the first tab is chosen.
class ScrollDoubleLayer : public ScrollBaseLayer {
public:
    /// Joins `parent`. Null when its layout is missing.
    static ScrollDoubleLayer* create(Side side, Node* parent);

    /// Another tab has been chosen. The tab's user string is its category, and the event is null.
    TouchCallback onCategoryClicked;

    /// Makes the tabs. It forgets all selections and `onCategoryClicked`.
    void initCategoryIcons(const std::vector<std::string>& categories);
    void clickedCategory(QFSprite* tab);
    /// Opens a category at once and in silence.
    void openCategory(const std::string& category);
    /// Opens or collapses the item column.
    void setItemsBar(bool visible, bool animated);

private:
    QFSprite* createTab(const std::string& category);
    void selectTab(QFSprite& tab);

    std::map<std::string, Weak<QFSprite>> m_tabs;
    Weak<QFSprite> m_selectedTab;
};

}  // namespace glim
