/*
 * Moves flowers in and out of a two-part bowl and keeps the pictures in step with m_places. win()
 * reserves a place, flies a bud to the bowl and lets land() reveal the flower; lose() frees the
 * place of a landed one and throws a copy away. prepare() has to run first, because it fetches the
 * two sprites that the rest uses.
 */
#include "scenes/p008/FlowerBowl.h"

#include <fmt/core.h>

#include "app/HVActionHelper.h"
#include "app/HVUtils.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/QFSprite.h"
#include "game/base/PBase.h"
#include "game/play/Staging.h"

namespace glim {
namespace {

constexpr const char* kFlyingBudImage = "game/03_minigame/p008/bud_a.png";
constexpr int kMiddlePlace = 5;
constexpr float kSlideDelay = 0.7f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kFlightDegrees = 1440;
constexpr float kThrowSeconds = 0.8f;
constexpr float kPresentedScale = 1.5f;

void throwAway(Node* flower) {
    if (ParticleSystem* petals = HVUtils::playParticle("particles/flowerfly.plist", flower)) {
        petals->runAction(sequence(delay(0.7), hide()));
    }
    Random& random = service<Random>();
    // From 400 to 490 in steps of 10, drawn separately for each axis.
    const auto speed = [&random] { return static_cast<float>(400 + 10 * random.below(10)); };
    Vec2 velocity{speed(), speed()};
    // About half of the flowers fly to the left.
    if (random.below(2) != 0) velocity.x = -velocity.x;
    HVActionHelper::playThrowAction(flower, velocity, kThrowSeconds);
    flower->runAction(scaleTo(0.5, 2));
}

}  // namespace

void FlowerBowl::prepare() {
    m_bowl = m_scene.sprite("flowerBowl");
    m_cover = m_scene.sprite("flowerBowlCover");
    m_bowl->noClickMoveEffect();
    m_bowl->setOnClick([this](Node*, QFTouchEvent*) { bounce(true); });
    for (QFSprite* half : halves()) HVUtils::setNodeOutScreen(half, Side::Left);
    for (int place = 0; place < BowlPlaces::kCount; ++place) flowerAt(place)->setVisible(false);
}

void FlowerBowl::slideIn() {
    for (QFSprite* half : halves()) {
        // Both halves head for the bowl's saved position, so that they arrive aligned.
        HVActionHelper::playEaseMoveInScreenAction(half, Side::Left, m_bowl->getSavedPosition(), kSlideDelay);
    }
}

void FlowerBowl::present() {
    for (QFSprite* half : halves()) {
        half->stopAllActions();
        half->runAction(spawn(scaleTo(0.5, kPresentedScale), moveTo(0.5, m_scene.layout()->getContentSize().center())));
    }
}

void FlowerBowl::win(Vec2 from) {
    // Reserving before the flight keeps two buds in the air from claiming the same place.
    const std::optional<int> place = m_places.reserve(service<Random>());
    if (!place) return;
    QFSprite* bud = QFSprite::create(kFlyingBudImage);
    // Without a picture the flower lands at once, so that its place does not stay reserved for
    // good.
    if (!bud) return land(*place);
    bud->setPosition(from);
    m_scene.layout()->addChild(bud, m_bowl->getLocalZOrder());
    // Each bud heads for the same middle flower, flower_6, whichever place it has reserved; the
    // right one appears on landing.
    Action* flight = spawn(rotateBy(kFlightSeconds, kFlightDegrees),
                           moveTo(kFlightSeconds, positionFor(bud, flowerAt(kMiddlePlace))));
    bud->runAction(sequence(flight, call([this, place] { land(*place); }), removeSelf()));
}

void FlowerBowl::land(int place) {
    m_places.land(place);
    flowerAt(place)->setVisible(true);
    playSound("Common:033");
    playSound("P008:014");
    HVUtils::playParticle("particles/magic.plist", m_cover);
    bounce(false);
}

bool FlowerBowl::lose() {
    const std::optional<int> place = m_places.lose(service<Random>());
    if (!place) return false;
    QFSprite* flower = flowerAt(*place);
    // A copy is thrown, as the original is only hidden and must show again when its place is next
    // filled.
    if (QFBase* copy = flower->cloneToNode(flower->getParent())) throwAway(copy->nodeInstance());
    flower->setVisible(false);
    return true;
}

QFSprite* FlowerBowl::flowerAt(int place) {
    return m_scene.sprite(fmt::format("flower_{}", place + 1));
}

void FlowerBowl::bounce(bool withSound) {
    for (QFSprite* half : halves()) HVActionHelper::playBounceAction(half, 1, withSound);
}

}  // namespace glim
