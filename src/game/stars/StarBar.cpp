/*
 * Builds a star counter out of a shared layout. init saves the resting place and parks the bar
 * above the screen, show slides it to the saved place, and hide sends it up again. The number is
 * read from DataManager once at the start and again at each star event.
 */
#include "game/stars/StarBar.h"

#include "app/HVUtils.h"
#include "engine/core/Events.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "game/play/Staging.h"
#include "game/progress/DataManager.h"

namespace glim {
namespace {

constexpr int kBarZ = 100;
constexpr float kLeftMargin = 10;
constexpr float kTopMargin = 60;
constexpr float kSlotWidth = 120;

}  // namespace

void adoptPanel(Node& host, Node& panel, Vec2 anchor) {
    host.setContentSize(panel.getContentSize());
    host.setIgnoreAnchorPointForPosition(false);
    host.setAnchorPoint(anchor);
    host.addChild(&panel);
    panel.setAnchorPoint({});
    panel.setPosition({});
}

bool StarBar::init(Node* parent, int slot) {
    QFLayerJson* layout = createLayout(kBarsLayout, {"star_bar_layer"});
    if (!layout || !QFLayer::init()) return false;
    m_star = layout->getSubSprite("star");
    m_count = layout->getSubLabel("star_lbl");
    if (!m_star || !m_count) return false;

    setClickAble(true);
    noClickMoveEffect();
    adoptPanel(*this, *layout->getSubNode("star_bar_layer"), {0, 0.5f});
    parent->addChild(this, kBarZ);
    setPosition({kLeftMargin + static_cast<float>(slot) * kSlotWidth, visibleSize().height - kTopMargin});
    // Saved before the bar leaves the screen, because show goes back to this position; slot 1
    // rests at x 130.
    saveCurrentProperties();
    HVUtils::setNodeOutScreen(this, Side::Top);

    refresh(DataManager::getTotalStars());
    service<Events>().listen(this, kStarChangeEvent, [this] { refresh(DataManager::getTotalStars()); });
    return true;
}

void StarBar::refresh(int stars) {
    m_count->setString(std::to_string(stars));
}

void StarBar::show(float delaySeconds) {
    // Ends a hide that is still running, which would pull against this move.
    stopAllActions();
    runActionMoveTo(0.5f, getSavedPosition(), delaySeconds);
}

void StarBar::hide(bool animated) {
    // One bar height above the window, in the parent's space, since the position is set there.
    const float y = getParent()->convertToNodeSpace({0, visibleSize().height + getContentSize().height}).y;
    stopAllActions();
    if (animated) {
        runAction(moveTo(0.3, {getPositionX(), y}));
    } else {
        setPositionY(y);
    }
}

}  // namespace glim
