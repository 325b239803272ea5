/*
 * Plays the scene in which three flowers tumble out of a basket and are dragged into a pot one by
 * one. The arrival of basket, flowers and pot runs on timed actions. Afterwards a Tool on each
 * flower calls takeFlower() and burst(), or offerFlowers() when the flower is back home.
 * m_canTouch lets one flower be handled at a time, and m_flowers holds those not yet used, so its
 * size gives both the level of the pot and the end of the scene.
 */
#include "scenes/p008/P008HitFlower002.h"

#include <fmt/core.h>

#include "app/HVActionHelper.h"
#include "app/HVTipHelper.h"
#include "app/HVUtils.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/scene/Director.h"
#include "framework/Particles.h"
#include "framework/QFSkeletonAnimation.h"
#include "framework/QFSprite.h"
#include "game/play/Staging.h"
#include "game/play/Tool.h"

namespace glim {
namespace {

const PLoader kLoader = P008HitFlower002::registration();

constexpr int kFlowerCount = 3;
constexpr float kDropRadius = 180;
constexpr int kHeldZ = 100;

// From the middle of the layout
constexpr Vec2 kBasketSpot{180, 180};
constexpr Vec2 kSplashSpot{0, -100};

constexpr float kBasketSeconds = 1;
/// From the tipping of the basket until the flowers begin to show.
constexpr float kTumbleSeconds = 0.3f;
constexpr float kApproachSeconds = 0.3f;
constexpr float kFirstHintDelay = 1;
constexpr float kHintDelay = 5;
constexpr float kAdmireSeconds = 1.5f;
constexpr float kCheerSeconds = 1.5f;

std::string levelName(int level) {
    return fmt::format("pot{:02}", level);
}

}  // namespace

bool P008HitFlower002::init() {
    if (!SceneOf::init()) return false;
    initPotTouch();
    for (int number = 1; number <= kFlowerCount; ++number) {
        initFlowerTouch(number);
        sprite(levelName(number))->setVisible(false);
    }
    stars().lightStar(false, false);
    return true;
}

void P008HitFlower002::initFlowerTouch(int number) {
    QFSkeletonAnimation* flower = skeleton(fmt::format("part{:03}", number));
    // Invisible until emptyBasket() fades it in.
    flower->setOpacity(0);
    flower->setCustomizeTouchRect(layer(fmt::format("partRect{:03}", number))->getBoundingBox(), true);
    // The target is tested while the finger still drags, so a flower bursts as soon as it comes
    // within kDropRadius of the pot.
    Tool::attach(flower, {.grip = ToolRules::Grip::AsItIs,
                          .pickUpSound = "Common:006",
                          .canPickUp = [this] { return m_canTouch; },
                          .onPickUp = [=, this] { takeFlower(flower); },
                          .test = ToolRules::Test::WhileDragging,
                          .isAtTarget = within(kDropRadius, flower, m_pot),
                          .onDrop = [=, this] { burst(flower); },
                          .onHome = [this] { offerFlowers(kHintDelay); }});
    m_flowers.push_back(flower);
}

void P008HitFlower002::initPotTouch() {
    m_pot = sprite("pot");
    // Waits one screen width to the right, until bringPot() moves it to its saved position.
    m_pot->setPositionX(m_pot->getPositionX() + visibleSize().width);
    m_pot->noClickMoveEffect();
    m_pot->setOnClick([](Node* pot, QFTouchEvent*) { HVActionHelper::playBounceAction(pot, 1, true); });
}

// The arrival

void P008HitFlower002::onEnterTransitionDidFinish() {
    SceneOf::onEnterTransitionDidFinish();
    showControls();
    emptyBasket();
    runAction(after(2.5, [this] { bringPot(); }));
}

void P008HitFlower002::emptyBasket() {
    QFSkeletonAnimation* basket = skeleton("basket");
    const float pourSeconds = basket->getAnimationDuration("aniPull");
    basket->runAction(sequence(moveTo(kBasketSeconds, middle() + kBasketSpot),
                               call([basket] { basket->playAnimation("aniPull", false); }), delay(pourSeconds + 0.2),
                               moveTo(kBasketSeconds, basket->getSavedPosition())));
    for (Node* flower : m_flowers) {
        // Only the last flower carries the call, so that touch and hint start once, when the fade
        // is over.
        Action* offer = flower == m_flowers.back() ? call([this] { offerFlowers(kFirstHintDelay); }) : nullptr;
        // The fade starts at 1 + 0.3 seconds and ends with the pouring: if that lasts 2 seconds,
        // it runs from 1.3 to 3.
        flower->runAction(
            sequence(delay(kBasketSeconds + kTumbleSeconds), fadeIn(pourSeconds - kTumbleSeconds), offer));
    }
    runAction(after(1.5, [this] {
        HVUtils::playParticle("particles/pullflower.plist", layout());
        playSound("Common:015");
    }));
}

void P008HitFlower002::bringPot() {
    HVUtils::playVoice("P008:010");
    m_pot->runAction(moveTo(0.5, m_pot->getSavedPosition()));
}

void P008HitFlower002::offerFlowers(float hintDelay) {
    m_canTouch = true;
    flowerTip(hintDelay);
}

void P008HitFlower002::flowerTip(float wait) {
    for (Node* flower : m_flowers) HVActionHelper::playBreathAction(flower);
    Node* chosen = service<Random>().pick(m_flowers);
    // The saved position is where the pot will stand, even if it is still sliding in.
    QFSprite* hand = HVTipHelper::playFingerDragTip(layout(), chosen->getPosition(), m_pot->getSavedPosition(), wait,
                                                    kEndless, [chosen] { HVTipHelper::playBounceTip(chosen, 1); });
    if (hand) hand->restoreSavedRotation();
}

// Into the pot

void P008HitFlower002::takeFlower(QFSkeletonAnimation* flower) {
    // Blocks the other flowers until this one is home again or afterBurst() has run.
    m_canTouch = false;
    HVTipHelper::stopFingerDragTip(layout());
    flower->setLocalZOrder(kHeldZ);
}

void P008HitFlower002::burst(QFSkeletonAnimation* flower) {
    // Taken out first, since the test and the level below count what is left: with two left, 3 - 2
    // = 1 shows pot01.
    std::erase(m_flowers, flower);
    if (m_flowers.empty()) setEnabled(false, true);

    const float seconds = flower->getAnimationDuration("aniBoom");
    flower->runAction(sequence(moveTo(kApproachSeconds, middle()),
                               call([flower] { flower->playAnimation("aniBoom", false); }), delay(0.2),
                               soundAction("P008:017"), delay(seconds - 0.2), hide(), call([this] { afterBurst(); })));
    const int level = kFlowerCount - static_cast<int>(m_flowers.size());
    // Counted from the drop, like the flower's own sequence, which needs another 0.3 seconds for
    // the approach. A burst of 2.5 seconds thus fills the pot at 2.5 and ends at 2.8.
    runAction(after(seconds, [=, this] { fillPot(level); }));
    runAction(sequence(delay(2.2), soundAction("P008:018")));
}

void P008HitFlower002::fillPot(int level) {
    QFSprite* petals = sprite(levelName(level));
    petals->setVisible(true);
    petals->setOpacity(0);
    petals->runAction(fadeIn(2));
    QFUtils::playParticle("particles/flowerdrop.plist", layout(), kHeldZ - 1, true, false, middle() + kSplashSpot);
    QFUtils::playParticle("particles/flowerboom.plist", layout(), kHeldZ - 2, true, false, middle() + kSplashSpot);
}

void P008HitFlower002::afterBurst() {
    // burst() has already shortened the list, and the return below keeps flowerTip() from picking
    // out of an empty one.
    if (m_flowers.empty()) {
        runAction(after(kAdmireSeconds, [this] {
            finishAndGoTo(GameNumber::P008HitFlower03, kCheerSeconds, nullptr, "particles/complete.plist", layout());
        }));
        return;
    }
    flowerTip(kHintDelay);
    runAction(after(0.5, [this] { m_canTouch = true; }));
}

}  // namespace glim
