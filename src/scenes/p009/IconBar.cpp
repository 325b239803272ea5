/*
 * Spreads the icons once and then slides the whole bar between the position it had at init and the
 * raised one. Both moves share a tag, so a new one takes the place of the last. init must come
 * first, as it supplies the bar and the position to return to.
 */
#include "scenes/p009/IconBar.h"

#include "engine/actions/Actions.h"
#include "framework/QFLayer.h"
#include "game/play/Staging.h"
#include "scenes/p009/Screen.h"

namespace glim::search {
namespace {

constexpr int kMoveTag = 9090;
constexpr float kMoveSeconds = 0.2f;
constexpr Vec2 kRaised{0, 30};

}  // namespace

void IconBar::init(QFLayer& bar) {
    m_bar = &bar;
    bar.saveCurrentProperties();

    const Rect screen = screenIn(bar);
    float freeWidth = screen.width;
    for (const Node* icon : bar.getChildren()) freeWidth -= icon->getBoundingBox().width;
    // There is a gap before, between and after the icons, one more than there are icons. Three
    // icons of 100 on a width of 800 leave 500, so each gap is 125.
    const float gap = freeWidth / static_cast<float>(bar.getChildrenCount() + 1);

    float x = screen.left();
    for (Node* icon : bar.getChildren()) {
        // With the anchor in the corner, the position is the icon's left edge.
        icon->setAnchorPoint({});
        icon->setPositionX(x + gap);
        x = icon->getBoundingBox().right();
    }
}

void IconBar::raise() {
    restart(m_bar, kMoveTag, sequence(delay(kMoveSeconds), moveTo(kMoveSeconds, kRaised)));
}

void IconBar::lower() {
    restart(m_bar, kMoveTag, moveTo(kMoveSeconds, m_bar->getSavedPosition()));
}

}  // namespace glim::search
