/*
 * Runs a join-the-dots puzzle whose whole progress is m_currentDot, the last dot reached. A touch
 * that starts on that dot traces on to the next ones, while a tap on the next dot joins it on
 * release; both go through connectNextDot. A finger hint on a timer shows the rest of the path,
 * stops when a touch begins and is set again when one ends. The last join leads, after a pause, to
 * a trail round the dots and then to the solved callback.
 */
#include "scenes/p006/DotPuzzle.h"

#include <fmt/core.h>

#include "app/HVActionHelper.h"
#include "app/HVUtils.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Service.h"
#include "engine/input/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/QFSprite.h"
#include "game/play/Fireplace.h"
#include "game/play/Staging.h"

namespace glim {
namespace {

constexpr int kPictures = 3;
constexpr float kDotRadius = 40;
constexpr float kSecondsPerDot = 0.5f;
constexpr float kFadeSeconds = 0.15f;
constexpr float kLineSeconds = 0.2f;

constexpr const char* kTipKey = "line_tip";
constexpr float kFirstTipPause = 0.7f;
constexpr float kFirstTipInterval = 10;
constexpr float kPatienceSeconds = 4;
constexpr int kFingerZ = 500;

std::string layerName(int picture) {
    return fmt::format("line_layer_{}", picture);
}

void playNote(int dot) {
    playSound(fmt::format("P006:key{}", dot));
}

}  // namespace

DotPuzzle::DotPuzzle(PlayScene& scene, Callback onSolved)
    : m_scene(scene),
      m_onSolved(std::move(onSolved)),
      m_sparkle(HVUtils::playParticle("particles/box.plist", scene.layer("book_layer"))) {
    putOut(m_sparkle);
    for (int picture = 1; picture <= kPictures; ++picture) scene.layer(layerName(picture))->setVisible(false);
}

// To be called once for a puzzle: the dots are appended to m_dots, and m_currentDot is not set
// back.
void DotPuzzle::showLineConnect() {
    const int picture = service<Random>().between(1, kPictures);
    m_sketch = m_scene.sprite(fmt::format("line_sketch_{}", picture));
    m_sketch->runActionFadeIn(kSecondsPerDot);

    m_layer = m_scene.layer(layerName(picture));
    // The layer's children are counted as its dots, so this has to run before addFinger, and later
    // the lines, add children of their own.
    for (int number = 1; number <= m_layer->getChildrenCount(); ++number) {
        m_dots.push_back(m_scene.sprite(fmt::format("line{}_{}", picture, number)));
        bringUpDot(number);
    }
    addFinger();

    m_layer->noClickMoveEffect();
    m_layer->setOnTouchAble([this](Node*, QFTouchEvent* event) { return beginTouch(*event); });
    m_layer->setOnWillMoveTo([this](Node*, QFTouchEvent* event) {
        trace(*event);
        return false;
    });
    m_layer->setOnTouchEnded([this](Node*, QFTouchEvent* event) { endTouch(*event); });
    m_layer->setVisible(true);
    // The first hint enables it.
    m_layer->setEnabled(false);
    // The first hint waits for the dots. With 5 of them the last starts to appear at 2.5 seconds,
    // and the hint comes at 0.5 * 5 + 0.7 = 3.2.
    scheduleLineTip(kSecondsPerDot * static_cast<float>(dotCount()) + kFirstTipPause, kFirstTipInterval);
}

void DotPuzzle::fadeAway(float seconds) {
    m_layer->runAction(fadeOut(seconds));
    m_sketch->runAction(fadeOut(seconds));
}

bool DotPuzzle::isOnDot(int number, const QFTouchEvent& event) const {
    // Measured in world coordinates, as the touch is, so a scaled layer does not change the reach.
    return dot(number)->getWorldPosition().distance(event.touch->location) < kDotRadius;
}

void DotPuzzle::bringUpDot(int number) {
    QFSprite* sprite = dot(number);
    sprite->noClickMoveEffect();
    sprite->setSelectedSpriteSuffix("_", "s");
    sprite->setOpacity(0);
    const auto twinkle = [sprite] { HVUtils::playParticle("particles/star.plist", sprite); };
    // Dot 1 appears after half a second, dot 2 after a whole one, and so on.
    sprite->runAction(sequence(after(kSecondsPerDot * static_cast<float>(number), twinkle), soundAction("P006:017"),
                               fadeIn(kFadeSeconds)));
}

// The hint

void DotPuzzle::addFinger() {
    m_finger = QFSprite::create();
    m_finger->loadSpriteTexture("game/01_common/ui/finger_001.png");
    m_finger->setName("finger");
    m_finger->setAnchorPoint({0.32f, 0.75f});
    m_finger->setScale(0.7f);
    m_finger->setOpacity(0);
    m_layer->addChild(m_finger, kFingerZ);
}

void DotPuzzle::scheduleLineTip(float firstDelay, float interval) {
    m_layer->schedule(kTipKey, {.interval = interval, .delay = firstDelay}, [this](float) { showLineFingerTip(); });
}

void DotPuzzle::showLineFingerTip() {
    // A tap that completes the chain leaves the timer of endTouch running; its next tick ends
    // here.
    if (isComplete()) return cancelLineTip();
    HVUtils::playVoice("P006:009");
    m_layer->setEnabled(true);

    // The finger starts at the end of the drawn chain, not at dot 1. With 3 of 6 dots reached it
    // makes three moves, to dots 4, 5 and 6.
    std::vector<Action*> steps{place(dot(m_currentDot)->getPosition()), fadeIn(kFadeSeconds)};
    for (int next = m_currentDot + 1; next <= dotCount(); ++next)
        steps.push_back(moveTo(0.4, dot(next)->getPosition()));
    steps.push_back(fadeOut(kFadeSeconds));
    m_finger->stopAllActions();
    m_finger->runAction(sequence(steps));
}

void DotPuzzle::cancelLineTip() {
    m_layer->unschedule(kTipKey);
    m_finger->stopAllActions();
    m_finger->runAction(fadeOut(kFadeSeconds));
}

// Touches

bool DotPuzzle::beginTouch(const QFTouchEvent& event) {
    m_isTracing = false;
    cancelLineTip();
    // Looks for the lowest-numbered dot under the touch; one past the last means that there is
    // none.
    int touched = 1;
    while (touched <= dotCount() && !isOnDot(touched, event)) ++touched;
    if (touched > dotCount()) return false;

    HVActionHelper::playBounceAction(dot(touched));
    // Only the end of the chain starts a trace. Other dots still bounce and accept the touch,
    // because endTouch needs it to join the next dot by a tap: with dot 3 reached, a tap on dot 4
    // does not trace but joins on release.
    m_isTracing = touched == m_currentDot && !isComplete();
    if (m_isTracing) {
        playNote(touched);
        dot(touched)->setIsSelected(true);
        rekindle(m_sparkle);
        moveSparkle(event);
    }
    return true;
}

void DotPuzzle::trace(const QFTouchEvent& event) {
    if (!m_isTracing) return;
    moveSparkle(event);
    // One move event joins at most one dot, and only the next in order; a finger that passes over
    // later dots joins nothing.
    if (!isOnDot(m_currentDot + 1, event)) return;
    HVActionHelper::playBounceAction(dot(m_currentDot + 1), 1, true);
    connectNextDot();
    if (!isComplete()) return;
    // Once the chain is complete there is no next dot to look up, so the touch must not go on.
    m_layer->cancelThisTouch();
    stopSparkle();
}

void DotPuzzle::endTouch(const QFTouchEvent& event) {
    stopSparkle();
    // Also guards the lookup of the next dot below, which would lie past the end of m_dots.
    if (isComplete()) return;
    const auto remaining = static_cast<float>(dotCount() - m_currentDot);
    // The interval grows with the path still to show. With 3 dots left it is 0.5 * 3 + 4 = 5.5
    // seconds, while the finger needs 3 * 0.4 + 0.3 = 1.5, so one hint is over before the next
    // begins.
    scheduleLineTip(kPatienceSeconds, kSecondsPerDot * remaining + kPatienceSeconds);
    if (event.isClick() && isOnDot(m_currentDot + 1, event)) connectNextDot();
    // Dot 1 was lit by the touch alone; with no line from it yet, it goes dark again.
    if (m_currentDot == 1) dot(1)->setIsSelected(false);
}

void DotPuzzle::moveSparkle(const QFTouchEvent& event) {
    if (m_sparkle) m_sparkle->setWorldPosition(event.touch->location);
}

void DotPuzzle::stopSparkle() {
    if (m_sparkle) m_sparkle->stopSystem();
}

// Lines

void DotPuzzle::connectNextDot() {
    // Needs an incomplete chain, as the dot after the current one is looked up without a check.
    QFSprite* from = dot(m_currentDot);
    QFSprite* to = dot(++m_currentDot);
    playNote(m_currentDot);
    // Set up before the line is made, so that the puzzle can be finished without the line's
    // picture. The half second leaves time for the line, which takes 0.2.
    if (isComplete()) m_layer->runActionDelay(0.5f, [this] { finishConnectLines(); });

    QFSprite* line = QFSprite::create("game/03_minigame/p006/line.png");
    if (!line) return;
    const Vec2 span = to->getPosition() - from->getPosition();
    line->setAnchorPoint({0.5f, 0});
    line->setPosition(from->getPosition());
    // The line's picture stands upright on its bottom edge. A dot straight above has the angle 90
    // and gives rotation 0; a dot to the right has the angle 0 and gives 90.
    line->setRotation(90 - toDegrees(span.angle()));
    line->setScaleY(0);
    m_layer->addChild(line, from->getLocalZOrder() - 1);
    const auto lightEnds = [from, to] {
        from->setIsSelected(true);
        to->setIsSelected(true);
        HVUtils::playParticle("particles/star.plist", to);
    };
    // The line grows from the old dot until it spans the gap: 200 units with a picture 50 high
    // make a scale of 4. The ends light up only when it arrives.
    line->runAction(sequence(scaleTo(kLineSeconds, 1, span.length() / line->getContentSize().height), call(lightEnds)));
}

void DotPuzzle::finishConnectLines() {
    playSound("P006:020");
    playSound("Common:036");
    ParticleSystem* trail = playEffectBeside("particles/starover.plist", dot(1));
    // The trail is only decoration, so without it the puzzle is solved at once.
    if (!trail) return m_onSolved();

    // The trail is kept until it has been round, however short its own life is.
    trail->setAutoRemoveOnFinish(false);
    std::vector<Action*> steps;
    // The trail starts at dot 1, so 6 dots make 5 moves, or 1.5 seconds.
    for (int next = 2; next <= dotCount(); ++next) steps.push_back(moveTo(0.3, dot(next)->getPosition()));
    steps.push_back(call([this, trail] {
        trail->stopSystem();
        trail->setAutoRemoveOnFinish(true);
        m_onSolved();
    }));
    trail->runAction(sequence(steps));
}

}  // namespace glim
