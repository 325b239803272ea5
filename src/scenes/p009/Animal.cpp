/*
 * Turns an animal's gait into one sequence of actions and runs it on the figure, with the caller's
 * callback as the last step. `roam` puts the figure back to its saved placement before it builds a
 * route, because the routes are worked out from there. An animal that drops is split in two: the
 * figure plays the animations while `m_danglingBody` makes the movement, so the arrow, the light
 * tests and `halt` turn to that body when there is one. `halt` breaks a route off at any point.
 */
#include "scenes/p009/Animal.h"

#include <fmt/core.h>

#include <cmath>

#include "app/HVUtils.h"
#include "bridge/Bezier.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "framework/QFSkeletonAnimation.h"
#include "framework/QFSprite.h"

namespace glim::search {
namespace {

constexpr const char* kFlightPaths = "game/03_minigame/p009/fly.plist";
constexpr float kFlightSegmentSeconds = 2;
/// The placement at the start and two segments.
constexpr size_t kStepsBeforeFlightRest = 3;
constexpr float kTurningSeconds = 1000;

/// Across the pond and back; one more hop leads home.
constexpr Vec2 kHops[] = {{176, 115}, {317, 143}, {438, 136}, {572, 180}, {716, 193}, {840, 139},
                          {716, 193}, {572, 180}, {438, 136}, {317, 143}, {176, 115}};
// Indices into `kHops`, counted from 0: the rest comes no earlier than after the hop to (438, 136)
// and no later than after the second visit to (572, 180).
constexpr int kFirstRestingHop = 2;
constexpr int kLastRestingHop = 7;
// Shares of one cycle of the hop animation.
constexpr float kCrouchShare = 3 / 25.0f;
constexpr float kLeapShare = 20 / 25.0f;
// The three shares add up to 25/25, so one hop fills exactly one cycle of the animation. Change
// them together.
constexpr float kLandingShare = 2 / 25.0f;

constexpr Vec2 kDrop{0, -320};

}  // namespace

// `tag` is used as it is in node names but less one as an index: tag 1 means `kSpecies[0]` and
// "ui_1". A tag of 0 would read before the table.
Animal::Animal(PBase& scene, QFSkeletonAnimation& figure, int tag)
    : m_species(&kSpecies[tag - 1]), m_figure(&figure), m_icon(scene.sprite(fmt::format("ui_{}", tag))) {
    // Must be settled before `initArrow`, which picks the node to follow by it. The layer's name
    // is fixed, so two animals with this gait would share one body.
    if (m_species->gait == Gait::Drop) {
        m_danglingBody = scene.layer("ani7layer");
    } else {
        figure.playAnimation("aniMove", true);
    }
    initArrow(scene, tag);
}

void Animal::initArrow(PBase& scene, int tag) {
    m_arrow = scene.sprite(fmt::format("arrow_{}", tag));
    m_arrow->setVisible(false);
    // The cast gives both branches a common pointer type, which the conditional needs.
    m_arrow->followNode(m_danglingBody ? static_cast<Node*>(m_danglingBody) : m_figure, m_arrow->getSavedPosition());
}

// Routes

void Animal::roam(Callback onHidden) {
    // The last walk left the figure mirrored and a halt may have left it far from home, so
    // everything is put back before the route is built.
    m_figure->restoreSavedPosition();
    m_figure->restoreSavedScale();
    m_figure->restoreSavedRotation();

    Action* route = nullptr;
    switch (m_species->gait) {
        case Gait::Walk: route = walk(); break;
        case Gait::Hop: route = hop(); break;
        case Gait::Fly:
        case Gait::FlyUpright: route = fly(); break;
        case Gait::Drop: route = drop(); break;
    }
    // The callback is part of the same sequence, so it comes only when the route has run to its
    // end.
    m_figure->runAction(sequence(route, call(std::move(onHidden))));
}

Action* Animal::rest() {
    Action* idle = call([figure = m_figure] {
        figure->playAnimation("aniIdle", false);
        figure->addAnimation("aniMove", true);
    });
    // The delay is as long as "aniIdle", so the queued "aniMove" takes over just as the next step
    // of the route begins.
    return sequence(idle, delay(m_figure->getAnimationDuration("aniIdle")));
}

Action* Animal::walk() {
    const Stroll& stroll = m_species->stroll;
    const Vec2 home = m_figure->getSavedPosition();
    const auto restX = static_cast<float>(service<Random>().between(stroll.firstRestX, stroll.lastRestX));
    const auto leg = [&](float fromX, float toX) {
        // The time follows from the distance, so the pace stays the same wherever the rest falls:
        // at speed 100, going from x 0 to x 300 takes 3 seconds. The speed must not be zero.
        return moveTo(std::abs(toX - fromX) / stroll.speed, {toX, home.y});
    };
    // Negates the saved scale, not the current one, so the result does not depend on what came
    // before. The figure stays mirrored until `roam` or `halt` restores it.
    Action* turnRound = call([figure = m_figure] { figure->setScaleX(-figure->getSavedScaleX()); });
    return sequence(leg(home.x, restX), rest(), leg(restX, stroll.turnX), turnRound, leg(stroll.turnX, home.x));
}

Action* Animal::hop() {
    // Ends the looping "aniMove" first, as each hop starts that animation afresh.
    resetPose();
    const float cycle = m_figure->getAnimationDuration("aniMove");
    const auto hopTo = [&](Vec2 point) {
        // Starting the animation again at each hop keeps the leap in step with it, even if the
        // frames drift a little.
        return sequence(call([figure = m_figure] { figure->playAnimation("aniMove", true); }),
                        delay(cycle * kCrouchShare), moveTo(cycle * kLeapShare, point), delay(cycle * kLandingShare));
    };
    std::vector<Action*> steps;
    for (const Vec2 point : kHops) steps.push_back(hopTo(point));
    steps.push_back(hopTo(m_figure->getSavedPosition()));
    // The + 1 puts the rest behind the chosen hop: a pick of 2 inserts at index 3, after the hop
    // to `kHops[2]`.
    steps.insert(steps.begin() + service<Random>().between(kFirstRestingHop, kLastRestingHop) + 1, rest());
    return sequence(steps);
}

Action* Animal::fly() {
    const auto paths = QFUtils::readBezierActionPlist(kFlightPaths, kFlightSegmentSeconds, false);
    // Without a path the animal just pauses, so `roam` still reaches its callback.
    if (paths.empty()) return rest();

    const auto& path = service<Random>().pick(paths);
    std::vector<Action*> steps(path.begin(), path.end());
    // The minimum guards against a short path: one with two steps gets its rest at the end, not
    // beyond it.
    steps.insert(steps.begin() + std::min(kStepsBeforeFlightRest, steps.size()), rest());
    // The other flying gait skips this, so its figure is not turned along the path.
    if (m_species->gait == Gait::Fly) {
        HVUtils::updateAngleWhenMove(m_figure, m_figure->getName(), Side::Top, kTurningSeconds);
    }
    return sequence(steps);
}

Action* Animal::drop() {
    m_figure->playAnimation("aniDrop", false);
    m_figure->addAnimation("aniDropidle", false);
    m_figure->addAnimation("aniRise", false);
    const float down = m_figure->getAnimationDuration("aniDrop");
    const float dangle = m_figure->getAnimationDuration("aniDropidle");
    const float up = m_figure->getAnimationDuration("aniRise");
    // Started here and not returned, since it runs on another node than the route. The equal and
    // opposite moves bring the body back to where it began.
    m_danglingBody->runAction(
        sequence(ease(Ease::SineOut, moveBy(down, kDrop)), delay(dangle), ease(Ease::SineOut, moveBy(up, -kDrop))));
    // The figure itself does not move; this wait holds back the end of the route until the body is
    // up. With parts of 1, 2 and 1 seconds it lasts 4.
    return delay(down + dangle + up);
}

// Being found

void Animal::halt() {
    // Also drops the callback given to `roam`, so `onHidden` does not follow a halt.
    m_figure->stopAllActions();
    resetPose();
    m_figure->restoreSavedRotation();
    m_figure->restoreSavedScale();
    if (m_danglingBody) {
        // The setup pose has no thread, so the figure itself comes down to where the body hung.
        m_danglingBody->stopAllActions();
        // How far the body has come down so far: nothing at the top, (0, -320) at the lowest
        // point.
        const Vec2 descent = m_danglingBody->getPosition() - m_danglingBody->getSavedPosition();
        m_figure->setPosition(m_figure->getSavedPosition() + descent);
    }
}

void Animal::resetPose() {
    // Stopped first, or the running animation would pose the bones again after the reset.
    m_figure->stopAllAnimation();
    m_figure->setToSetupPose();
}

// For most gaits the figure's own position must lie in the light, which is stricter than
// `touches`; for a hanging body any overlap is enough.
bool Animal::isLitBy(const Rect& spot) const {
    return m_danglingBody ? touches(spot) : spot.contains(m_figure->getWorldPosition());
}

bool Animal::touches(const Rect& spot) const {
    return spot.intersects(m_danglingBody ? m_danglingBody->getContentRectInWorld()
                                          : m_figure->getContentRectInWorld());
}

void Animal::blinkArrow() {
    // A second call would otherwise leave two blinking actions running against each other.
    m_arrow->stopAllActions();
    m_arrow->runAction(repeatForever(sequence(show(), blink(2, 4), hide(), delay(1))));
}

void Animal::hideArrow() {
    // The endless blinking has to end first, or it would show the arrow again.
    m_arrow->stopAllActions();
    m_arrow->setVisible(false);
    // Or the closing of a photo that was taken while it blinked would bring it back for good.
    m_arrow->saveCurrentVisible();
}

}  // namespace glim::search
