/*
 * Brings in three flowers from above the screen and lets each be dragged to its outline, where it
 * spins into place and becomes part of the bag. A flower's state is changed by the drag callbacks
 * and by the end of the settling animation, and the hints read it to find out whether there is a
 * flower to point at. prepare has to run before begin, as it binds the sprites and parks them.
 * Once all are placed, the done callback follows after a short pause.
 */
#include "scenes/p002/FlowersStep.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/HVTipHelper.h"
#include "app/HVUtils.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/scene/Director.h"
#include "framework/QFSprite.h"
#include "game/play/Staging.h"
#include "game/play/Tool.h"
#include "scenes/p002/BagWorkshop.h"

namespace glim {
namespace {

constexpr float kParkingHeight = 200;
constexpr float kArrivalSpacing = 0.5f;
constexpr float kHintPause = 1;
constexpr float kPauseBeforeSewing = 1.2f;
// Three whole turns, so the flower ends upright.
constexpr float kSpinDegrees = -1080;

}  // namespace

void FlowersStep::prepare() {
    int number = 0;
    for (Flower& flower : m_flowers) {
        const std::string name = fmt::format("{:03}", ++number);
        flower = {m_scene.sprite(name), m_scene.sprite(name + "_s")};
        flower.outline->setVisible(false);
        flower.sprite->setPositionY(visibleSize().height + kParkingHeight);
        flower.sprite->setEnabled(false, true);
        // The callbacks keep references to elements of m_flowers and to this step, so neither may
        // move in memory while the tools are attached.
        Tool::attach(flower.sprite, {.gripOffset = {-30, 30},
                                     .heldScale = 1.1f,
                                     .onPickUp = [this, &flower] { pickUp(flower); },
                                     .test = ToolRules::Test::Always,
                                     .isAtTarget = over(flower.sprite, flower.outline),
                                     .onDrop = [this, &flower] { settle(flower); },
                                     .onMiss = [this, &flower] { letGo(flower); },
                                     .catchableOnTheWayHome = true});
    }
}

void FlowersStep::begin() {
    float wait = 0;
    for (Flower& flower : m_flowers) {
        // The flowers set off after 0.5, 1 and 1.5 seconds. Only the last carries offer, so none
        // can be dragged until all have landed, about 2 seconds in.
        wait += kArrivalSpacing;
        Action* onArrival = &flower == &m_flowers.back() ? call([this] { offer(); }) : nullptr;
        flower.sprite->runAction(sequence(delay(wait), slideHome(*flower.sprite), onArrival));
    }
}

int FlowersStep::count(State state) const {
    return static_cast<int>(std::ranges::count(m_flowers, state, &Flower::state));
}

void FlowersStep::offer() {
    for (Flower& flower : m_flowers) flower.sprite->setEnabled(true, true);
    // A flower can already be taken during this half second; resumeHints then finds it held and
    // starts no hint.
    m_scene.runAction(after(0.5, [this] {
        HVUtils::playVoice(kPlaceItVoice);
        resumeHints(0);
    }));
}

void FlowersStep::pickUp(Flower& flower) {
    // Has to come before the outline is shown, because stopHints hides the outline of the hinted
    // flower, which may be this one.
    stopHints();
    flower.state = State::Held;
    flower.outline->setVisible(true);
    bringToFront(flower.sprite, m_scene.layout());
}

void FlowersStep::letGo(Flower& flower) {
    // The state changes first, since resumeHints gives up while any flower counts as held.
    flower.state = State::Loose;
    flower.outline->setVisible(false);
    resumeHints(kHintPause);
}

void FlowersStep::settle(Flower& flower) {
    flower.state = State::Settling;
    const float scale = flower.outline->getSavedScale();
    const auto joinBag = [&flower] {
        HVUtils::reorderNodeToOtherParent(flower.sprite, flower.outline->getParent(),
                                          flower.outline->getSavedZOrder() + 1);
        flower.outline->setVisible(false);
    };
    // The target is worked out in the flower's present parent, so joinBag may change the parent
    // only after the move. With an outline scale of 0.5 the flower goes to 0.6 while moving and
    // back to 0.5 during the spin. The whole takes 0.5 + 0.2 + 0.3 = 1 second.
    flower.sprite->runAction(sequence(
        spawn(moveTo(0.5, positionFor(flower.sprite, flower.outline)), scaleTo(0.5, 1.2f * scale)), after(0.2, joinBag),
        spawn(scaleTo(0.3, scale), rotateTo(0.3, kSpinDegrees)), call([this, &flower] { onPlaced(flower); })));
}

void FlowersStep::onPlaced(Flower& flower) {
    flower.state = State::Placed;
    sparkleAt(m_scene, flower.sprite->getWorldPosition());
    if (count(State::Placed) < std::ssize(m_flowers)) return resumeHints(kHintPause);
    m_scene.runAction(after(kPauseBeforeSewing, m_onDone));
}

// Hints

/// A child who holds a flower, or has none left to take, needs no hint.
void FlowersStep::resumeHints(float delay) {
    stopHints();
    if (count(State::Held) > 0 || count(State::Loose) == 0) return;
    restart(&m_scene, kFlowerHintTag, after(delay, [this] { flowerTip(); }));
    remindByVoice(&m_scene, kFlowerReminderTag, kPlaceItVoice, kBagReminderSeconds);
}

void FlowersStep::flowerTip() {
    std::vector<Flower*> loose;
    for (Flower& flower : m_flowers) {
        if (flower.state == State::Loose) loose.push_back(&flower);
    }
    // The list has at least one entry: resumeHints starts the timer only while a flower is loose,
    // and pickUp cancels it.
    m_hinted = service<Random>().pick(loose);

    const auto swell = [scale = m_hinted->sprite->getSavedScale()](float factor) {
        return scaleTo(0.15, scale * factor);
    };
    restart(m_hinted->sprite, kFlowerBounceTag,
            sequence(soundAction("Common:001"), repeat(sequence(swell(0.8f), swell(1.1f), swell(0.9f), swell(1)), 2)));
    showDragHint(m_scene, *m_hinted->sprite, *m_hinted->outline, 1.25f);
    // The outline's pulse drives the loop: two rounds of 1.6 seconds, then a pause of 1, so a new
    // flower is drawn every 4.2 seconds. Stopping both tags ends it.
    const auto hintAgain = [this] { restart(&m_scene, kFlowerHintTag, after(kHintPause, [this] { flowerTip(); })); };
    restart(m_hinted->outline, kOutlinePulseTag,
            sequence(show(), repeat(sequence(fadeTo(0.8, 30), fadeIn(0.8)), 2), hide(), call(hintAgain)));
}

void FlowersStep::stopHints() {
    m_scene.stopActionByTag(kFlowerHintTag);
    m_scene.stopActionByTag(kFlowerReminderTag);
    HVTipHelper::stopFingerDragTip(m_scene.layout());
    if (const Flower* hinted = std::exchange(m_hinted, nullptr)) {
        hinted->sprite->stopActionByTag(kFlowerBounceTag);
        // A stopped action leaves its node halfway, so the scale, and below it the opacity, are
        // put back by hand.
        hinted->sprite->restoreSavedScale();
        hinted->outline->stopActionByTag(kOutlinePulseTag);
        hinted->outline->setVisible(false);
        hinted->outline->restoreSavedOpacity();
    }
}

}  // namespace glim
