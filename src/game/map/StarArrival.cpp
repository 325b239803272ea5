/*
 * Books the stars first and then plays their flight, one sprite for each star. Every sprite runs
 * its own sequence, and its place in the row sets both its delay and the total that the counter
 * shows when it lands. The last sprite also carries `onDone`.
 */
#include "game/map/StarArrival.h"

#include "app/HVActionHelper.h"
#include "app/HVUtils.h"
#include "bridge/Time.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "framework/QFSprite.h"
#include "game/play/Staging.h"
#include "game/progress/DataManager.h"
#include "game/stars/StarBar.h"

namespace glim::StarArrival {
namespace {

constexpr int kStarZ = 1000;
constexpr float kCounterBelowTop = 60;

constexpr double kFirstStarDelay = 1;
constexpr double kStarInterval = 0.35;
constexpr double kAppearSeconds = 0.15;
constexpr double kFlightSeconds = 0.2;
constexpr double kAfterglowSeconds = 0.7;
constexpr int kBurstIntervalMs = 500;

void land(StarBar& counter, int total) {
    counter.refresh(total);
    HVActionHelper::playBounceAction(counter.getStarSprite(), 1, true);
    playSound("Common:004");
    // Landings are 0.35 s apart, closer than this 0.5 s interval, so the bounce and the sound stay
    // outside the check and come with each star.
    if (QFUtils::canClick("star_particle", kBurstIntervalMs)) {
        HVUtils::playParticle("particles/unlockend.plist", counter.getStarSprite());
    }
}

QFSprite* addFaintStar(Node& scene, Vec2 position) {
    QFSprite* star = QFSprite::create();
    star->loadSpriteTexture("game/01_common/ui/star.png");
    star->setPosition(position);
    star->setScale(0.5f);
    star->setOpacity(0);
    scene.addChild(star, kStarZ);
    return star;
}

}  // namespace

void addStar(Node& scene, StarBar& counter, int count, Vec2 from, const Callback& onDone) {
    // Has to be read before booking, as the steps count up from the old total.
    const int before = DataManager::getTotalStars();
    DataManager::addStars(count, false);
    const int booked = DataManager::getTotalStars();
    const Vec2 target(counter.getStarSprite()->getWorldPosition().x, visibleSize().height - kCounterBelowTop);

    for (int index = 0; index < count; ++index) {
        // Never shows more than was booked: from 98 with 5 stars and 100 booked, the steps are 99,
        // 100, 100, 100, 100.
        const int total = std::min(before + index + 1, booked);
        // The third star (index 2) sets off after 1.7 s and lands at 2.05 s. It is hidden on
        // landing but not yet removed, because its sequence still has to run `onDone`.
        addFaintStar(scene, from)
            ->runAction(sequence(delay(kFirstStarDelay + kStarInterval * index),
                                 spawn(fadeIn(kAppearSeconds), rotateBy(kAppearSeconds, 360)),
                                 spawn(moveTo(kFlightSeconds, target), scaleTo(kFlightSeconds, 1)),
                                 call([&counter, total] { land(counter, total); }), hide(),
                                 index == count - 1 ? after(kAfterglowSeconds, onDone) : nullptr, removeSelf()));
    }
}

}  // namespace glim::StarArrival
