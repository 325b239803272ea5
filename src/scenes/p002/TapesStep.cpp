/*
 * Has the tapes dragged onto their places. prepare collects the tapes and gives each a drag tool,
 * begin slides them in, and the last arrival calls offer, which unlocks them and starts the hints.
 * A tape goes from Loose to Held, back to Loose on a miss, or on through Settling to Fixed; once
 * all are Fixed, m_onDone follows. The hints read the same states to choose whether to play and on
 * which tape.
 */
#include "scenes/p002/TapesStep.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/HVActionHelper.h"
#include "app/HVTipHelper.h"
#include "app/HVUtils.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "framework/QFSprite.h"
#include "game/play/Staging.h"
#include "game/play/Tool.h"
#include "scenes/p002/BagWorkshop.h"

namespace glim {
namespace {

constexpr int kMostTapes = 3;
constexpr float kArrivalSpacing = 0.5f;
constexpr float kSettleSeconds = 0.5f;
constexpr float kFirstHintPause = 7.2f;
constexpr float kHintSeconds = 6;

}  // namespace

void TapesStep::prepare() {
    const QFLayerJson& layout = *m_scene.layout();
    for (int number = 1; number <= kMostTapes; ++number) {
        const std::string name = fmt::format("acc{:03}", number);
        const Tape tape{layout.findSub<QFSprite>(name), layout.findSub<QFSprite>(name + "_s"),
                        layout.findSub<QFSprite>(fmt::format("circle{}", number))};
        if (tape.sprite && tape.place && tape.circle) m_tapes.push_back(tape);
    }
    // This needs its own loop: initTape captures references to the elements, and a later push_back
    // could move them. For the same reason m_tapes must not grow or shrink afterwards.
    for (Tape& tape : m_tapes) initTape(tape);
}

void TapesStep::initTape(Tape& tape) {
    parkOnTheRight(*tape.sprite);
    tape.sprite->setEnabled(false, true);
    tape.place->setVisible(false);
    tape.circle->setVisible(false);
    Tool::attach(tape.sprite, {.heldScale = 1.2f,
                               .onPickUp = [this, &tape] { pickUp(tape); },
                               .test = ToolRules::Test::Always,
                               .isAtTarget = over(tape.sprite, tape.place),
                               .onDrop = [this, &tape] { settle(tape); },
                               .onMiss = [this, &tape] { letGo(tape); },
                               .catchableOnTheWayHome = true});
}

void TapesStep::begin() {
    // Without tapes there would be no arrival to call offer, and the step would never end.
    if (m_tapes.empty()) return m_onDone();
    float placeWait = 0;
    // Places fade in after 0.5, 1 and 1.5 s. Three tapes set out after 0, 0.5 and 1 s, but two set
    // out after 0.5 and 1 s, each along with its place.
    float tapeWait = m_tapes.size() == 2 ? kArrivalSpacing : 0;
    for (Tape& tape : m_tapes) {
        placeWait += kArrivalSpacing;
        tape.place->setOpacity(0);
        tape.place->runAction(sequence(show(), delay(placeWait), fadeIn(0.5)));
        // Only the last tape, which also sets out last, carries the call, so all are unlocked
        // together.
        Action* onArrival = &tape == &m_tapes.back() ? call([this] { offer(); }) : nullptr;
        tape.sprite->runAction(sequence(delay(tapeWait), slideHome(*tape.sprite), onArrival));
        tapeWait += kArrivalSpacing;
    }
}

int TapesStep::count(State state) const {
    return static_cast<int>(std::ranges::count(m_tapes, state, &Tape::state));
}

void TapesStep::offer() {
    for (Tape& tape : m_tapes) {
        tape.sprite->setEnabled(true, true);
        HVTipHelper::playCircleTip(tape.circle, 0);
    }
    tapeTip();
    // The first tip plays at once; the repeating one takes over after 7.2 s.
    restart(&m_scene, kFirstTapeHintTag, after(kFirstHintPause, [this] { repeatTip(); }));
    HVUtils::playVoice(kPlaceItVoice);
    remindByVoice(&m_scene, kTapeReminderTag, kPlaceItVoice, kBagReminderSeconds);
}

void TapesStep::pickUp(Tape& tape) {
    tape.state = State::Held;
    stopHints();
    bringToFront(tape.sprite, m_scene.layout());
}

void TapesStep::letGo(Tape& tape) {
    tape.state = State::Loose;
    resumeHints();
}

void TapesStep::settle(Tape& tape) {
    // A settling tape is neither Loose nor Held, so it gets no hint and does not silence the hints
    // for the others.
    tape.state = State::Settling;
    HVTipHelper::stopCircleTip(tape.circle);
    Action* fit = spawn(moveTo(kSettleSeconds, positionFor(tape.sprite, tape.place)),
                        scaleTo(kSettleSeconds, tape.place->getSavedScale()), rotateTo(kSettleSeconds, 0));
    tape.sprite->runAction(sequence(fit, call([this, &tape] { fix(tape); })));
}

void TapesStep::fix(Tape& tape) {
    tape.state = State::Fixed;
    sparkleAt(m_scene, tape.sprite->getWorldPosition());
    const float scale = tape.place->getSavedScale();
    tape.sprite->runAction(sequence(scaleTo(0.15, 1.2f * scale), scaleTo(0.15, 0.8f * scale), scaleTo(0.15, scale)));
    HVUtils::reorderNodeToOtherParent(tape.sprite, tape.place->getParent(), tape.place->getSavedZOrder() + 1);
    // The place's scale, parent and z order have been read by now. Nothing may use the place or
    // the circle after this.
    tape.place->removeFromParent();
    tape.circle->removeFromParent();

    resumeHints();
    // Each tape is fixed once, so only the last one makes the counts equal. The 0.5 s wait
    // outlasts the 0.45 s pulse started above.
    if (count(State::Fixed) == std::ssize(m_tapes)) m_scene.runAction(after(0.5, m_onDone));
}

// Hints

/// A child who holds a tape, or has none left to take, needs no hint.
void TapesStep::resumeHints() {
    // Stopping first keeps a second call from doubling the hints.
    stopHints();
    // With one tape Fixed, one Held and one Loose, the hints stay silent until the held one is
    // dropped.
    if (count(State::Held) > 0 || count(State::Loose) == 0) return;
    repeatTip();
    remindByVoice(&m_scene, kTapeReminderTag, kPlaceItVoice, kBagReminderSeconds);
}

void TapesStep::repeatTip() {
    remind(&m_scene, kTapeHintTag, kHintSeconds, [this] { tapeTip(); });
}

void TapesStep::tapeTip() {
    std::vector<QFSprite*> loose;
    for (const Tape& tape : m_tapes) {
        if (tape.state == State::Loose) loose.push_back(tape.sprite);
    }
    // A random pick needs at least one candidate, and all tapes may be held or placed.
    if (!loose.empty()) HVActionHelper::playBounceAction(service<Random>().pick(loose), 1, true);
}

// A new hint tag belongs in this list, or that hint would go on while a tape is held.
void TapesStep::stopHints() {
    for (const int tag : {kFirstTapeHintTag, kTapeHintTag, kTapeReminderTag}) m_scene.stopActionByTag(tag);
}

}  // namespace glim
