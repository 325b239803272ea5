/*
 * Seats the animals, lets the child drag foods to their mouths, and changes a fed animal to its
 * second set of animations. A food dropped near a mouth runs one sequence of actions: swallow,
 * chew, celebrate, and then the end of the meal, which marks the animal as fed and may bring the
 * next button, more food and the stars. The hand-over supplies the calling game, its stars and the
 * pet, so it must be filled before init().
 */
#include "scenes/p007/P007_003.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/HVActionHelper.h"
#include "app/HVTipHelper.h"
#include "app/HVUtils.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "framework/QFButton.h"
#include "framework/QFSprite.h"
#include "game/model/Model.h"
#include "game/play/Staging.h"
#include "game/progress/DataManager.h"
#include "game/progress/HandOver.h"

namespace glim {
namespace {

const PLoader kLoader = P007_003::registration();

constexpr float kFallInterval = 0.5f;
constexpr float kFirstServingDelay = 1.5f;
constexpr float kAutoAnimationDelay = 3;
constexpr float kMouthRadius = 150;
constexpr float kSwallowSeconds = 0.5f;
constexpr Vec2 kHeartsOffset{80, 0};
constexpr int kAllStars = 3;
constexpr float kFarewellSeconds = 1.5f;

constexpr std::string_view kFoodTip = "foodTip";
constexpr float kFirstTipDelay = 4;
constexpr float kTipInterval = 15;

bool isWon(const std::string& pet) {
    return DataManager::isItemGetted(pet) || DataManager::isWaitItemGetted(pet);
}

}  // namespace

Vec2 P007_003::Animal::mouth() const {
    return model->m_skeleton->getBoneWorldPosition("zui");
}

std::string P007_003::Animal::animation(std::string_view name) const {
    // Before the first meal "aniIdle" becomes "aniIdle01", and after it "aniIdle02".
    return fmt::format("{}{}", name, isFed ? "02" : "01");
}

GameNumber P007_003::getStarGameNumber() const {
    return handOver().finaleGame;
}

bool P007_003::init() {
    if (!SceneOf::init() || !randomInitAnimals()) return false;
    m_foods.prepare();
    // Picking up a food ends the hint; offerFood() starts its timer again if the food misses.
    m_foods.onPickUp = [this] { cancelFoodTip(); };
    m_foods.onDrop = [this](Node& food) { return offerFood(food); };
    stars().lightToStar(handOver().finaleStars, false, false);
    return true;
}

void P007_003::onEnterTransitionDidFinish() {
    SceneOf::onEnterTransitionDidFinish();
    showControls();
    for (int chair = 0; chair < kFinaleChairs; ++chair) dropOntoChair(chair);
    scheduleOnce("serve", kFirstServingDelay, [this] { m_foods.serve(); });
    scheduleFoodTip();
}

void P007_003::onExit() {
    // The promised pet holds for one visit. Left in place, it would be passed to seatAnimals()
    // again on the next one.
    handOver().finalePet.clear();
    SceneOf::onExit();
}

// The animals arrive

bool P007_003::randomInitAnimals() {
    const auto names = seatAnimals(handOver().finalePet, isWon, service<Random>());
    for (int chair = 0; chair < kFinaleChairs; ++chair) {
        Model* model = Model::create(node(fmt::format("animal{}", chair + 1)), names[chair], false);
        if (!model) return false;
        model->m_clickParticle = "particles/love.plist";
        model->m_clickVoice = "P004:023";
        // The place from the layout must be saved before the model is moved off the screen,
        // because dropOntoChair() lets it fall back to the saved position.
        model->saveCurrentProperties();
        HVUtils::setNodeOutScreen(model, Side::Top);
        chairMark(chair)->setOpacity(0);
        m_animals[chair].model = model;
        setAnimation(m_animals[chair]);
    }
    return true;
}

void P007_003::setAnimation(const Animal& animal) {
    Model& model = *animal.model;
    model.m_idleAnimationName = animal.animation("aniIdle");
    model.playAnimation(model.m_idleAnimationName, true);
    model.setAutoAnimationNames({animal.animation("aniHappy")});
    model.setAutoAnimationEnable(true, kAutoAnimationDelay);
    model.setClickAnimationNames({animal.animation("aniHappy"), animal.animation("aniClick")});
    model.setClickAnimationEnable(true);
}

Node* P007_003::chairMark(int chair) {
    return sprite(fmt::format("chair{:03}_s", chair + 1));
}

void P007_003::dropOntoChair(int chair) {
    Model* model = m_animals[chair].model;
    // The three chairs pass 0, 0.5 and 1 second, so the animals arrive one after another.
    HVActionHelper::playFallFromSkyAction(model, model->getSavedPosition(), chair * kFallInterval, [this, chair] {
        playSound("Common:041");
        chairMark(chair)->setOpacity(255);
    });
}

// Meals

bool P007_003::offerFood(Node& food) {
    // The first enabled animal whose mouth is nearer than 150 gets the food, so with two in reach
    // the lower chair wins. An animal that is still eating is passed over.
    for (Animal& animal : m_animals) {
        if (animal.model->isEnabled() && food.getWorldPosition().distance(animal.mouth()) < kMouthRadius) {
            animalEatFood(animal, food);
            return true;
        }
    }
    scheduleFoodTip();
    return false;
}

void P007_003::animalEatFood(Animal& animal, Node& food) {
    Model* model = animal.model;
    // Stays disabled until endMeal(), so that a second food cannot start an overlapping meal.
    model->setEnabled(false);

    // Eating still follows the state before this meal, while the joy after it comes from the cured
    // set: a first meal plays "aniEat01" and then "aniHappy02".
    const std::string eating = animal.animation("aniEat");
    const float eatSeconds = model->m_skeleton->getAnimationDuration(eating);
    const float happySeconds = model->m_skeleton->getAnimationDuration("aniHappy02");
    const auto chew = [=] {
        playSound("Common:024");
        model->playAnimation(eating, false);
        model->addAnimation("aniHappy02", false, 0, eatSeconds);
    };
    // The food moves in its parent's space, so the world position is converted. The point is fixed
    // here and does not follow a moving head.
    const Vec2 mouth = food.getParent()->convertToNodeSpace(animal.mouth());
    food.stopAllActions();
    // The whole meal runs on the food node, which therefore goes last. If it were removed or its
    // actions stopped earlier, endMeal() would not run and the animal would stay disabled.
    food.runAction(sequence(spawn(moveTo(kSwallowSeconds, mouth), scaleTo(kSwallowSeconds, 0)), call(chew),
                            after(eatSeconds, [this, &animal] { celebrateMeal(animal); }),
                            after(happySeconds, [this, &animal] { endMeal(animal); }), removeSelf()));
}

void P007_003::celebrateMeal(const Animal& animal) {
    // endMeal() sets isFed later, so this is still the state before the meal: the first one gets
    // the cure effects, later ones the hearts.
    if (animal.isFed) {
        playEffectAt("particles/love.plist", this, animal.mouth() + kHeartsOffset);
    } else {
        playSound("Common:010");
        playEffectAt("particles/petsdone.plist", this, animal.mouth());
        playEffectAt("particles/pets.plist", this, animal.mouth());
    }
    playSound("Common:045");
}

void P007_003::endMeal(Animal& animal) {
    animal.isFed = true;
    animal.model->setEnabled(true);
    setAnimation(animal);
    // A meal that is still running when the next button is pressed ends here, with no new food or
    // stars.
    if (!isEnabled()) return;
    addNext();
    if (!m_foods.pickAny()) m_foods.serve();
    updateStar();
}

void P007_003::addNext() {
    // Runs after each meal, so the check keeps a button that is already there.
    if (!m_nextButton) showNextButton()->setOnClick([this](Node*, QFTouchEvent*) { onFeedAnimalsNext(); });
}

void P007_003::updateStar() {
    const bool areAllFed = std::ranges::all_of(m_animals, &Animal::isFed);
    // The comparison keeps later meals from lighting the full stars again.
    if (areAllFed && stars().getLitStars() != kAllStars) stars().lightToStar(kAllStars, true, true);
}

void P007_003::onFeedAnimalsNext() {
    setEnabled(false, true);
    HVUtils::playParticle("particles/yellowstar.plist", this);
    playSound("Common:015");
    // Goes through all the animals, fed or not, since the button already appears after the first
    // meal.
    for (const Animal& animal : m_animals) DataManager::setItemWaitGet(animal.model->m_modelName, true);
    scheduleOnce("finish", kFarewellSeconds, [this] { showStarDialog(stars().getLitStars(), 0); });
}

// The hint

void P007_003::scheduleFoodTip() {
    schedule(kFoodTip, {.interval = kTipInterval, .delay = kFirstTipDelay}, [this](float) { showFoodTip(); });
}

void P007_003::showFoodTip() {
    // A food that misses can start the timer again even when the next button is there; the first
    // tick then ends it here.
    if (m_nextButton) return cancelFoodTip();
    if (const Node* food = m_foods.pickAny()) {
        const Vec2 mouth = convertToNodeSpace(service<Random>().pick(m_animals).mouth());
        HVTipHelper::playFingerDragTip(this, positionIn(this, food), mouth, 0, 1);
    }
}

void P007_003::cancelFoodTip() {
    unschedule(kFoodTip);
    HVTipHelper::stopFingerDragTip(this);
}

}  // namespace glim
