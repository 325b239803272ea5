/*
 * Builds a menu in which a column of category tabs decides what the item column shows.
 * initCategoryIcons makes the framed tabs and keeps them by category; a tap or a drag out on one
 * leads to clickedCategory, which shrinks the item column, loads the new items while it is tiny
 * and grows it again. openCategory reaches the same state without animation, sound or callback.
 * Tabs and selection are weak pointers, since the list's entries hold the sprites.
 */
#include "game/menus/ScrollDoubleLayer.h"

#include "app/HVActionHelper.h"
#include "bridge/Time.h"
#include "config/ConfigDataTemplate.h"
#include "config/ScrollCategoryConfig.h"
#include "game/menus/MenuPanel.h"
#include "game/play/Staging.h"

namespace glim {
namespace {

constexpr const char* kTabFrameImage = "game/01_common/ui/frame006.png";
constexpr float kTabSpacing = 20;

constexpr int kReloadTag = 222;
constexpr float kCollapsed = 0.01f;
constexpr float kCollapseSeconds = 0.2f;
constexpr float kOpenSeconds = 0.3f;

}  // namespace

ScrollDoubleLayer* ScrollDoubleLayer::create(Side side, Node* parent) {
    ScrollDoubleLayer* menu = make<ScrollDoubleLayer>();
    if (!menu->init(2, side, parent)) return nullptr;
    menu->setItemsBar(false, false);
    return menu;
}

void ScrollDoubleLayer::setItemsBar(bool visible, bool animated) {
    Node* board = panel().getItemsBoard();
    const float scale = visible ? 1 : kCollapsed;
    // This also ends a reload that clickedCategory has started on the same board, including its
    // load step if that has not run yet.
    board->stopAllActions();
    if (animated) {
        board->runAction(scaleTo(kCollapseSeconds, scale));
    } else {
        board->setScale(scale);
    }
}

void ScrollDoubleLayer::initCategoryIcons(const std::vector<std::string>& categories) {
    onCategoryClicked = {};
    m_tabs.clear();
    m_selectedTab.reset();
    getItemList()->clearSelections();

    const Size board = panel().getTabsBoard()->getContentSize();
    QFScrollItem::List entries;
    for (const std::string& category : categories) {
        QFSprite* frame = QFSprite::create(kTabFrameImage);
        if (!frame) continue;
        frame->setSelectedSpriteSuffix("_", "l");
        frame->noClickMoveEffect();
        frame->setPositionX(board.width / 2);
        // A category without a row or an icon leaves an empty frame in the column and gets no
        // entry in `m_tabs`.
        if (QFSprite* tab = createTab(category)) {
            tab->setPosition(frame->getContentSize().center());
            tab->saveCurrentProperties();
            frame->addChild(tab);
            m_tabs[category] = tab;
        }
        entries.emplace_back(
            QFScrollItem::create(frame, frame->getContentSize().width, frame->getContentSize().height));
    }
    // On a board 200 wide and 600 high the list measures 180 by 510.
    getCategoryList()->initWithItems(entries, {10, 40, board.width - 20, board.height - 90},
                                     {.effectOpacity = 255, .effectColor = kGray, .spacing = kTabSpacing});
    getCategoryList()->updateScrollPosition(0, 0);
}

QFSprite* ScrollDoubleLayer::createTab(const std::string& category) {
    const auto* row = ConfigDataTemplate<ScrollCategoryConfig>::getRow(category);
    QFSprite* tab = row ? QFSprite::create(row->tabIcon) : nullptr;
    if (!tab) return nullptr;

    tab->setUserString(category);
    tab->noClickMoveEffect();
    tab->setTouchSwallowsTouches(false);
    // The icon is small for a child's finger, so the frame round it counts as well.
    tab->setCustomizeTouchRect(tab->getLocalBounds().expanded(kTabSpacing / 2), true);
    tab->setOnTouchAble(
        [this](Node*, QFTouchEvent* event) { return getCategoryList()->containsTouchLocation(*event->touch); });
    tab->setOnWillMoveTo([this, tab](Node*, QFTouchEvent* event) {
        if (isDragOut(event)) {
            // Cancelling the touch keeps later moves of the same drag from choosing the tab again.
            tab->cancelThisTouch();
            clickedCategory(tab);
        }
        return false;
    });
    tab->setOnTouchEnded([this, tab](Node*, QFTouchEvent* event) {
        if (event->isClick()) clickedCategory(tab);
    });
    return tab;
}

void ScrollDoubleLayer::selectTab(QFSprite& tab) {
    // The frame round the tab carries the selected look, not the tab itself. A former tab that is
    // gone reads as null and is skipped.
    if (m_selectedTab) convertToQFBase(m_selectedTab->getParent())->setIsSelected(false);
    m_selectedTab = &tab;
    convertToQFBase(tab.getParent())->setIsSelected(true);
}

void ScrollDoubleLayer::clickedCategory(QFSprite* tab) {
    if (!QFUtils::canClick("click_category", 300)) return;
    playSound("Common:018");
    HVActionHelper::playBounceAction(tab);
    // Tapping the chosen tab still sounds and bounces, but loads nothing and tells nobody.
    if (tab == m_selectedTab.get()) return;

    const std::string category = tab->getUserString();
    selectTab(*tab);
    getItemList()->announceCategory(category);
    // The items are exchanged after 0.2 s, when the column is at a scale of 0.01, so the change is
    // not seen. It is open again 0.3 s later.
    restart(panel().getItemsBoard(), kReloadTag,
            sequence(scaleTo(kCollapseSeconds, kCollapsed), call([this, category] { loadItemsWithCategory(category); }),
                     scaleTo(kOpenSeconds, 1)));
    // The listener hears of the choice at once, before the new items are loaded.
    notify(onCategoryClicked, tab, nullptr);
}

void ScrollDoubleLayer::openCategory(const std::string& category) {
    if (QFSprite* tab = m_tabs[category]) selectTab(*tab);
    loadItemsWithCategory(category);
    // This comes after the loading and also stops a pending reload, which could otherwise bring
    // back another category.
    setItemsBar(true, false);
}

}  // namespace glim
