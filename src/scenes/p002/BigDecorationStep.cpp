/*
 * Lets the child hang one big animated decoration on the bag and change it at will. A tap and a
 * drop on the decoration's place both lead to pick, which swaps the skeleton if the number is new,
 * then bounces it and throws sparkles. prepare has to succeed before begin, because it finds the
 * skeleton and builds the menu; end closes the menu and keeps the reminder from coming back.
 */
#include "scenes/p002/BigDecorationStep.h"

#include <fmt/core.h>

#include "app/HVActionHelper.h"
#include "app/HVTipHelper.h"
#include "app/HVUtils.h"
#include "framework/QFSkeletonAnimation.h"
#include "game/menus/MenuItem.h"
#include "game/menus/ScrollLayer.h"
#include "game/play/Staging.h"
#include "scenes/p002/BagWorkshop.h"

namespace glim {
namespace {

constexpr const char* kChooseVoice = "P002:015";
/// A decoration hangs from its position, this far above its middle.
constexpr Vec2 kHang{0, 100};

/// The tall one hangs from higher up, so that its middle is where the others have theirs.
Vec2 extraHeight(int number) {
    return {0, number == 3 ? 124.f : 0};
}

}  // namespace

bool BigDecorationStep::prepare() {
    m_scene.sprite("bigdecocircle")->setVisible(false);
    m_bigDeco = m_scene.skeleton("bigdeco");
    m_bigDeco->playAnimation("aniIdle", true);
    m_bigDeco->setVisible(false);
    // Taken before any swap, so each replacement is placed from the same origin and extraHeight
    // never adds up.
    m_bigDecoPosition = m_bigDeco->getPosition();

    m_menu = ScrollLayer::create(Side::Right, "p002_bigdeco", &m_scene);
    if (!m_menu) return false;
    m_scene.hideInPhotos(m_menu);
    m_menu->onItemTouchBegan = [this](MenuItem*, QFTouchEvent*) {
        HVTipHelper::stopFingerDragTip(&m_scene);
        m_scene.stopActionByTag(kBigDecoReminderTag);
    };
    m_menu->onItemClicked = [this](MenuItem* item, QFTouchEvent*) { pick(item->getNumber()); };
    m_menu->onItemTouchEnded = [this](MenuItem* item, QFTouchEvent*) {
        drop(*item);
        startReminder();
    };
    return true;
}

void BigDecorationStep::begin() {
    QFSprite* circle = m_scene.sprite("bigdecocircle");
    circle->setWorldPosition(getDecorationPoint());
    circle->saveCurrentPosition();
    HVTipHelper::playCircleTip(circle, 0);

    m_menu->show(true, 0);
    HVActionHelper::playScrollBarDemoAction(m_menu->getItemList(), 0.5f, "bigdeco_scroll");
    HVUtils::playVoice(kChooseVoice);
    startReminder();
}

void BigDecorationStep::end() {
    // Set first, because a touch that ends while the menu is leaving still calls startReminder,
    // which checks this flag.
    m_hasEnded = true;
    m_scene.stopActionByTag(kBigDecoReminderTag);
    m_menu->setEnabled(false, true);
    m_menu->hide(true, true, 0);
}

// Takes off again what replaceBigDeco added. In an unscaled parent at the origin, with a first
// height of 500, number 3 hangs at 624 and gives 624 - 100 - 124 = 400, just as the others give
// 500 - 100.
Vec2 BigDecorationStep::getDecorationPoint() const {
    return m_bigDeco->getWorldPosition() - kHang - extraHeight(m_number);
}

void BigDecorationStep::drop(MenuItem& item) {
    const Node* dragged = item.getDragNode();
    if (!dragged) return;
    if (m_bigDeco->getContentRectInWorld().contains(dragged->getWorldPosition())) {
        m_menu->deliver(&item, getDecorationPoint(), 0.2f, 50, [this, number = item.getNumber()] { pick(number); });
    } else {
        m_menu->sendBack(&item);
    }
}

void BigDecorationStep::pick(int number) {
    HVTipHelper::stopCircleTip(m_scene.sprite("bigdecocircle"));
    // The layout's own skeleton counts as number 1, so picking 1 first only reveals it.
    if (number != m_number) replaceBigDeco(number);
    m_bigDeco->setVisible(true);
    HVActionHelper::playBounceAction(m_bigDeco);
    // Counts 0, 1, 2 and 3 give magic002, magic003, magic004 and magic002 again.
    const int sparkle = service<SparkleCount>().s_particleIndex++ % 3;
    sparkleAt(m_scene, getDecorationPoint(), fmt::format("particles/magic{:03}.plist", 2 + sparkle));

    if (std::exchange(m_hasPicked, true)) return;
    m_scene.stars().lightStar(true, true);
    m_onFirstPick();
}

void BigDecorationStep::replaceBigDeco(int number) {
    auto* next = QFSkeletonAnimation::createWithFile(fmt::format("game/skeleton/p002/bigdeco/bigdeco{:02}", number));
    // When the file gives no skeleton, the old one stays, and so does its number.
    if (!next) return;
    next->setName(m_bigDeco->getName());
    next->setPosition(m_bigDecoPosition + extraHeight(number));
    next->playAnimation("aniIdle", true);
    m_bigDeco->getParent()->addChild(next, m_bigDeco->getLocalZOrder());
    // The member already points to the new skeleton when the old one leaves its parent.
    std::exchange(m_bigDeco, next)->removeFromParent();
    m_number = number;
}

void BigDecorationStep::startReminder() {
    if (!m_hasEnded) remindByVoice(&m_scene, kBigDecoReminderTag, kChooseVoice, kBagReminderSeconds);
}

}  // namespace glim
