/*
 * Builds a fireplace from falling stones and switches its effects on and off. putOut and rekindle
 * are a pair: the first keeps the stopped effect alive so that the second can restart it.
 * lightFire adds a sound to rekindle.
 */
#include "game/play/Fireplace.h"

#include <fmt/core.h>

#include "app/HVActionHelper.h"
#include "bridge/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/QFSprite.h"
#include "game/base/PBase.h"
#include "game/play/Staging.h"

namespace glim {
namespace {

constexpr int kStoneCount = 10;

}  // namespace

void buildFireplace(PBase& scene, const FireplaceRules& rules) {
    for (int number = 1; number <= kStoneCount; ++number) {
        QFSprite* stone = scene.sprite(fmt::format("Stone{:03}", number));
        // With a first delay of 0.5 and an interval of 0.2, stone 1 waits 0.5 seconds and stone 10
        // waits 2.3.
        const float wait = rules.firstDelay + static_cast<float>(number - 1) * rules.interval;
        // The rules are copied into each callback, because the stones land after this function has
        // returned.
        HVActionHelper::playFallFromSkyAction(stone, stone->getSavedPosition(), wait, [rules, number] {
            if (QFUtils::canClick("fall_stone", rules.quietMilliseconds)) playSound("Common:028");
            if (number == kStoneCount) notify(rules.onBuilt);
        });
    }
}

void putOut(ParticleSystem* effect) {
    if (!effect) return;
    // Must precede the stop, or the finished effect could delete itself and leave the caller's
    // pointer dangling.
    effect->setAutoRemoveOnFinish(false);
    effect->setVisible(false);
    effect->stopSystem();
}

void rekindle(ParticleSystem* effect) {
    if (!effect) return;
    effect->setVisible(true);
    effect->resetSystem();
}

void lightFire(ParticleSystem* fire) {
    // A null fire is skipped here, but the sound still plays.
    rekindle(fire);
    playSound("Common:030");
}

}  // namespace glim
