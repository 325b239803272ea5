/*
 * Runs the garden step in which a dragged flask turns the sprouts into mushrooms. start() opens
 * the plots and slides the flask in, and the tool calls dust() once the flask is near an open
 * plot. From there the work is a chain of callbacks: pour() reports the tipping and the landing,
 * the flask goes home, and grow() closes the plot. While plots are still open grow() asks for
 * another hint; after the last one it puts the flask away and calls m_onDone.
 */
#include "scenes/p010/Dusting.h"

#include "app/HVTipHelper.h"
#include "app/HVUtils.h"
#include "framework/QFSkeletonAnimation.h"
#include "framework/QFSprite.h"
#include "game/play/PlayScene.h"
#include "game/play/Pouring.h"
#include "game/play/Staging.h"

namespace glim {
namespace {

constexpr float kPourRadius = 80;
/// From a plot's spot to where the dust is poured.
constexpr Vec2 kPourOffset{166, 204};
/// The dust runs from this long after the flask begins to tip until this long before it stands again.
constexpr float kTipSeconds = 0.2f;
constexpr float kFirstHintSeconds = 1;
constexpr int kGlowZ = 100;
// A plot's number is added to these.
constexpr int kRippleTag = 200;
constexpr int kGlowTag = 300;

}  // namespace

// m_fairyDust is declared before m_tool, so it is already set when prepareTool() takes it. Making
// the step also parks the flask off the screen, where it stays until start().
Dusting::Dusting(Garden& garden, Callback onDone)
    : m_garden(garden),
      m_onDone(std::move(onDone)),
      m_fairyDust(garden.scene().skeleton("fairyDust")),
      m_tool(garden.prepareTool(m_fairyDust, garden.scene().layer("fairyDustRect"), kPourRadius,
                                [this](const Plot& plot) { dust(plot); })) {}

void Dusting::start() {
    HVUtils::playVoice("P010:018");
    for (const Plot& plot : m_garden.plots()) addRipple(plot);
    m_garden.openAllPlots();
    Garden::bringIn(m_fairyDust);
    m_tool->rest();
    m_garden.hintAfter(kFirstHintSeconds, m_fairyDust);
}

void Dusting::addRipple(const Plot& plot) {
    QFSprite* ripple = QFSprite::create("game/01_common/ui/tips.png");
    if (!ripple) return;
    PlayScene& scene = m_garden.scene();
    ripple->setPosition(plot.spot->getPosition());
    scene.layout()->addChild(ripple, scene.sprite("soil02")->getLocalZOrder(), kRippleTag + plot.number);
    HVTipHelper::playCircleTip(ripple, 0);
}

void Dusting::dust(const Plot& plot) {
    // Plot 2 has its ripple under tag 202. When addRipple() got no picture there is no such child,
    // and the cast yields null.
    Node* ripple = m_garden.scene().layout()->getChildByTag(kRippleTag + plot.number);
    HVTipHelper::stopCircleTip(dynamic_cast<QFSprite*>(ripple));

    // The callbacks outlive this call, so they hold the plot by reference to the garden's own list
    // and not to a local copy.
    const auto tip = [this, &plot](float seconds) {
        playSoundAfter(kTipSeconds, "P010:010");
        addGlow(plot, seconds);
    };
    const auto land = [this, &plot] {
        HVUtils::playParticle("particles/magic003.plist", plot.mushroom);
        playSound("Common:010");
        m_tool->goHome([this, &plot] { grow(plot); });
    };
    pour(m_fairyDust, {.spot = plot.spot->getPosition() + kPourOffset, .stages = {{"aniPull", tip}}, .onDone = land});
}

void Dusting::addGlow(const Plot& plot, float pourSeconds) {
    QFSprite* glow = QFSprite::create("game/03_minigame/p010/fairyDust_f.png");
    if (!glow) return;
    glow->setPosition(plot.mushroom->getPosition());
    glow->setOpacity(0);
    // With a pour of 2 seconds the glow waits 0.2, fades in for 1.6 and is full at 1.8, which is
    // 0.2 before the end. The pour has to last longer than 0.4 seconds for any fade to be left.
    glow->runAction(sequence(delay(kTipSeconds), fadeIn(pourSeconds - 2 * kTipSeconds)));
    plot.mushroom->getParent()->addChild(glow, kGlowZ, kGlowTag + plot.number);
}

void Dusting::grow(const Plot& plot) {
    playSoundAfter(0.8f, "P010:011");
    playSoundAfter(0.5f, "Common:034");
    plot.mushroom->getParent()->removeChildByTag(kGlowTag + plot.number);
    plot.spot->setVisible(false);
    plot.mushroom->playAnimation("aniGrow002", false);
    HVUtils::playParticle("particles/growup.plist", plot.mushroom);

    if (!m_garden.closePlot(plot)) return m_garden.hintAfter(Garden::kPatienceSeconds, m_fairyDust);
    m_fairyDust->setEnabled(false, true);
    putAway(m_fairyDust);
    m_onDone();
}

}  // namespace glim
