/*
 * Plays three stages of the pie: dragging the pastry onto the plate, pinching the folds and
 * pouring the jam. A stage's start() sets up the pieces and their callbacks and returns at once;
 * touches and animations then carry it on until finish() tells the scene. The callbacks hold a
 * pointer to the stage, so it has to live as long as they can run.
 */
#include "scenes/p007/PastrySteps.h"

#include <fmt/core.h>

#include <cmath>

#include "app/HVActionHelper.h"
#include "app/HVTipHelper.h"
#include "app/HVUtils.h"
#include "framework/QFSkeletonAnimation.h"
#include "framework/QFSprite.h"
#include "game/play/Pouring.h"
#include "game/play/Staging.h"
#include "game/play/Tool.h"

namespace glim {
namespace {

constexpr float kLayRadius = 150;

constexpr int kFoldCount = 12;
constexpr const char* kFoldVoice = "P007:009";
constexpr int kFoldVoiceTag = 7011;

constexpr float kPourReach = 300;
constexpr const char* kPourSound = "P007:018";

void sparkleAt(const Node* node) {
    playSound("Common:037");
    playEffectBeside("particles/magic.plist", node);
}

}  // namespace

// Laying the pastry

void LayingStep::start() {
    QFSprite* pastry = m_scene.sprite("wrapperundo");
    QFSprite* plate = m_scene.sprite("plate");
    // The pastry stays locked until the plate has arrived, since the drop is measured against the
    // plate and would otherwise aim at a moving target.
    Tool::attach(pastry, {.canPickUp = [this] { return m_plateHasArrived; },
                          .onPickUp = [this] { HVTipHelper::stopFingerDragTip(&m_scene); },
                          .isAtTarget = within(kLayRadius, pastry, plate),
                          .onDrop = [this] { lay(); },
                          .onHome = [this] { showHint(2); }});

    const auto begin = [this] {
        // The hint takes both positions at the moment it is asked for, so it has to wait for the
        // plate to be in place.
        m_plateHasArrived = true;
        showHint(0);
    };
    HVActionHelper::playFallFromSkyAction(pastry, pastry->getSavedPosition(), 1);
    HVActionHelper::playEaseMoveInScreenAction(plate, Side::Left, plate->getSavedPosition(), 2, begin, true);
}

void LayingStep::showHint(float wait) {
    HVTipHelper::playFingerDragTip(&m_scene, m_scene.sprite("wrapperundo")->getWorldPosition(),
                                   m_scene.sprite("plate")->getWorldPosition(), wait);
}

void LayingStep::lay() {
    Node* pastry = m_scene.sprite("wrapperundo");
    // The pastry settles on the plate first; spread() then hides both and shows the pie skeleton
    // instead.
    pastry->runAction(sequence(moveTo(0.3, positionFor(pastry, m_scene.sprite("plate"))), call([this] { spread(); })));
}

void LayingStep::spread() {
    HVUtils::setIsShowLayerJsonNodes(m_scene.layout(), false, {"wrapperundo", "plate"});
    QFSkeletonAnimation* pie = m_scene.skeleton("wrapperdo");
    pie->setVisible(true);
    pie->playAnimation("aniPut", false);
    playSoundAfter(1, "P007:022");

    const Vec2 workplace = positionFor(pie, m_scene.node("pinched_wrapper"));
    // The times add up: 1 second of sparkles, 0.5 of moving and 1.3 of rest, so the stage ends 2.8
    // seconds after the animation.
    pie->runAction(sequence(after(pie->getAnimationDuration("aniPut"), [pie] { sparkleAt(pie); }), delay(1),
                            moveTo(0.5, workplace), after(1.3, [this] { finish(); })));
}

// The folds

void FoldStep::start() {
    m_foldsLeft = kFoldCount;
    for (int number = 1; number <= kFoldCount; ++number) {
        QFSprite* fold = m_scene.sprite(fmt::format("zhezhou{}", number));
        QFSprite* ripple = m_scene.sprite(fmt::format("littletips{}", number));
        fold->setVisible(false);
        // The fold is not drawn yet but must take touches, for the child pinches an empty place on
        // the rim and pinch() then shows the fold there.
        fold->setInvisibleTouchAble(true);
        fold->noClickMoveEffect();
        fold->setOnClick([this, fold, ripple](Node*, QFTouchEvent*) { pinch(fold, ripple); });
        ripple->setVisible(false);
        HVUtils::delayExecuteWithNode(ripple, 1, [ripple] { HVTipHelper::playCircleTip(ripple, 0); });
    }
    // Runs under a tag, so that a pinch in the first 1.5 seconds can stop the reminder before it
    // begins.
    restart(&m_scene, kFoldVoiceTag,
            after(1.5, [this] { m_scene.setIsRepeatTipVoice(kFoldVoice, true, 0, kReminderSeconds); }));
}

void FoldStep::pinch(QFSprite* fold, QFSprite* ripple) {
    // Both calls are needed: the first drops a reminder that has not begun, the second ends one
    // that is already repeating.
    m_scene.stopAllActionsByTag(kFoldVoiceTag);
    m_scene.setIsRepeatTipVoice(kFoldVoice, false);
    HVTipHelper::stopCircleTip(ripple);
    HVUtils::playParticle("particles/click.plist", fold);
    playSound("P007:016");
    // A pinched fold takes no more touches, so it cannot be counted twice.
    fold->setEnabled(false, true);
    fold->setVisible(true);

    // Counts down from twelve whatever the order; the twelfth pinch brings it to 0 and ends the
    // stage.
    if (--m_foldsLeft > 0) return;
    HVUtils::playParticle("particles/yellowstar.plist", m_scene.layer("wrapper_dofinish"));
    playSound("Common:015");
    finish();
}

// The jam

void JamStep::start() {
    QFSkeletonAnimation* jar = m_scene.skeleton("jam_pull_skeleton");
    const Vec2 home = m_scene.node("jam_pull_location")->getPosition();
    // The layout puts the jar where it pours. That point is kept for pourJam() before the saved
    // position is replaced by the waiting place.
    m_pourPoint = jar->getSavedPosition();
    jar->setSavedPosition(home);
    jar->setPositionY(home.y);

    // Only the sideways distance counts, so the height of the jar does not matter. With the
    // pouring point at x = 400, the jar must be between 100 and 700.
    const auto isOverPie = [this, jar] { return std::abs(jar->getPositionX() - m_pourPoint.x) < kPourReach; };
    Tool* tool = Tool::attach(jar, {.idle = ToolRules::Idle::Hover,
                                    .onPickUp = [this] { HVTipHelper::stopFingerDragTip(&m_scene); },
                                    .isAtTarget = isOverPie,
                                    .onDrop = [this] { pourJam(); }});
    const auto beckon = [this, jar, tool] {
        tool->rest();
        HVTipHelper::playFingerDragTip(&m_scene, jar->getWorldPosition() + Vec2(0, 80),
                                       m_scene.skeleton("jam_skeleton")->getWorldPosition());
    };
    HVActionHelper::playEaseMoveInScreenAction(jar, Side::Right, home, 1.5f, beckon, true);
}

void JamStep::silence() {
    // The pouring sound loops, so it has to be stopped by hand: at the end of pouring, or by the
    // scene's onExit() if the child leaves earlier.
    stopSound(kPourSound);
}

void JamStep::pourJam() {
    QFSkeletonAnimation* jar = m_scene.skeleton("jam_pull_skeleton");
    QFSkeletonAnimation* jam = m_scene.skeleton("jam_skeleton");
    const auto flow = [jam](float) {
        loopSound(kPourSound, 0.8f);
        jam->playAnimation("aniPull", false);
    };
    const auto leave = [this, jar, jam] {
        silence();
        HVUtils::playVoice("P007:011");
        sparkleAt(jam);
        putAway(jar);
        finish();
    };
    pour(jar, {.spot = m_pourPoint, .stages = {{"aniPull", flow}}, .onDone = leave});
}

}  // namespace glim
