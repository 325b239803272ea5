/*
 * Takes one caught animal from the spot where it was found to its icon. The figure first flies to
 * the middle of the screen, and only then does it answer the finger. From there each pickUp, drag
 * and letGo ends either back in the middle or in the icon, where the callback given to begin is
 * called. A repeating tip shows the way while nobody holds the animal. It moves the same figure as
 * the finger does, so pickUp has to stop it first.
 */
#include "scenes/p009/Homecoming.h"

#include <utility>

#include "app/Common.h"
#include "app/HVActionHelper.h"
#include "app/HVTipHelper.h"
#include "app/HVUtils.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/QFSkeletonAnimation.h"
#include "framework/QFSprite.h"
#include "game/play/Staging.h"
#include "scenes/p009/Animal.h"
#include "scenes/p009/Flashlight.h"
#include "scenes/p009/Screen.h"

namespace glim::search {
namespace {

constexpr int kNextTipTag = 9010;
constexpr float kTipPause = 5;
constexpr float kTipDragSeconds = 0.8f;

constexpr float kCaughtScale = 1.5f;
constexpr float kToMiddleSeconds = 0.5f;
constexpr Vec2 kFromFinger = Vec2(-50, 50) / 3;

constexpr float kSettleSeconds = 0.3f;
constexpr float kSettleSpin = -1080;
constexpr float kAdmireSeconds = 1;
enum ZOrderInIcon { kSettledZ = 1, kSparkleZ };

}  // namespace

void Homecoming::begin(Animal& animal, Callback onPlaced) {
    m_animal = &animal;
    m_onPlaced = std::move(onPlaced);
    m_iconLit = false;

    animal.halt();
    // The move below is given in the layout's space, so the figure has to hang there before it
    // starts. One above the "ui" layer, it is drawn in front of the icons.
    HVUtils::reorderNodeToOtherParent(&figure(), m_scene.layout(), m_scene.layer("ui")->getLocalZOrder() + 1);
    Action* toMiddle = spawn(moveTo(kToMiddleSeconds, screen().center()), scaleTo(kToMiddleSeconds, kCaughtScale));
    figure().runAction(sequence(toMiddle, call([this] { onAnimalCaught(); })));
    playSound("Common:006");
}

void Homecoming::onAnimalCaught() {
    // Saved only now, in the middle and at the caught scale of 1.5: letGo sends the figure back to
    // this state, and stopAnimalTip takes its scale from it.
    figure().saveCurrentProperties();
    m_awaitsFinger = true;
    if (Node* rays = HVUtils::playParticle("particles/insect.plist", m_scene.layout())) {
        rays->setLocalZOrder(figure().getLocalZOrder() - 1);
    }
    playSound("P009:011");
    showAnimalTip(false);
}

// The finger

void Homecoming::pickUp(const QFTouchEvent& event) {
    stopAnimalTip();
    // This must follow stopAnimalTip, which stops all the figure's actions and would end this move
    // as well.
    figure().runAction(moveTo(kGripSeconds, screen().clamp(fingerIn(m_scene.layout(), &event) + kFromFinger)));
}

void Homecoming::drag(const QFTouchEvent& event) {
    figure().setPosition(screen().clamp(figure().getPosition() + event.offsetFromLast));
    m_flashlight.eyeAnimation(figure().getPosition() - screen().center());
    lightIcon(isOverIcon());
}

void Homecoming::letGo() {
    m_flashlight.stopEyeAnimation();
    lightIcon(isOverIcon());
    if (isOverIcon()) return settleInIcon();
    // m_awaitsFinger stays true on the way back, so the animal can be picked up again before it
    // reaches the middle.
    HVActionHelper::restoreNodeToSavedProperty(&figure(), kToMiddleSeconds, [this] { onAnimalReturned(); });
}

void Homecoming::onAnimalReturned() {
    m_animal->resetPose();
    figure().playAnimation("aniIdle", true);
    showAnimalTipLater();
}

// The icon

bool Homecoming::isOverIcon() const {
    return HVUtils::isNodeIntersectsAnotherNode(&m_animal->icon(), &figure());
}

void Homecoming::lightIcon(bool lit) {
    // drag calls this at every move of the finger; the texture is changed only when the answer
    // differs from the last one.
    if (std::exchange(m_iconLit, lit) == lit) return;
    if (lit) {
        m_animal->icon().loadSpriteTextureRemoveSuffix("_");
    } else {
        m_animal->icon().loadSpriteTextureAddSuffix("_", "s");
    }
}

void Homecoming::settleInIcon() {
    // From here on touches no longer reach pickUp, drag or letGo, so nothing pulls at the figure
    // while it spins in.
    m_awaitsFinger = false;
    figure().setEnabled(false);
    // A short touch can end while the move of pickUp is still running, and that would compete with
    // the move into the icon.
    figure().stopAllActions();
    m_animal->resetPose();
    // positionInIcon and scaleInIcon are relative to the icon, so the figure becomes its child
    // before the actions are made.
    HVUtils::reorderNodeToOtherParent(&figure(), &m_animal->icon(), kSettledZ);

    const Species& species = m_animal->species();
    Action* spinIn = spawn(moveTo(kSettleSeconds, species.positionInIcon), scaleTo(kSettleSeconds, species.scaleInIcon),
                           rotateTo(kSettleSeconds, kSettleSpin));
    // The callback is moved out, so it can run only once for each begin. It comes 1.3 seconds
    // after the drop: 0.3 for the spin and 1 to look at the animal.
    figure().runAction(sequence(spinIn, after(kAdmireSeconds, std::move(m_onPlaced))));
    playIconEffects();
}

void Homecoming::playIconEffects() {
    if (Node* sparkles = HVUtils::playParticle("particles/icon.plist", &m_animal->icon())) {
        sparkles->setLocalZOrder(kSparkleZ);
    }
    playSound("P009:013");
    // The praise is left out while P009:008, the explanation from the start of the search, is
    // still being spoken.
    if (!Common::sound().isPlaying("P009:008")) HVUtils::playVoice("P009:009");
}

// The tip

void Homecoming::showAnimalTip(bool withSound) {
    m_animal->resetPose();
    figure().playAnimation("aniClick", false);
    figure().addAnimation("aniIdle", true);
    HVActionHelper::playBounceAction(&figure(), 1, withSound);
    // The two waits follow each other: the hand appears after 0.7 seconds and the next tip is
    // ordered after 3. With the pause of 5 seconds, tips begin 8 seconds apart.
    figure().runAction(sequence(after(0.7, [this] { showWayToIcon(); }), after(2.3, [this] { showAnimalTipLater(); })));
}

void Homecoming::showWayToIcon() {
    QFLayerJson* layout = m_scene.layout();
    const Vec2 from = figure().getPosition() + Vec2(0, figure().getBoundingBox().height / 2);
    // The icon hangs under another parent than the figure, so its place goes through world space
    // into the layout's.
    const Vec2 to = layout->convertToNodeSpace(worldPointOf(&m_animal->icon()));
    if (QFSprite* hand = HVTipHelper::playFingerDragTip(layout, from, to, 0, 1, {}, kTipDragSeconds)) {
        hand->setRotation(0);
    }
}

void Homecoming::showAnimalTipLater() {
    restart(&m_scene, kNextTipTag, after(kTipPause, [this] { showAnimalTip(true); }));
}

void Homecoming::stopAnimalTip() {
    // The wait for the next tip runs on the scene and not on the figure, so stopping the figure's
    // actions alone would let another tip start during the drag.
    m_scene.stopAllActionsByTag(kNextTipTag);
    HVTipHelper::stopFingerDragTip(m_scene.layout());
    figure().stopAllActions();
    // The bounce may have been cut off halfway, which would leave the figure at a wrong size.
    figure().restoreSavedScale();
    m_animal->resetPose();
    figure().playAnimation("aniStruggle", true);
}

QFSkeletonAnimation& Homecoming::figure() const {
    return m_animal->figure();
}

Rect Homecoming::screen() const {
    return screenIn(*m_scene.layout());
}

}  // namespace glim::search
