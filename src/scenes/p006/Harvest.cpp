/*
 * Grows six fruits on the tree's bones and has the player drag them into a basket. While a fruit
 * is dragged, a copy held as its user reference stands for it. On release the copy's position
 * decides whether the fruit goes back or moves from the tree to the basket and on into the heap.
 * m_fruits holds what still hangs, and m_landed counts what has arrived; the sixth landing
 * presents the basket and then calls back.
 */
#include "scenes/p006/Harvest.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/HVActionHelper.h"
#include "app/HVTipHelper.h"
#include "app/HVUtils.h"
#include "bridge/Time.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Service.h"
#include "engine/scene/Director.h"
#include "framework/QFSkeletonAnimation.h"
#include "framework/QFSprite.h"
#include "game/play/Staging.h"
#include "scenes/p006/Butterflies.h"

namespace glim {
namespace {

constexpr int kFruitCount = 6;
constexpr int kFruitKinds = 6;
constexpr Vec2 kStalk{0.53f, 0.97f};
constexpr Vec2 kGripOffset{-30, 30};
constexpr float kLatestGrowthSeconds = 1.5f;
constexpr int kGrowthQuietMs = 100;

// The slowest fruit waits 1.5 seconds and grows for 0.5, so the basket sets off when the last one
// is full-grown.
constexpr float kBasketDelay = 2;
constexpr float kBasketRim = 20;
constexpr int kAboveBasketZ = 1000;
constexpr int kHeapZ = 50;
constexpr float kDropSeconds = 0.15f;

constexpr const char* kTipKey = "fruit_tip";
constexpr Timing kTipTiming{.interval = 12, .delay = 3};

void playGrowthSound() {
    // Fruits that start to grow within 100 milliseconds of each other share one sound.
    if (QFUtils::canClick("bear_fruit", kGrowthQuietMs)) playSound("P006:023");
}

}  // namespace

Harvest::Harvest(PlayScene& scene, Callback onDone)
    : m_scene(scene),
      m_onDone(std::move(onDone)),
      m_tree(scene.skeleton("bg_skeleton")),
      m_basket(scene.layer("basket_layer")),
      m_heap(scene.layer("basket_fruit")) {
    m_basket->setVisible(false);
}

void Harvest::start() {
    for (int number = 1; number <= kFruitCount; ++number) bearFruit(number);
    basketMoveIn();
    sendButterflies(*m_scene.layout(), m_tree->getLocalZOrder() + 5);
}

void Harvest::bearFruit(int number) {
    Random& random = service<Random>();
    // The number picks the bone, such as "fruit003". The picture is drawn separately, so kinds may
    // repeat.
    const std::string bone = fmt::format("fruit{:03}", number);
    QFSprite* fruit = QFSprite::create();
    fruit->loadSpriteTexture(
        fmt::format("game/03_minigame/p006/food/foodfinish{:03}.png", random.between(1, kFruitKinds)));
    fruit->setName(bone);
    // Anchored at the stalk, so that the fruit grows from the point where it hangs.
    fruit->setAnchorPoint(kStalk);
    fruit->setScale(0);
    fruit->noClickMoveEffect();
    fruit->setOnTouchAble([this, fruit](Node*, QFTouchEvent* event) { return pick(fruit, event); });
    fruit->setOnWillMoveTo([this, fruit](Node*, QFTouchEvent* event) {
        m_scene.touchMoveWithDragItem(fruit, event);
        return false;
    });
    fruit->setOnTouchEnded([this, fruit](Node*, QFTouchEvent*) { letGo(fruit); });

    m_tree->getParent()->addChild(fruit, m_tree->getLocalZOrder() + 1);
    m_tree->bindNodeToBone(fruit, bone);
    m_fruits.push_back(fruit);
    fruit->runAction(sequence(after(random.range(0, kLatestGrowthSeconds), playGrowthSound), scaleTo(0.5, 1)));
}

void Harvest::basketMoveIn() {
    // Puts the basket against the right edge: 300 wide in a window of 1000, it goes to x = 700.
    // Its height stays as laid out.
    const Vec2 inWorld{visibleSize().width - m_basket->getContentSize().width, 0};
    const Vec2 place{m_basket->getParent()->convertToNodeSpace(inWorld).x, m_basket->getPositionY()};
    HVActionHelper::playEaseMoveInScreenAction(
        m_basket, Side::Right, place, kBasketDelay, [this] { scheduleFruitTip(); }, true);
}

// Picking

bool Harvest::pick(QFSprite* fruit, QFTouchEvent* event) {
    // The basket's arrival enables all that is in it, also a fruit that it has caught on its way.
    if (std::ranges::find(m_fruits, fruit) == m_fruits.end()) return false;
    cancelFruitTip();
    return m_scene.touchAbleWithDragItem(fruit, event, 1, kGripOffset) != nullptr;
}

void Harvest::letGo(QFSprite* fruit) {
    // Without a copy nothing is being dragged, and there is nothing to drop.
    auto* copy = dynamic_cast<Node*>(fruit->getUserRef());
    if (!copy) return;
    if (!isOverBasket(copy)) {
        m_scene.touchEndedWithDragItem(fruit);
        // Only a miss sets the hint again; after a hit it has done its work.
        return scheduleFruitTip();
    }
    takeOffTree(fruit, copy);
    fruit->runAction(sequence(ease(Ease::BackIn, moveTo(kDropSeconds, m_basket->getContentSize().center())),
                              call([this, fruit] { fruitDropIntoBasket(fruit); })));
}

bool Harvest::isOverBasket(const Node* copy) const {
    // Anywhere below the basket is good enough.
    const Vec2 point = positionIn(m_basket, copy);
    const Size size = m_basket->getContentSize();
    // With a basket 300 wide, x has to lie between 20 and 280, so a fruit over the very rim does
    // not count.
    return point.x > kBasketRim && point.x < size.width - kBasketRim && point.y < size.height;
}

void Harvest::takeOffTree(QFSprite* fruit, Node* copy) {
    // Unbound first, so that the bone no longer places a fruit that is on its way to the basket.
    m_tree->removeBindNode(fruit);
    // From here on pick refuses this fruit, even if something enables it again.
    std::erase(m_fruits, fruit);
    fruit->setEnabled(false);
    HVUtils::reorderNodeToOtherParent(fruit, m_basket, kAboveBasketZ);
    // The anchor changes before the position is set, so that the fruit's centre, and not its
    // stalk, lands on the copy's point.
    fruit->setAnchorPoint(kAnchorCenter);
    fruit->setWorldPosition(worldPointOf(copy));
    fruit->setVisible(true);
    // Only now, as the position above was read from the copy.
    copy->removeFromParent();
    fruit->setUserRef(nullptr);
}

void Harvest::fruitDropIntoBasket(QFSprite* fruit) {
    Random& random = service<Random>();
    const Size heap = m_heap->getContentSize();
    const Vec2 spot{random.range(0, heap.width), random.range(0, heap.height)};
    HVUtils::reorderNodeToOtherParent(fruit, m_heap, kHeapZ);
    // A fruit can be picked while it is still growing, and that action would work against the
    // scaling to 0.9 below.
    fruit->stopAllActions();
    Action* tumble =
        spawn(moveTo(kDropSeconds, spot), rotateBy(kDropSeconds, random.range(0, 180)), scaleTo(kDropSeconds, 0.9f));
    fruit->runAction(sequence(tumble, call([this] { onFruitLanded(); })));
}

void Harvest::onFruitLanded() {
    playSound("P006:018");
    playSound("P006:024");
    HVUtils::playParticle("particles/magic002.plist", m_basket);
    // Counts landings and not picks, so the basket waits for the last fruit to finish its tumble.
    if (++m_landed == kFruitCount) presentBasket();
}

void Harvest::presentBasket() {
    m_scene.setEnabled(false, true);
    m_scene.stars().lightStar(true, true);
    const Vec2 middle = m_basket->getParent()->convertToNodeSpace(visibleSize().center());
    // The callback comes 1.5 seconds after the last landing: a second of rest and half a second of
    // movement.
    m_basket->runAction(sequence(delay(1), spawn(moveTo(0.5, middle), scaleTo(0.5, 1.5f)), call(m_onDone)));
}

// The hint, which serves until the first fruit is in the basket

void Harvest::scheduleFruitTip() {
    m_scene.schedule(kTipKey, kTipTiming, [this](float) { showPickFruitTip(); });
}

void Harvest::showPickFruitTip() {
    // Catches the hint that the basket's arrival schedules although a fruit was dropped into it on
    // its way: 5 are left, so the timer ends here.
    if (std::ssize(m_fruits) < kFruitCount) return cancelFruitTip();
    const QFSprite* fruit = service<Random>().pick(m_fruits);
    HVTipHelper::playFingerDragTip(&m_scene, fruit->getWorldPosition(), m_basket->getWorldPosition(), 0, 2);
}

void Harvest::cancelFruitTip() {
    m_scene.unschedule(kTipKey);
    HVTipHelper::stopFingerDragTip(&m_scene);
}

}  // namespace glim
