/*
 * Runs the garden step in which seeds are dragged into their holes. The constructor parks the seed
 * layer off the screen and makes each seed a tool of its own, aimed at its own spot. A seed that
 * hits goes through plant() and sprout(), which closes the plot; one that misses goes home and
 * brings a new hint. The last plot to close lights a star, sends the leaf away and calls m_onDone.
 */
#include "scenes/p010/Planting.h"

#include "app/HVActionHelper.h"
#include "app/HVTipHelper.h"
#include "app/HVUtils.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "framework/QFSkeletonAnimation.h"
#include "framework/QFSprite.h"
#include "game/play/PlayScene.h"
#include "game/play/Staging.h"

namespace glim {
namespace {

constexpr float kPlantRadius = 100;
constexpr float kPlantSeconds = 0.3f;
constexpr float kHeldScale = 1.2f;
constexpr float kHeldGlobalZ = 200;
constexpr float kFirstHintSeconds = 2;
/// From the seed layer to where the hand starts after a miss.
constexpr Vec2 kMissHintOffset{0, -50};

}  // namespace

Planting::Planting(Garden& garden, Callback onDone)
    : m_garden(garden), m_onDone(std::move(onDone)), m_seedLayer(garden.scene().layer("seedLayer")) {
    HVUtils::setNodeOutScreen(m_seedLayer, Side::Right);
    // The steps are all made when the scene opens, so spots and soil are hidden from the beginning
    // and not just when planting starts.
    for (const Plot& plot : garden.plots()) {
        plot.spot->setVisible(false);
        plot.soil->setVisible(false);
        prepareSeed(plot);
    }
}

void Planting::prepareSeed(const Plot& plot) {
    // The order is saved before lift() changes it; a miss and sprout() both restore it from here.
    plot.seed->saveCurrentGlobalZOrder();
    Tool::attach(plot.seed, {.grip = ToolRules::Grip::Hop,
                             .onPickUp = [this, &plot] { lift(plot); },
                             .isAtTarget = within(kPlantRadius, plot.seed, plot.spot),
                             .onDrop = [this, &plot] { plant(plot); },
                             .onMiss = [&plot] { plot.seed->restoreSavedGlobalZOrder(); },
                             .onHome = [this, &plot] { onSeedHome(plot); }});
}

void Planting::start() {
    // The plots open only when the layer has arrived. The hint ordered below looks for open plots
    // after 2 seconds and stays away if there are none, so the slide has to be over by then.
    Garden::bringIn(m_seedLayer, [this] {
        HVTipHelper::playBounceTip(m_seedLayer, 1);
        for (const Plot& plot : m_garden.plots()) plot.spot->setVisible(true);
        m_garden.openAllPlots();
    });
    hintFromSeed(kFirstHintSeconds, "P010:007");
}

void Planting::lift(const Plot& plot) {
    plot.seedShadow->setVisible(false);
    plot.seed->setGlobalZOrder(kHeldGlobalZ);
    plot.seed->setScale(kHeldScale);
    m_garden.onPickUp();
}

void Planting::onSeedHome(const Plot& plot) {
    // The shadow lies under the resting seed, so it returns only when the seed is back and not
    // when it is let go.
    plot.seedShadow->setVisible(true);
    // The hand starts 50 below the seed layer's position whichever plot is picked, while the seed
    // of the picked plot pulses.
    m_garden.hintAfter(Garden::kPatienceSeconds, [this](const Plot& target) {
        return Garden::HintStart{m_seedLayer->getPosition() + kMissHintOffset, target.seed};
    });
}

void Planting::plant(const Plot& plot) {
    // The three run together for 0.3 seconds. The scaling undoes the 1.2 from lift(), and a full
    // turn leaves the seed at the angle it had.
    Action* sink = spawn(moveTo(kPlantSeconds, positionFor(plot.seed, plot.spot)), rotateBy(kPlantSeconds, 360),
                         scaleTo(kPlantSeconds, 1));
    plot.seed->runAction(sequence(sink, call([this, &plot] { sprout(plot); })));
}

void Planting::sprout(const Plot& plot) {
    PlayScene& scene = m_garden.scene();
    playSound("P010:019");
    plot.mushroom->setVisible(true);
    plot.mushroom->setSkin("mushroom");
    plot.mushroom->playAnimation("aniGrow001", true);
    plot.seed->setVisible(false);
    plot.seed->restoreSavedGlobalZOrder();
    plot.soil->setVisible(true);
    playEffectBeside(getRandomParticleName(), plot.spot);

    // A plot closes only when its seed has landed, so of two seeds in the air just the later one is the last.
    if (!m_garden.closePlot(plot)) return hintFromSeed(Garden::kPatienceSeconds);
    // Only the last seed to land gets this far, so the star is lit once.
    scene.stars().lightStar(false, true);
    HVActionHelper::playEaseMoveOutScreenAction(scene.sprite("leaf"), Side::Right, true);
    m_onDone();
}

void Planting::hintFromSeed(float seconds, std::string voice) {
    // The start is worked out when the hint is due, with the seed's place converted into the
    // layout's space, where the hand moves.
    const auto atItsSeed = [this](const Plot& target) {
        return Garden::HintStart{positionIn(m_garden.scene().layout(), target.seed), target.seed};
    };
    m_garden.hintAfter(seconds, atItsSeed, std::move(voice));
}

std::string Planting::getRandomParticleName() {
    std::vector<std::string> names{"particles/deco004.plist", "particles/deco005.plist", "particles/deco006.plist"};
    // The last effect is taken out before the pick: after deco005 the choice is between deco004
    // and deco006.
    std::erase(names, m_lastParticle);
    return m_lastParticle = service<Random>().pick(names);
}

}  // namespace glim
