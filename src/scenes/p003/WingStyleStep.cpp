/*
 * Offers the wing styles in a menu and puts the chosen one on the wings, at once for a tap and
 * after a short delivery for a drag. prepare must have returned true before begin or end is
 * called, since both use the menu unchecked.
 */
#include "scenes/p003/WingStyleStep.h"

#include "app/HVActionHelper.h"
#include "app/HVUtils.h"
#include "scenes/p003/WingMenus.h"
#include "scenes/p003/Wings.h"

namespace glim {
namespace {

constexpr float kDeliverySeconds = 0.2f;
constexpr std::uint8_t kDeliveredOpacity = 50;

}  // namespace

bool WingStyleStep::prepare() {
    m_menu = createWingMenu(m_scene, "p003_style");
    if (!m_menu) return false;
    m_menu->onItemTouchBegan = [this](MenuItem*, QFTouchEvent*) { m_wings.stopHint(); };
    m_menu->onItemTouchEnded = [this](MenuItem* item, QFTouchEvent*) { drop(*item); };
    m_menu->onItemClicked = [this](MenuItem* item, QFTouchEvent*) {
        m_wings.replaceWings(item->getNumber());
        noteChoice();
    };
    return true;
}

void WingStyleStep::begin() {
    m_menu->show(true, 1);
    HVActionHelper::playScrollBarDemoAction(m_menu->getItemList(), 1.5f, "selectWing_scroll");
    HVUtils::delayExecuteWithNode(&m_wings.layer(), 0.8f, [this] {
        m_wings.bounce();
        HVUtils::playVoice("P003:007");
    });
    HVUtils::delayExecuteWithNode(&m_scene, 0.5f, [this] { m_wings.showHintFromMenu(*m_menu, 1.5f); });
}

void WingStyleStep::end() {
    dismissWingMenu(*std::exchange(m_menu, nullptr));
}

void WingStyleStep::drop(MenuItem& item) {
    const Node* dragged = item.getDragNode();
    if (!dragged) return;
    if (!m_wings.layer().getContentRectInWorld().contains(dragged->getWorldPosition())) return m_menu->sendBack(&item);
    // The choice counts on release, before the wings change. The callback is given away on first
    // use, so later choices do not report again.
    noteChoice();
    m_menu->deliver(&item, m_wings.layer().getWorldPosition(), kDeliverySeconds, kDeliveredOpacity,
                    [this, style = item.getNumber()] {
                        // end may come during the 0.2 seconds of delivery. m_menu is null by then,
                        // and the late style is dropped.
                        if (m_menu) m_wings.replaceWings(style);
                    });
}

}  // namespace glim
