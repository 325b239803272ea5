/*
 * Lets stickers be put on the finished wings and awards two stars for them. A tap and a drop both
 * end in stick, which adds the sticker, plays its effect and then checks the stars; a tap on the
 * cancel item removes the latest sticker instead. initDecoLayer must run before end, which closes
 * the menu and saves the wings.
 */
#include "scenes/p003/WingStickerStep.h"

#include <fmt/core.h>

#include "app/HVUtils.h"
#include "engine/core/Service.h"
#include "game/play/PlayScene.h"
#include "game/play/Staging.h"
#include "game/play/TouchListenerLayer.h"
#include "game/stickers/DecorationLayer.h"
#include "scenes/p003/WingMenus.h"
#include "scenes/p003/Wings.h"

namespace glim {
namespace {

constexpr int kMostStickers = 200;
constexpr int kStickersForAStar = 3;
constexpr std::size_t kKindsForAStar = 8;

constexpr int kTipTouchZ = 200;
/// For this long the hand of the hint outlasts touches elsewhere.
constexpr float kHintGraceSeconds = 2;

/// The stickers' sparkles take turns, across visits too.
class WingSparkles {
public:
    // Numbers run 3, 4, 5, 6 and then 3 again: the fifth call has a count of 4, and 4 % 4 is 0.
    std::string next() { return fmt::format("particles/deco{:03}.plist", kFirst + m_count++ % kKinds); }

private:
    static constexpr int kFirst = 3;
    static constexpr int kKinds = 4;
    int m_count = 0;
};

}  // namespace

void WingStickerStep::initDecoLayer() {
    QFLayer* wings = &m_wings.layer();
    m_stickers = DecorationLayer::create(wings);
    m_stickers->setMaxDecorations(kMostStickers);
    HVUtils::reorderNodeToOtherParent(m_stickers, wings);
    bringToFront(m_stickers, wings);
    wings->noClickMoveEffect();
    wings->setOnClick([this](Node*, QFTouchEvent*) { m_wings.bounce(); });

    m_menu = createWingMenu(m_scene, "p003_deco");
    if (!m_menu) return;
    m_menu->onItemTouchBegan = [this](MenuItem*, QFTouchEvent*) { m_wings.stopHint(); };
    m_menu->onItemClicked = [this](MenuItem* item, QFTouchEvent*) { tap(*item); };
    m_menu->onItemTouchEnded = [this](MenuItem* item, QFTouchEvent*) { drop(*item); };
    m_menu->show(true, 0);
    m_wings.showHintFromMenu(*m_menu, 2.5f);
    initTipTouchLayer();
    HVUtils::playVoice("P003:008");
}

void WingStickerStep::initTipTouchLayer() {
    QFLayer* listener = createTouchListener([this] { m_wings.stopHint(); });
    listener->setEnabled(false);
    m_scene.addChild(listener, kTipTouchZ);
    HVUtils::delayExecuteWithNode(listener, kHintGraceSeconds, [listener] { listener->setEnabled(true); });
}

// Stickers still on their way out are hidden just for the picture, then shown again so that their
// leaving can be seen to its end.
void WingStickerStep::end() {
    if (m_menu) dismissWingMenu(*std::exchange(m_menu, nullptr));
    m_stickers->setDecorationsDeletingIsVisible(false);
    m_wings.saveWingRender();
    m_stickers->setDecorationsDeletingIsVisible(true);
}

void WingStickerStep::tap(const MenuItem& item) {
    if (!item.isCancel()) return stick(item.getNumber(), DecorationLayer::kRandomPlace);
    m_stickers->deleteLatestDecoration();
    addSecondAndThirdStars(item.getNumber());
}

// A touch that dragged nothing out is ignored here. Where the layer accepts no sticker, the
// dragged one goes back to the menu.
void WingStickerStep::drop(MenuItem& item) {
    const Node* dragged = item.getDragNode();
    if (!dragged) return;
    const Vec2 point = dragged->getWorldPosition();
    if (!m_stickers->isAddDecorationEnable(point)) return m_menu->sendBack(&item);
    stick(item.getNumber(), point);
    m_menu->resumeScroll(&item);
}

void WingStickerStep::stick(int number, std::optional<Vec2> worldPoint) {
    m_stickers->addDecoration(wingsFile(fmt::format("deco/{:03}.png", number)), worldPoint);
    const Node::Children& stickers = m_stickers->getDecorationsLayer()->getChildren();
    if (stickers.empty()) return;
    // The place is read back from the newest child, since for a tap the layer has chosen it and
    // worldPoint does not hold it.
    playEffectAt(service<WingSparkles>().next(), m_scene.layout(), stickers.back()->getWorldPosition());
    playSound("Common:010");
    addSecondAndThirdStars(number);
}

// Each star is lit at most once: the first is guarded by its flag, the second by needing a kind
// that is new and brings the set to eight. Kinds stay in the set when their stickers are deleted,
// so eight kinds need not be on the wings together.
void WingStickerStep::addSecondAndThirdStars(int number) {
    if (!m_hasStarForCount && m_stickers->getDecorationsCount() == kStickersForAStar) {
        m_hasStarForCount = true;
        m_scene.stars().lightStar(true, true);
    }
    const bool isNewKind = number != MenuItem::kCancel && m_usedKinds.insert(number).second;
    if (isNewKind && m_usedKinds.size() == kKindsForAStar) m_scene.stars().lightStar(true, true);
}

}  // namespace glim
