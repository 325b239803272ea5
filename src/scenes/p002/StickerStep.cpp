/*
 * Puts stickers on the bag from a side menu, by tap or by drag. prepare makes the menu and wires
 * its callbacks; begin shows it and creates the decoration layer, which tap and drop need. Both
 * end in stick, which adds the sticker, sparkles and keeps count of the kinds used.
 */
#include "scenes/p002/StickerStep.h"

#include <fmt/core.h>

#include "app/HVActionHelper.h"
#include "app/HVTipHelper.h"
#include "app/HVUtils.h"
#include "game/menus/MenuItem.h"
#include "game/menus/ScrollLayer.h"
#include "game/play/Staging.h"
#include "game/stickers/DecorationLayer.h"
#include "scenes/p002/BagWorkshop.h"

namespace glim {
namespace {

constexpr int kMostStickers = 200;
constexpr std::size_t kKindsForAStar = 5;

}  // namespace

bool StickerStep::prepare() {
    m_menu = ScrollLayer::create(Side::Right, "p002_deco", &m_scene);
    if (!m_menu) return false;
    m_scene.hideInPhotos(m_menu);
    m_menu->onItemTouchBegan = [this](MenuItem*, QFTouchEvent*) { HVTipHelper::stopFingerDragTip(&m_scene); };
    m_menu->onItemClicked = [this](MenuItem* item, QFTouchEvent*) { tap(*item); };
    m_menu->onItemTouchEnded = [this](MenuItem* item, QFTouchEvent*) { drop(*item); };
    return true;
}

void StickerStep::begin() {
    service<SparkleCount>().s_particleIndex = 0;
    m_menu->show(true, 0);
    HVActionHelper::playScrollBarDemoAction(m_menu->getItemList(), 0.5f, "deco_scroll");

    QFLayer* bag = m_scene.layer("bag");
    m_decorationLayer = DecorationLayer::create(bag);
    m_decorationLayer->setMaxDecorations(kMostStickers);
    HVUtils::reorderNodeToOtherParent(m_decorationLayer, bag);
    bringToFront(m_decorationLayer, bag);
}

void StickerStep::tap(const MenuItem& item) {
    if (item.isCancel()) return m_decorationLayer->deleteLatestDecoration();
    stick(item.getNumber(), DecorationLayer::kRandomPlace);
}

void StickerStep::drop(MenuItem& item) {
    const Node* dragged = item.getDragNode();
    if (!dragged) return;
    const Vec2 point = dragged->getWorldPosition();
    // A drop where no sticker may go sends the item back to the menu and counts for nothing.
    if (!m_decorationLayer->isAddDecorationEnable(point)) return m_menu->sendBack(&item);
    stick(item.getNumber(), point);
    m_menu->resumeScroll(&item);
}

void StickerStep::stick(int number, std::optional<Vec2> worldPoint) {
    m_decorationLayer->addDecoration(fmt::format("game/03_minigame/p002/deco/{:03}.png", number), worldPoint);
    const Node::Children& stickers = m_decorationLayer->getDecorationsLayer()->getChildren();
    // back() must not be called on an empty list.
    if (stickers.empty()) return;
    // The count runs 0, 1, 2, 3, 4, so the effects go deco001 to deco004 and then deco001 again.
    const int sparkle = service<SparkleCount>().s_particleIndex++ % 4;
    sparkleAt(m_scene, stickers.back()->getWorldPosition(), fmt::format("particles/deco{:03}.plist", 1 + sparkle));

    // This must come before the insert. Numbers stay in the set even when a sticker is deleted, so
    // the callback runs once.
    if (m_usedNumbers.empty()) m_onFirstSticker();
    const bool isNewKind = m_usedNumbers.insert(number).second;
    // Stickers 3, 3, 7, 1, 9, 4 win the star on the sixth. Without isNewKind, each repeat after
    // that would light it again.
    if (isNewKind && m_usedNumbers.size() == kKindsForAStar) m_scene.stars().lightStar(true, true);
}

}  // namespace glim
