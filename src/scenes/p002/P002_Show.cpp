/*
 * Shows the finished bag in the hands of the models. Each carries it in an idle animation, broken
 * now and then by a random flourish, and a tap brings a flourish at once and then starts the idle
 * loop afresh. The closing dialog shows the stars handed over by the workshop.
 */
#include "scenes/p002/P002_Show.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "game/play/Staging.h"
#include "game/progress/HandOver.h"
#include "game/show/CraftedPictures.h"

namespace glim {
namespace {

const PLoader kLoader = P002_Show::registration();

constexpr int kShowOffTag = 3546132;
constexpr float kShowOffPause = 5;
constexpr const char* kCarrying = "aniBagidle";

/// Plays one of the three flourishes with the bag, and gives its time.
float showOff(Model& model) {
    const std::string flourish = "aniBagclick" + std::to_string(service<Random>().between(1, 3));
    model.playSpecialAnimation(flourish, true);
    return model.m_skeleton->getAnimationDuration(flourish);
}

}  // namespace

bool P002_Show::init() {
    return SceneOf::init() && initShow({.modelScale = 0.7f,
                                        .floorY = 57.4f,
                                        .heroineVoice = "P002:016",
                                        .princessVoice = "P002:018",
                                        .mirelVoice = "P002:017"});
}

void P002_Show::putOnCraft(Model& model) {
    Texture* bag = loadCraftedPicture(kBagPicture);
    // Without a picture the model keeps its own slot textures and its wings.
    if (!bag) return;
    for (const char* hand : {"bag", "bag2"}) model.m_skeleton->setSlotTexture(hand, bag);
    hideOwnWings(model);
}

void P002_Show::addModelAnimation(Model& model) {
    model.m_idleAnimationName = kCarrying;
    model.playAnimation(kCarrying, true);
    const float rest =
        model.m_skeleton->getAnimationDuration(model.m_modelName == "mirel" ? "aniBagclick3" : "aniBagclick2");
    // With a rest of 2 seconds, flourishes start 5 + 2 = 7 seconds apart.
    restart(&model, kShowOffTag,
            repeatForever(sequence(after(kShowOffPause, [&model] { showOff(model); }), delay(rest))));
}

void P002_Show::modelClickAnimation(Model& model) {
    // A tap during a flourish is ignored, so none is cut short.
    if (model.m_skeleton->getPlayingAnimationName() != kCarrying) return;
    // showOff starts the flourish right here, and its length becomes the wait; the shared tag
    // replaces the idle loop meanwhile.
    restart(&model, kShowOffTag, after(showOff(model), [this, &model] { addModelAnimation(model); }));
}

void P002_Show::finishShow() {
    showStarDialog(handOver().siFlowerStarNum, 0);
}

}  // namespace glim
