/*
 * Runs a repeating timer on the garden, and each tick sends one butterfly along a flight picked at
 * random from a path file. A butterfly needs no further care: its action sequence fades it in,
 * flies it, fades it out and removes it.
 */
#include "scenes/p006/Butterflies.h"

#include <fmt/core.h>

#include "app/HVUtils.h"
#include "bridge/Bezier.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Service.h"
#include "framework/QFSkeletonAnimation.h"

namespace glim {
namespace {

constexpr Timing kTiming{.interval = 15, .delay = 3};
constexpr float kSecondsPerCurve = 5;
constexpr float kFadeSeconds = 0.15f;
constexpr float kLongerThanAnyFlight = 1000;

void showButterfly(Node& garden, int z, int number) {
    const auto flights =
        QFUtils::readBezierActionPlist("game/03_minigame/p006/p006butterfly.plist", kSecondsPerCurve, false);
    auto* butterfly = QFSkeletonAnimation::createWithFile("game/skeleton/p006/butterfly");
    if (flights.empty() || !butterfly) return;

    // A flight begins by placing the butterfly at its start.
    const auto& flight = service<Random>().pick(flights);
    std::vector<Action*> steps(flight.begin(), flight.end());
    // The fade-in goes in as the second step, after the placing, so that the butterfly does not
    // show before it is at its start. An empty flight has no first step to skip.
    steps.insert(steps.begin() + (steps.empty() ? 0 : 1), fadeIn(kFadeSeconds));
    butterfly->runAction(sequence(sequence(steps), fadeOut(kFadeSeconds), removeSelf()));

    butterfly->setName("butterfly");
    butterfly->setOpacity(0);
    butterfly->playAnimation("aniButterfly", true);
    garden.addChild(butterfly, z);
    HVUtils::updateAngleWhenMove(butterfly, fmt::format("butterfly{}", number), Side::Top, kLongerThanAnyFlight);
}

}  // namespace

void sendButterflies(Node& garden, int z) {
    // The count lives in the timer's closure and rises before use, so the first butterfly is
    // number 1 and each one turns under a name of its own.
    garden.schedule("butterflies", kTiming,
                    [&garden, z, count = 0](float) mutable { showButterfly(garden, z, ++count); });
}

}  // namespace glim
