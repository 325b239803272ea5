/*
 * Leads the animals from walking in, through wishes and meals, to leaving. offer() sends a morsel
 * whose landing calls receive(), and serveMetWishes(), run every tenth of a second, notices when
 * nothing more is wished and starts the meal. onAnimalFed() then either gives the animal a new
 * wish or sends it off and calls the waiting one to its place. The scene state set here decides
 * who is fed, and the saved position is how a feeding place is handed on.
 */
#include "scenes/p004/AnimalFeeding.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/HVActionHelper.h"
#include "app/HVUtils.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "framework/Particles.h"
#include "framework/QFSprite.h"
#include "game/play/PlayScene.h"
#include "game/play/Staging.h"
#include "scenes/p004/AnimalCast.h"
#include "scenes/p004/BoardView.h"
#include "scenes/p004/P004AnimalModels.h"
#include "scenes/p004/SpriteShape.h"

namespace glim {
namespace {

using ActionState = AnimalModelActionState;
using SceneState = AnimalModelSceneState;

constexpr int kFeedingPlaces = 2;
constexpr int kSmallestWish = 3;
constexpr int kLargestWish = 9;
constexpr std::string_view kWatchKey = "wishes";
constexpr double kWatchInterval = 0.1;

/// Of an animal that is not at a feeding place.
constexpr float kDistantScale = 0.8f;
constexpr Vec2 kOffStage{500, 0};
constexpr float kWalkInMargin = 200;
constexpr float kWalkInGap = 0.5f;
constexpr float kWalkInSeconds = 2;
constexpr float kHopHeight = 60;
constexpr float kLeapHeight = 100;
/// Half of a jump in place: an animal changes its size between the two hops.
constexpr float kHopSeconds = 0.25f;

constexpr float kFirstWishDelay = 0.5f;
constexpr float kNextWishDelay = 2;
/// The transformation takes over this long before the meal's animation ends.
constexpr float kMealOverlap = 0.2f;
constexpr float kBowlStaysSeconds = 1.5f;
constexpr float kPetStaysSeconds = 2;
constexpr float kLeaveSeconds = 1.5f;
constexpr float kStepInDelay = 4.2f;
constexpr float kStepInSeconds = 0.5f;
constexpr float kStepInWishDelay = 4.8f;

constexpr int kTrailZ = 100;
constexpr int kFlyingZ = 200;
constexpr float kFlightSeconds = 1;
constexpr float kPromotedFlightDelay = 0.2f;
constexpr Vec2 kTakeOff{-100, 200};
constexpr Vec2 kApproach{0, 250};
constexpr float kLandingScale = 0.2f;

int randomWishCount() {
    return service<Random>().between(kSmallestWish, kLargestWish);
}

// The hop is started from a call, so the sequence that holds it does not wait for it to end. That
// is why the callers put a wait of kHopSeconds after it.
Action* jump(P004AnimalModels& animal, float height) {
    const auto takeOff = [&animal, height] {
        animal.setAnimalModelActionState(ActionState::Arrived);
        HVActionHelper::playJumpInSituAction(&animal, height, 1);
    };
    return call(takeOff);
}

void takeFeedingPlace(P004AnimalModels& animal, int zOrder) {
    animal.setScale(1);
    animal.setLocalZOrder(zOrder);
    animal.m_skeleton->setToSetupPose();
    animal.setAnimalModelActionState(ActionState::Idle);
}

}  // namespace

AnimalFeeding::AnimalFeeding(PlayScene& scene, BoardView& board, const AnimalCast& cast, Callback onAllFed)
    : m_scene(scene), m_board(board), m_onAllFed(std::move(onAllFed)) {
    for (std::size_t i = 0; i < cast.names.size(); ++i) {
        P004AnimalModels* animal = P004AnimalModels::create(scene.node("animalStartPos"), cast.names[i]);
        // A failed animal is left out, which isComplete() sees by the count; the others keep their
        // own wishes, looked up by i.
        if (!animal) continue;
        animal->setScale(kDistantScale);
        animal->setPosition(animal->getPosition() + kOffStage);
        animal->setBubble(board.rules().foods()[cast.firstWishes[i]], randomWishCount());
        animal->setAnimalForms(0);
        m_animalModels.push_back(animal);
    }
}

bool AnimalFeeding::isComplete() const {
    return m_animalModels.size() == AnimalCast::kSize;
}

// Arriving

void AnimalFeeding::enterSceneAction() {
    int order = 0;
    for (P004AnimalModels* animal : m_animalModels) walkIn(*animal, order++);
    m_scene.schedule(kWatchKey, kWatchInterval, [this](float) { serveMetWishes(); });
}

void AnimalFeeding::walkIn(P004AnimalModels& animal, int order) {
    const bool isFedFirst = order < kFeedingPlaces;
    const Node* waitingSpot = m_scene.node("waitanimal");
    const Node* place = isFedFirst ? m_scene.node(fmt::format("animal00{}", order + 1)) : waitingSpot;
    const Vec2 target = place->getPosition();
    // From a place left of the middle, half a window would not reach the edge.
    const float width = visibleSize().width;
    // In a window 1000 wide, a place at x 300 gives max(500, 700) + 200 = 900, so the animal
    // starts at 1200, beyond the right edge.
    const float distance = std::max(width / 2, width - place->getWorldPosition().x) + kWalkInMargin;

    animal.setAnimalModelSceneState(isFedFirst ? SceneState::Active : SceneState::Waiting);
    animal.setAnimalModelActionState(ActionState::Walking);
    animal.setLocalZOrder(waitingSpot->getLocalZOrder());
    // Must come after the waiting spot's depth is set: leaveAsPet() restores it when the pet steps
    // back.
    animal.saveCurrentZOrder();
    animal.setPosition(target + Vec2(distance, 0));
    animal.setSavedPosition(target);
    // The walks begin after 0.5, 1 and 1.5 seconds and take 2, so with the last quarter of a
    // second the animals arrive at 2.75, 3.25 and 3.75. The waiting one does not hop.
    animal.runAction(sequence(delay(kWalkInGap * float(order + 1)), moveTo(kWalkInSeconds, target),
                              isFedFirst ? jump(animal, kHopHeight) : nullptr,
                              after(kHopSeconds, [this, &animal, z = place->getLocalZOrder()] { arrive(animal, z); })));
}

void AnimalFeeding::arrive(P004AnimalModels& animal, int zOrder) {
    if (animal.isActive()) {
        takeFeedingPlace(animal, zOrder);
        animal.startPopIdeaBubble(kFirstWishDelay);
    } else {
        // Only the waiting animal gets here, and nothing else in this class opens the board, so
        // without a third animal it would stay shut.
        animal.setAnimalModelActionState(ActionState::Idle);
        m_board.allowTouches();
    }
}

// Feeding

void AnimalFeeding::offer(int food, Vec2 worldPoint, bool cleared) {
    const auto hungry = std::ranges::find_if(m_animalModels, [food](const P004AnimalModels* animal) {
        return animal->isActive() && animal->getWishedFood() == food && animal->getBubbleIconNum() > 0;
    });
    if (hungry == m_animalModels.end() || !(*hungry)->isPopIdeaVisible()) return;
    fly(food, worldPoint, cleared ? 0 : kPromotedFlightDelay, **hungry);
}

void AnimalFeeding::fly(int food, Vec2 worldPoint, float wait, P004AnimalModels& animal) {
    Node* layout = m_scene.layout();
    const Vec2 start = layout->convertToNodeSpace(worldPoint);
    const Vec2 bowl = layout->convertToNodeSpace(animal.getBowlInWorld());

    QFSprite* morsel = QFSprite::create();
    morsel->loadSpriteTexture(foodPicture(food));
    morsel->setPosition(start);
    layout->addChild(morsel, kFlyingZ);
    playSound("P004:017");

    Action* arc = bezierTo(kFlightSeconds, start + kTakeOff, bowl + kApproach, bowl);
    morsel->runAction(sequence(delay(wait), spawn(arc, scaleTo(kFlightSeconds, kLandingScale)),
                               call([&animal, food] { animal.receive(food); }), removeSelf()));
    // The sparkles stay where the food was taken from the board.
    QFUtils::playParticle("particles/fly.plist", layout, kTrailZ, true, false, start);
}

void AnimalFeeding::serveMetWishes() {
    for (P004AnimalModels* animal : m_animalModels) {
        // The count stays at zero during the meal, so it is the bubble, ended below, that has to
        // keep the next round from starting the meal again.
        if (!animal->isActive() || animal->getBubbleIconNum() > 0 || !animal->isPopIdeaVisible()) continue;
        animal->endPopIdeaBubble();
        const float mealSeconds = animal->setAnimalModelActionState(ActionState::Eating);
        animal->runAction(after(mealSeconds - kMealOverlap, [this, animal] { onAnimalFed(*animal); }));
    }
}

void AnimalFeeding::onAnimalFed(P004AnimalModels& animal) {
    animal.setAnimalForms(animal.getAnimalForms() + 1);
    if (animal.getAnimalForms() < P004AnimalModels::kPetForm) return wishAgain(animal);

    // These steps go before the test for active animals: leaveAsPet() marks this one finished and
    // stepIn() marks the waiting one active at once. With three animals, the first to finish
    // leaves two active, the second leaves one, and the third none, so that m_onAllFed() is
    // called.
    leaveAsPet(animal);
    m_scene.stars().lightStar(true, true);
    for (P004AnimalModels* other : m_animalModels) {
        if (other->getAnimalModelSceneState() != SceneState::Waiting) continue;
        stepIn(*other, animal.getSavedPosition(), animal.getLocalZOrder());
    }
    if (std::ranges::any_of(m_animalModels, &P004AnimalModels::isActive)) return;
    m_scene.unschedule(kWatchKey);
    m_onAllFed();
}

void AnimalFeeding::wishAgain(P004AnimalModels& animal) {
    std::vector<int> foods = m_board.rules().foods();
    for (const P004AnimalModels* other : m_animalModels) {
        // The animal itself is still active, so its last food goes too. With foods 4, 7, 9 and 2,
        // a last wish of 4 and a neighbour that wants 9, the choice is between 7 and 2.
        if (other->isActive()) std::erase(foods, other->getWishedFood());
    }
    const int food = service<Random>().pick(foods);
    animal.setBubble(food, randomWishCount());
    animal.startPopIdeaBubble(kNextWishDelay);
}

// Changing places

void AnimalFeeding::leaveAsPet(P004AnimalModels& animal) {
    const auto stepBack = [&animal] {
        animal.restoreSavedZOrder();
        animal.setScale(kDistantScale);
    };
    animal.setAnimalModelSceneState(SceneState::Finished);
    // The pet steps back at 3.75 seconds and moves down from 4 on, so that the newcomer, who sets
    // off at 4.2 in stepIn(), finds the place free. Change these times together.
    animal.runAction(sequence(after(kBowlStaysSeconds, [&animal] { animal.hideWanSlot(); }), delay(kPetStaysSeconds),
                              jump(animal, kLeapHeight), after(kHopSeconds, stepBack), delay(kHopSeconds),
                              moveBy(kLeaveSeconds, {0, -visibleSize().height}), hide()));
}

void AnimalFeeding::stepIn(P004AnimalModels& animal, Vec2 place, int zOrder) {
    // Active from now on, though it arrives only after 4.7 seconds, so that onAnimalFed() does not
    // take the game for finished. Until its bubble shows, offer() sends it nothing.
    animal.setAnimalModelSceneState(SceneState::Active);
    animal.setSavedPosition(place);
    animal.startPopIdeaBubble(kStepInWishDelay);
    animal.runAction(
        sequence(after(kStepInDelay, [&animal] { animal.setAnimalModelActionState(ActionState::Walking); }),
                 moveTo(kStepInSeconds, place), jump(animal, kHopHeight),
                 after(kHopSeconds, [&animal, zOrder] { takeFeedingPlace(animal, zOrder); })));
}

}  // namespace glim
