/*
 * Takes the boards and the toggle of an item menu out of a layout and slides them between a home
 * position and positions outside it. The panel starts one width out, and lists are mounted on its
 * boards afterwards. On each update the arrows of those boards are set from the scroll positions
 * of their lists. A new slide first stops the one in progress, so the latest order wins.
 */
#include "game/menus/MenuPanel.h"

#include <fmt/core.h>

#include "bridge/Time.h"
#include "framework/QFSprite.h"
#include "game/play/Staging.h"
#include "game/stars/StarBar.h"
#include "list/QFScrollLayer.h"

namespace glim {
namespace {

constexpr const char* kFoldImage = "game/01_common/ui/down.png";
constexpr const char* kUnfoldImage = "game/01_common/ui/up.png";
constexpr float kSlideSeconds = 0.6f;

// How far the panel slides out, in shares of its width.
constexpr float kFoldedOneColumn = 0.66f;
constexpr float kFoldedTwoColumns = 0.76f;
constexpr float kGone = 1.2f;

/// A list that is nearer than this to an end has nothing more to show there.
constexpr float kAtTheEnd = 30;

Action* slideTo(Vec2 position) {
    return ease(Ease::BackInOut, moveTo(kSlideSeconds, position));
}

}  // namespace

bool MenuPanel::init(int columns, Side side) {
    QFLayerJson* layout = QFLayerJson::create(kBarsLayout);
    if (!layout || !QFLayer::init()) return false;

    const char* word = side == Side::Left ? "left" : "right";
    // Left with two columns asks for left_uilayer_2 and left_items_bg_2; the tab board has no
    // number in its name and is required only from two columns on.
    Node* content = layout->getSubNode(fmt::format("{}_uilayer_{}", word, columns));
    m_itemsBoard = layout->getSubSprite(fmt::format("{}_items_bg_{}", word, columns));
    m_toggle = layout->getSubSprite(fmt::format("{}_shrink_{}", word, columns));
    if (columns > 1) m_tabsBoard = layout->getSubSprite(fmt::format("{}_cate_bg", word));
    if (!content || !m_itemsBoard || !m_toggle || (columns > 1 && !m_tabsBoard)) return false;

    m_side = side;
    m_layoutY = content->getBoundingBox().center().y;
    adoptPanel(*this, *content, {side == Side::Left ? 0.0f : 1.0f, 0.5f});
    // In a parent of the panel's own size, its anchor point in points is the position at which the
    // two coincide.
    setSavedPosition(getAnchorPointInPoints());
    setPosition(outBy(1));

    m_toggle->setLocalZOrder(-1);
    m_toggle->noClickMoveEffect();
    m_toggle->setOnClick([this](Node*, QFTouchEvent*) { toggle(); });
    scheduleUpdate();
    return true;
}

void MenuPanel::mount(QFScrollLayer* list, QFSprite& board) {
    // Until it has items and a window, a list would take the touches on all of its own area.
    list->setContentSize({});
    board.addChild(list);
    m_columns.push_back({list, board.getChildByName("more_above"), board.getChildByName("more_below")});
}

void MenuPanel::update(float /*seconds*/) {
    for (const auto& [list, moreAbove, moreBelow] : m_columns) {
        // With a range of 0 to 100, position 50 shows both arrows and position 20 only the one for
        // more below. A board without arrows is skipped.
        if (moreAbove) moreAbove->setVisible(list->getPositionY() > list->getMinPosition() + kAtTheEnd);
        if (moreBelow) moreBelow->setVisible(list->getPositionY() < list->getMaxPosition() - kAtTheEnd);
    }
}

Vec2 MenuPanel::outBy(float share) const {
    const float outwards = m_side == Side::Left ? -1 : 1;
    return getSavedPosition() + Vec2(outwards * share * getContentSize().width, 0);
}

void MenuPanel::toggle() {
    if (!QFUtils::canClick("scroll_shrink", 500)) return;
    if (m_open) {
        slideOut(true, false, 0);
    } else {
        slideIn(true, 0);
    }
}

void MenuPanel::slideIn(bool animated, float wait) {
    stopAllActions();
    m_open = true;
    m_toggle->loadSpriteTexture(kFoldImage);
    setEnabled(!animated);
    if (!animated) return setPosition(getSavedPosition());
    runAction(sequence(delay(wait), soundAction("Common:002"), slideTo(getSavedPosition()),
                       call([this] { setEnabled(true); })));
}

void MenuPanel::slideOut(bool animated, bool fully, float wait) {
    // The ending of a stopped slide in must not run, or it would enable a panel that is on its way
    // out.
    stopAllActions();
    m_open = false;
    m_toggle->loadSpriteTexture(kUnfoldImage);
    setEnabled(false);
    // The panel stays disabled while it is out; the toggle alone is enabled again, to bring it
    // back.
    m_toggle->setEnabled(!animated);
    const Vec2 target = outBy(fully ? kGone : m_tabsBoard ? kFoldedTwoColumns : kFoldedOneColumn);
    if (!animated) return setPosition(target);
    runAction(sequence(delay(wait), slideTo(target), call([this] { m_toggle->setEnabled(true); })));
}

}  // namespace glim
