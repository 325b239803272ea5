/*
 * Drives one animal through its idling, moods, meals and transformations, and keeps the wish in
 * its bubble up to date. The scene sets states and forms from outside, while the skeleton's
 * complete listener leads moods and transformations back to idling. The name in m_lastPlayRanAni
 * links the two: playOneOf sets it and onCompleted waits for it. Each change of action first stops
 * the mood timer, so that no mood breaks into a meal or a walk.
 */
#include "scenes/p004/P004AnimalModels.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/HVUtils.h"
#include "bridge/Time.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/Particles.h"
#include "framework/QFSprite.h"
#include "game/base/PBase.h"
#include "game/play/Staging.h"
#include "scenes/p004/SpriteShape.h"

namespace glim {
namespace {

constexpr std::string_view kMoodKey = "mood";
constexpr double kMoodInterval = 6;
constexpr std::int64_t kTapIntervalMs = 3000;

constexpr int kEffectZ = 100;
constexpr Vec2 kHeartsOffset{100, 80};
/// Runs for as long as the bowl sparkles.
constexpr int kBowlBurstTag = 33;

// The bubble is mirrored, so that it stands to the animal's right, and what is in it is mirrored back.
constexpr float kBubbleScale = 0.4f;
constexpr float kBubbleHeight = 120;
constexpr float kWishScale = 2;
// These places lie in the mirrored bubble, so negative x runs to the right on screen: -80, -180
// and -240 at a scale of -0.4 come out at 32, 72 and 96, in the order food, times, number.
constexpr Vec2 kFoodPlace{-80, 110};
constexpr Vec2 kTimesPlace{-180, 110};
constexpr Vec2 kNumberPlace{-240, 110};
/// The number picture of a wish that has been met.
constexpr int kNothingLeft = 10;

constexpr std::pair<std::string_view, const char*> kEatingVoices[] = {
    {"sheep", "P004:025"},  {"chicken", "P004:026"},   {"littleblue", "P004:027"},
    {"fatcat", "P004:028"}, {"fatrabbit", "P004:029"}, {"cat", "P004:030"},
};

/// The play scene that the node is part of, or null.
Node* sceneOf(Node* node) {
    while (node && !dynamic_cast<PBase*>(node)) node = node->getParent();
    return node;
}

// The animations count down while the forms count up: form 1 plays aniMonster4, and form 4, the
// pet, aniMonster1.
std::string transformationInto(int form) {
    return fmt::format("aniMonster{}", P004AnimalModels::kPetForm + 1 - form);
}

}  // namespace

bool P004AnimalModels::init(Node* placeholder, const std::string& name) {
    if (!Model::init(placeholder, name, false)) return false;
    // Made before there is a bubble and held by reference, so that a wish can be set or changed
    // whether or not its bubble has been filled.
    m_bubbleIcon = QFSprite::create();
    m_bubbleNumber = QFSprite::create();
    m_ideaBubbleCallback = [this](QFSkeletonAnimation* bubble) { fillBubble(*bubble); };
    m_skeleton->setCompleteListener([this](int track, int) { onCompleted(m_skeleton->getAnimationName(track)); });
    noClickMoveEffect();
    setOnClick([this](Node*, QFTouchEvent*) { clickAnimation(); });
    setEnabled(false, true);
    return true;
}

// States and forms

void P004AnimalModels::setAnimalModelSceneState(AnimalModelSceneState state) {
    // Set first, because isActive() below reads it.
    m_sceneState = state;
    for (const char* slot : {"wan1", "wan1_1"}) m_skeleton->setSlotOpacity(slot, isActive() ? 255 : 0);
    m_skeleton->update(0);
}

float P004AnimalModels::setAnimalModelActionState(AnimalModelActionState state) {
    unschedule(kMoodKey);
    setEnabled(state == AnimalModelActionState::Idle, true);
    switch (state) {
        case AnimalModelActionState::Eating:
            playAnimation("aniEat", false);
            for (const auto& [name, voice] : kEatingVoices) {
                if (name == m_modelName) playSound(voice);
            }
            // The end of aniEat means nothing to onCompleted, so the caller needs this length to
            // know when to go on.
            return m_skeleton->getAnimationDuration("aniEat");
        case AnimalModelActionState::Walking:
            playAnimation("aniWalk", true);
            playSound("P004:010");
            break;
        case AnimalModelActionState::Idle:
            playAnimation("aniIdle", true);
            if (!isActive()) break;
            // Idling starts anew after each mood, which restarts this timer, so the six seconds
            // count from the end of the last mood. Animals that are not active idle without moods.
            schedule(kMoodKey, kMoodInterval, [this](float) {
                playOneOf({"aniHungry", "aniAngry", "aniHappy", "aniClick"});
            });
            break;
        case AnimalModelActionState::Arrived: break;
    }
    return 0;
}

void P004AnimalModels::setAnimalForms(int form) {
    m_form = form;
    // The skin "all" serves for the transformation; onCompleted then puts on the skin numbered
    // after the form.
    m_skeleton->setSkin(form == 0 ? "0" : "all");
    if (form == 0) return;

    // With moods and taps off, neither can replace the transformation. If it were cut short, its
    // completion would not arrive to change the skin and lead back to idling.
    unschedule(kMoodKey);
    setEnabled(false, true);
    playAnimation(transformationInto(form), false);
    if (form == kPetForm) {
        playEffect("particles/pets.plist");
        playEffect("particles/petsdone.plist", kHeartsOffset);
        playSound("P004:020");
        playSound("P004:045");
    } else {
        playEffect("particles/reduce.plist");
        playSound("P004:019");
    }
}

// Moods

void P004AnimalModels::clickAnimation() {
    if (!QFUtils::canClick("clickOrHappy", kTapIntervalMs)) return;
    playSound("P004:023");
    // The timer comes back with the idle state once the reaction has ended.
    unschedule(kMoodKey);
    playEffect("particles/love.plist");
    playOneOf({"aniHappy", "aniClick"});
}

void P004AnimalModels::onCompleted(const std::string& animation) {
    // Looping animations such as aniIdle and aniWalk match neither name, so nothing happens when
    // they complete a round.
    if (animation == m_lastPlayRanAni) {
        setAnimalModelActionState(AnimalModelActionState::Idle);
    } else if (animation == transformationInto(m_form)) {
        m_skeleton->setSkin(std::to_string(m_form));
        playOneOf({"aniHappy", "aniClick"});
    }
}

void P004AnimalModels::playOneOf(std::vector<std::string> animations) {
    // Each list must hold at least two names, as one may be struck out here: after aniHappy, only
    // aniClick remains of the pair.
    std::erase(animations, m_lastPlayRanAni);
    m_lastPlayRanAni = service<Random>().pick(animations);
    playAnimation(m_lastPlayRanAni, false);
}

void P004AnimalModels::playEffect(const std::string& file, Vec2 offset) {
    // Out of the animals' layer, which would clip it.
    Node* effect = QFUtils::playParticle(file, this, kEffectZ, true, false, getContentSize().center() + offset);
    // The effect is placed by the animal's own centre first and then moved up two levels, so the
    // animal's parent must have a parent too.
    HVUtils::reorderNodeToOtherParent(effect, getParent()->getParent(), kEffectZ);
}

// The wish

void P004AnimalModels::setBubble(int food, int count) {
    m_wishedFood = food;
    m_bubbleIcon->loadSpriteTexture(foodPicture(food));
    setBubbleIconNum(count);
}

void P004AnimalModels::setBubbleIconNum(int count) {
    m_bubbleIconNum = count;
    // A count of 3 shows 003.png and a count of 0 shows 010.png, so wishes have to stay below ten
    // to look different from a met one.
    m_bubbleNumber->loadSpriteTexture(
        fmt::format("game/03_minigame/p004/number/{:03}.png", count > 0 ? count : kNothingLeft));
}

void P004AnimalModels::startPopIdeaBubble(float delay) {
    Model::startPopIdeaBubble(delay, true);
    if (!m_ideaBubble) return;
    m_ideaBubble->setScale(-kBubbleScale, kBubbleScale);
    m_ideaBubble->setPositionY(kBubbleHeight);
}

void P004AnimalModels::fillBubble(Node& bubble) {
    // A bubble is filled once. Later changes load new textures into the same two sprites.
    if (bubble.getChildrenCount() > 0) return;
    Node* wish = Node::create();
    const auto add = [wish](Node* picture, Vec2 place) {
        if (!picture) return;
        picture->setPosition(place);
        // Together with the bubble's own scale this gives -2 times -0.4, or 0.8, so the pictures
        // are not mirrored on screen.
        picture->setScale(-kWishScale, kWishScale);
        wish->addChild(picture);
    };
    add(m_bubbleIcon, kFoodPlace);
    add(QFSprite::create("game/03_minigame/p004/number/x.png"), kTimesPlace);
    add(m_bubbleNumber, kNumberPlace);
    bubble.addChild(wish);
}

Vec2 P004AnimalModels::getBowlInWorld() const {
    return m_skeleton->getBoneWorldPosition("wan");
}

void P004AnimalModels::receive(int food) {
    if (!getActionByTag(kBowlBurstTag)) {
        playSound("P004:024");
        // Above the whole layout, so that nothing on the board covers it.
        if (ParticleSystem* burst =
                QFUtils::playParticle("particles/deco004.plist", sceneOf(this), kEffectZ, true, false)) {
            burst->setWorldPosition(getBowlInWorld());
            // An action that only waits marks the burst as running. Foods that land meanwhile are
            // counted below but set off no second burst.
            runAction(delay(burst->getDuration()), kBowlBurstTag);
        }
    }
    // Checking for more than zero keeps surplus foods from pushing the count below nothing.
    if (food == m_wishedFood && m_bubbleIconNum > 0) setBubbleIconNum(m_bubbleIconNum - 1);
}

}  // namespace glim
