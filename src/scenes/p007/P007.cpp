/*
 * Chains the fruit stage and the pot stage: the talk on entry starts the first, and its completion
 * clears the table and starts the second after an admiring pause.
 */
#include "scenes/p007/P007.h"

#include "app/HVUtils.h"
#include "game/play/Staging.h"

namespace glim {
namespace {

const PLoader kLoader = P007::registration();

constexpr float kAdmireSeconds = 3;

}  // namespace

bool P007::init() {
    if (!SceneOf::init()) return false;
    for (const char* step : {"fruits", "potstep"}) {
        // Hides the direct children and not the layer itself, so that a stage can bring its pieces
        // in one at a time.
        for (const auto& child : layer(step)->getChildren()) child->setVisible(false);
    }
    m_fruit.prepare();
    m_pot.prepare();
    return true;
}

void P007::onEnterTransitionDidFinish() {
    SceneOf::onEnterTransitionDidFinish();
    showNpcTalking({}, [this] { startFruitPieGame(); });
}

void P007::onExit() {
    PotStep::silence();
    SceneOf::onExit();
}

void P007::startFruitPieGame() {
    showControls();
    m_fruit.start();
}

void P007::onPlumsOnPlate() {
    HVUtils::playParticle("particles/complete.plist", this);
    playSound("Common:015");
    const auto clearTable = [this] {
        layer("fruits")->removeFromParent();
        m_pot.liftPlate();
    };
    HVUtils::changeScene(
        clearTable, [this] { m_pot.start(); }, kAdmireSeconds);
}

}  // namespace glim
