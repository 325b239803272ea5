/*
 * Puts the painted wings on the models and animates each by where it is. addModelAnimation makes a
 * model stand inside the "stand" layer and fly elsewhere; carrying makes it fly, and putting it
 * down decides anew. The animation now playing serves as the state that taps and pickups check.
 */
#include "scenes/p003/P003_Show.h"

#include "game/play/Staging.h"
#include "game/progress/HandOver.h"
#include "game/show/CraftedPictures.h"

namespace glim {
namespace {

const PLoader kLoader = P003_Show::registration();

constexpr const char* kStanding = "aniIdle";
constexpr const char* kFlying = "aniFly";
constexpr const char* kLanding = "aniFly01";

bool isPlaying(const Model& model, std::string_view animation) {
    return model.m_skeleton->getPlayingAnimationName() == animation;
}

std::vector<std::string> gesturesOf(const Model& model) {
    if (model.m_modelName != "yonna") return {"aniSmile", "aniSalute", "aniNod", "aniClick"};
    return {"aniSmile", "aniHair", "aniSalute", "aniWow", "aniLookup", "aniNod", "aniLookdown", "aniWand"};
}

void fly(Model& model) {
    model.m_idleAnimationName = kFlying;
    // A model already flying is left alone, so its loop does not start over.
    if (!isPlaying(model, kFlying)) model.playAnimation(kFlying, true);
}

void stand(Model& model) {
    // Only a flying model needs to land; the standing loop is queued behind the landing.
    if (isPlaying(model, kFlying)) {
        model.playAnimation(kLanding, false);
        model.addAnimation(kStanding, true, 0, 0);
    }
    model.m_idleAnimationName = kStanding;
    model.setAutoAnimationEnable(true);
    model.setAutoAnimationNames(gesturesOf(model));
}

}  // namespace

bool P003_Show::init() {
    return SceneOf::init() && initShow({.modelScale = 0.6f,
                                        .floorY = 50.2f,
                                        .heroineVoice = "P003:009",
                                        .princessVoice = "P003:010",
                                        .mirelVoice = "P003:011"});
}

void P003_Show::putOnCraft(Model& model) {
    Texture* left = loadCraftedPicture(kLeftWingPicture);
    Texture* right = loadCraftedPicture(kRightWingPicture);
    // With either picture missing, the model keeps its own wings and never wears just one new one.
    if (!left || !right) return;
    model.m_skeleton->setSlotTexture("stylel", left);
    model.m_skeleton->setSlotTexture("styler", right);
    hideOwnWings(model);
}

void P003_Show::addModelAnimation(Model& model) {
    // The model's position alone is tested, not its outline.
    if (layer("stand")->getContentRectInWorld().contains(model.getWorldPosition())) return stand(model);
    fly(model);
}

void P003_Show::modelClickAnimation(Model& model) {
    // A flying model answers with hearts, and a landing one ignores the tap.
    if (isPlaying(model, kFlying)) {
        model.playBesideMouth("particles/love.plist");
    } else if (!isPlaying(model, kLanding)) {
        // From now on the model answers taps by itself.
        model.m_idleAnimationName = kStanding;
        model.setClickAnimationEnable(true);
        model.setClickAnimationNames(gesturesOf(model));
    }
}

bool P003_Show::canPickUp(const Model& model) const {
    // A landing runs to its end before the model can be taken again.
    return !isPlaying(model, kLanding);
}

void P003_Show::onCarried(Model& model) {
    // Gestures would break into the flight. stand turns the automatic ones back on; those for
    // clicks wait for the next tap on the ground.
    model.setAutoAnimationEnable(false);
    model.setClickAnimationEnable(false);
    fly(model);
}

void P003_Show::finishShow() {
    showStarDialog(handOver().siWingStarNum, 0);
    playSound("Common:button");
}

}  // namespace glim
