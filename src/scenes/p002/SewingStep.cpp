/*
 * Runs the sewing of the seam as a drag of the needle. prepare lays a drawing layer over the line
 * and hooks the touch callbacks to the needle, and begin slides the needle in and only then
 * enables it. A drag goes through pickUp, sew and letGo, until sew finds enough of the line
 * covered and calls finish, which ends the step through m_onDone. The hints are tagged actions,
 * which pickUp stops and letGo starts again.
 */
#include "scenes/p002/SewingStep.h"

#include <fmt/core.h>

#include "app/Common.h"
#include "app/HVActionHelper.h"
#include "app/HVTipHelper.h"
#include "app/HVUtils.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "framework/QFSprite.h"
#include "game/play/Staging.h"
#include "paint/HVDrawLayer.h"
#include "scenes/p002/BagWorkshop.h"

namespace glim {
namespace {

/// From the finger to the needle's position, and to its point, where the stitches land.
constexpr Vec2 kGripOffset{36, -58};
constexpr Vec2 kStitchOffset{-55, 90};

constexpr Size kCoverageCell{5, 5};
// A seam that is nearly whole passes; finish then shows the rest of it.
constexpr float kEnoughSewn = 0.95f;
constexpr int kCoverageIntervalMs = 200;

constexpr float kHoverHeight = 15;
constexpr float kHintPause = 6;
constexpr float kExitMargin = 200;
constexpr const char* kSewVoice = "P002:014";
constexpr const char* kStitchSound = "P002:010";

}  // namespace

// After false, begin must not follow: pickUp and sew use the sewing layer unchecked.
bool SewingStep::prepare(int bagNumber) {
    m_line = m_scene.sprite("tipsline001");
    m_line->setVisible(false);
    m_scene.sprite("line001")->setVisible(false);
    initNeedle();

    m_sewingLayer = HVDrawLayer::create(m_line->getContentSize());
    if (!m_sewingLayer) return false;
    m_sewingLayer->setAnchorPoint(m_line->getAnchorPoint());
    m_sewingLayer->setPosition(m_line->getPosition());
    // The layer shares the line's parent, so the copied position needs no conversion, and it lies
    // one step above, so the seam covers the line.
    m_line->getParent()->addChild(m_sewingLayer, m_line->getLocalZOrder() + 1);
    m_sewingLayer->addRenderTexture("line", m_line);
    m_sewingLayer->changeCommonSprite(fmt::format("game/03_minigame/p002/bag{:03}/line001.png", bagNumber));
    m_sewingLayer->enableDrawFinish(kCoverageCell);
    return true;
}

void SewingStep::initNeedle() {
    m_needle = m_scene.sprite("needle001");
    parkOnTheRight(*m_needle);
    m_needle->noClickMoveEffect();
    m_needle->setEnabled(false, true);
    m_needle->setOnTouchAble([this](Node*, QFTouchEvent* event) {
        pickUp(event);
        return true;
    });
    // sew moves the needle itself, hence the false.
    m_needle->setOnWillMoveTo([this](Node*, QFTouchEvent* event) {
        sew(event);
        return false;
    });
    m_needle->setOnTouchEnded([this](Node*, QFTouchEvent* event) { letGo(event); });
}

void SewingStep::begin() {
    HVUtils::playVoice(kSewVoice);
    startReminder();
    // The line goes transparent before it is shown, so that it fades in instead of popping up.
    m_line->setOpacity(0);
    m_line->runAction(sequence(show(), fadeIn(0.5)));
    // The needle stays disabled until it is home, because needleTip puts it at its saved position,
    // which would break a drag.
    m_needle->runAction(sequence(slideHome(*m_needle, "Common:003"), after(0.5, [this] {
                                     needleTip();
                                     m_needle->setEnabled(true, true);
                                 })));
}

void SewingStep::removeSeam() {
    m_sewingLayer->removeFromParent();
}

void SewingStep::pickUp(const QFTouchEvent* event) {
    m_scene.stopActionByTag(kSewingReminderTag);
    stopNeedleTip();
    bringToFront(m_needle, m_scene.layout());
    // Anything still moving the needle would fight the glide to the finger. stopNeedleTip comes
    // earlier, as it resets the position and scale.
    m_needle->stopAllActions();
    m_needle->runAction(moveTo(kGripSeconds, fingerIn(m_needle->getParent(), event) + kGripOffset));
    playSound("Common:005");
    m_sewingLayer->drawTouchAble(event, "", kStitchOffset);

    // letGo stops the trail only when the needle is home, so a needle caught on its way back still
    // has one.
    if (m_trail) return;
    // Taking off the grip turns an offset from the finger into one from the needle: (-55, 90) -
    // (36, -58) = (-91, 148).
    m_trail = playEffectAt("particles/needlewalk.plist", m_needle,
                           m_needle->getWorldPosition() - kGripOffset + kStitchOffset);
}

void SewingStep::sew(const QFTouchEvent* event) {
    m_needle->setPosition(m_needle->getPosition() + event->offsetFromLast);
    m_sewingLayer->drawTouchMove(event);
    // finish removes the line, so the code below must not run after it.
    if (m_sewingLayer->isDrawFinish(kEnoughSewn, kCoverageIntervalMs)) return finish(event);

    const bool isOverLine = m_line->getContentRectInWorld().contains(m_needle->getWorldPosition() + kStitchOffset);
    // Moves come in quick succession, so the sound starts only when the last one has run out.
    if (isOverLine && !Common::sound().isPlaying(kStitchSound)) playSound(kStitchSound);
}

void SewingStep::letGo(const QFTouchEvent* event) {
    m_sewingLayer->drawTouchEnd(event);
    // Hovering starts from the callback because it swings round the saved position, which the
    // needle must reach first.
    HVActionHelper::restoreNodeToSavedProperty(m_needle, 0.5f, [this] {
        stopTrail();
        hover();
    });
    repeatTipLater();
    startReminder();
}

void SewingStep::finish(const QFTouchEvent* event) {
    m_scene.stars().lightStar(false, true);
    m_sewingLayer->showFullContent();
    m_sewingLayer->drawTouchEnd(event);
    m_line->removeFromParent();
    cheerForBag(m_scene);

    m_needle->setEnabled(false, true);
    m_needle->cancelThisTouch();
    stopTrail();
    // The goal is set in world space and converted, so the needle clears the right edge wherever
    // its parent lies: a visible width of 1024 gives a world x of 1224.
    const float exitX = m_needle->getParent()->convertToNodeSpace({visibleSize().width + kExitMargin, 0}).x;
    m_needle->runAction(sequence(ease(Ease::BackIn, moveTo(0.5, {exitX, m_needle->getSavedPosition().y})),
                                 call(m_onDone), removeSelf()));
}

void SewingStep::stopTrail() {
    // The system only stops emitting, and clearing the pointer lets the next pickUp start a new
    // trail.
    if (m_trail) m_trail->stopSystem();
    m_trail = nullptr;
}

void SewingStep::hover() {
    const Vec2 home = m_needle->getSavedPosition();
    restart(m_needle, kNeedleHoverTag,
            repeatForever(sequence(moveTo(1, home + Vec2(0, kHoverHeight)), moveTo(1, home))));
}

// Hints

void SewingStep::startReminder() {
    remindByVoice(&m_scene, kSewingReminderTag, kSewVoice, kBagReminderSeconds);
}

// One round bounces the needle twice (2 x 0.55 s), waits 0.2 s and lets it hover, while the line
// blinks for 3.5 s. The blink's end starts the 6 s pause, so rounds begin about 9.5 s apart.
void SewingStep::needleTip() {
    stopNeedleTip();
    const float scale = m_needle->getSavedScale();
    Action* bounce = sequence(scaleTo(0.15, 0.8f * scale), scaleTo(0.15, 1.1f * scale), scaleTo(0.15, 0.9f * scale),
                              scaleTo(0.1, scale));
    restart(m_needle, kNeedleBounceTag,
            sequence(soundAction("Common:001"), repeat(bounce, 2), after(0.2, [this] { hover(); })));
    showDragHint(m_scene, *m_needle, *m_line, 1.4f);
    restart(m_line, kLineBlinkTag, sequence(blink(3.5, 7), call([this] { repeatTipLater(); })));
}

void SewingStep::repeatTipLater() {
    restart(&m_scene, kNeedleHintTag, after(kHintPause, [this] { needleTip(); }));
}

// A blink or bounce cut off midway can leave the line hidden or the needle at the wrong size or
// place, so each is set back by hand.
void SewingStep::stopNeedleTip() {
    m_scene.stopActionByTag(kNeedleHintTag);
    HVTipHelper::stopFingerDragTip(m_scene.layout());
    m_line->stopActionByTag(kLineBlinkTag);
    m_line->setVisible(true);
    m_needle->stopActionByTag(kNeedleBounceTag);
    m_needle->stopActionByTag(kNeedleHoverTag);
    m_needle->restoreSavedScale();
    m_needle->restoreSavedPosition();
}

}  // namespace glim
