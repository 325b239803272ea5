/*
 * Runs the cutting as a small state machine around one draggable skeleton: start() hooks up the
 * touch handlers and brings the scissors on screen, and drag() makes a cut when their tip comes
 * near the next place while m_blades is Ready. cut() moves on to Snipping, afterSnip() to Waiting
 * and, once the piece has fallen, back to Ready. m_cuts selects the place, the pie's animation and
 * the side of the hand, while m_finger remembers the touch so that the scissors can catch up after
 * a snip. The fourth cut leads to scissorFinish() instead.
 */
#include "scenes/p007/ScissorsStep.h"

#include <fmt/core.h>

#include <array>

#include "app/HVActionHelper.h"
#include "app/HVTipHelper.h"
#include "app/HVUtils.h"
#include "framework/QFSkeletonAnimation.h"
#include "framework/QFSprite.h"
#include "game/play/Staging.h"

namespace glim {
namespace {

enum Tag : int { kMoveTag = 33, kWakeTag };

constexpr const char* kVoice = "P007:008";
// The point, in the scissors' own space, that has to reach a place to cut; the sparkles follow it
// too.
constexpr Vec2 kBladeTip{-52, 64};
constexpr float kCutRadius = 30;
/// The side from which the hand points at each cut.
constexpr std::array kCutSides{Side::Right, Side::Top, Side::Left, Side::Bottom};
constexpr int kCutCount = kCutSides.size();

}  // namespace

void ScissorsStep::start() {
    QFSkeletonAnimation* tool = scissors();
    tool->noClickMoveEffect();
    tool->setOnTouchAble([this](Node*, QFTouchEvent* event) { return pickUp(*event); });
    tool->setOnWillMoveTo([this](Node*, QFTouchEvent* event) { return drag(*event); });
    tool->setOnTouchEnded([this](Node*, QFTouchEvent*) { release(); });
    m_trail.attach(tool, kBladeTip);
    HVActionHelper::playEaseMoveInScreenAction(
        tool, Side::Right, tool->getSavedPosition(), 0, [this] { beckon(); }, true);
    showEdgeHint();
}

// The layers are numbered from 1: with two cuts made, the next is cut_layer_3.
Node* ScissorsStep::nextCutPlace() const {
    return m_scene.layer(fmt::format("cut_layer_{}", m_cuts + 1));
}

// Hints

void ScissorsStep::beckon() {
    const float bounceSeconds = HVActionHelper::playBounceAction(scissors(), 1, true);
    // Tagged so that pickUp() can cancel it when the child grabs the scissors during the bounce.
    scissors()->runAction(after(bounceSeconds, [this] { scissors()->playAnimation("aniIdle", true); }), kWakeTag);
    m_scene.setIsRepeatTipVoice(kVoice, true, 1.5f, kReminderSeconds);
    HVTipHelper::playFingerDragTip(&m_scene, scissors()->getWorldPosition(),
                                   m_scene.skeleton("wrapperdo")->getWorldPosition(), 2);
}

void ScissorsStep::showEdgeHint() {
    const Node* pie = m_scene.skeleton("wrapperdo");
    m_edgeHint = QFSprite::create("game/03_minigame/p007/circletips.png");
    if (!m_edgeHint) return;
    m_edgeHint->setPosition(pie->getPosition());
    pie->getParent()->addChild(m_edgeHint, pie->getLocalZOrder() + 1);
    HVTipHelper::playRepeatFadeTip(m_edgeHint, 1.5f);
}

void ScissorsStep::pointAtNextCut() {
    HVTipHelper::playFingerPointTip(&m_scene, kCutSides[m_cuts], worldPointOf(nextCutPlace()));
}

// The finger

bool ScissorsStep::pickUp(const QFTouchEvent& event) {
    // The second test also keeps kCutSides[m_cuts] in pointAtNextCut() within bounds.
    if (m_blades == Blades::Snipping || m_cuts == kCutCount) return false;
    m_scene.setIsRepeatTipVoice(kVoice, false);
    playSound("Common:005");
    scissors()->stopAllActionsByTag(kWakeTag);
    if (!scissors()->isAnimationLoop()) scissors()->playAnimation("aniIdle", true);
    HVTipHelper::stopFingerDragTip(&m_scene);
    pointAtNextCut();
    m_trail.start();
    m_finger = fingerIn(scissors()->getParent(), &event);
    glideToFinger();
    return true;
}

bool ScissorsStep::drag(const QFTouchEvent& event) {
    // Recorded even during a snip, since afterSnip() glides to the latest position.
    m_finger = fingerIn(scissors()->getParent(), &event);
    m_trail.follow();
    // Ready is tested first, so after the last cut a fifth place is not looked up.
    if (m_blades == Blades::Ready && m_trail.getTip().distance(worldPointOf(nextCutPlace())) < kCutRadius) cut();
    return m_blades != Blades::Snipping;
}

void ScissorsStep::release() {
    m_finger.reset();
    m_trail.stop();
    HVTipHelper::stopFingerPointTip(&m_scene);
    QFSkeletonAnimation* tool = scissors();
    tool->setEnabled(false, true);
    restart(tool, kMoveTag,
            sequence(moveTo(0.5, tool->getSavedPosition()), call([tool] { tool->setEnabled(true, true); })));
}

void ScissorsStep::glideToFinger() {
    if (m_finger) restart(scissors(), kMoveTag, moveTo(kGripSeconds, *m_finger));
}

// Cutting

void ScissorsStep::cut() {
    HVTipHelper::stopFingerPointTip(&m_scene);
    playSound("P007:015");
    playSound("Common:010");
    for (const char* effect : {"particles/lizi.plist", "particles/peel.plist"}) {
        playEffectAt(effect, &m_scene, nextCutPlace()->getWorldPosition());
    }
    m_blades = Blades::Snipping;
    // Counted up only after the effects above, which need the place just cut. The animation name
    // below wants the new number: the first cut plays aniCut01.
    if (++m_cuts == kCutCount) scissors()->cancelThisTouch();

    QFSkeletonAnimation* pie = m_scene.skeleton("wrapperdo");
    const std::string falling = fmt::format("aniCut{:02}", m_cuts);
    pie->playAnimation(falling, false);
    scissors()->playAnimation("aniCut", true);
    scissors()->setTimeScale(2);
    const float snipSeconds = scissors()->getAnimationDuration("aniCut");
    // What is left of the fall after the snip: a fall of 2 seconds and a snip of 0.5 leave 1.5
    // seconds of Waiting.
    const float rest = pie->getAnimationDuration(falling) - snipSeconds;
    scissors()->runAction(after(snipSeconds, [this, rest] { afterSnip(rest); }));
}

void ScissorsStep::afterSnip(float fallingSeconds) {
    scissors()->setTimeScale(1);
    scissors()->playAnimation("aniIdle", true);
    m_blades = Blades::Waiting;
    // m_blades stays at Waiting after the last cut, which keeps drag() from cutting again.
    if (m_cuts == kCutCount) return scissorFinish();

    glideToFinger();
    scissors()->runAction(after(fallingSeconds, [this] {
        m_blades = Blades::Ready;
        // The finger may have been lifted meanwhile; then the next pickUp() shows the hand.
        if (m_finger) pointAtNextCut();
    }));
}

void ScissorsStep::scissorFinish() {
    m_trail.stop();
    m_scene.stars().lightToStar(2, true, true);
    if (m_edgeHint) {
        m_edgeHint->stopAllActions();
        m_edgeHint->runAction(fadeOut(0.15));
    }
    playEffectAt("particles/yellowstar.plist", &m_scene, m_scene.skeleton("jam_skeleton")->getWorldPosition());
    HVActionHelper::playEaseMoveOutScreenAction(scissors(), Side::Bottom, true, 0, true);
    HVUtils::setIsShowLayerJsonNodes(m_scene.layout(), false,
                                     {"wrapperdo", "pinched_wrapper_shadow", "jam_pull_skeleton"});
    m_scene.layer("wrapper_dofinish")->setVisible(true);
    finish();
}

}  // namespace glim
