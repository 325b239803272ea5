/*
 * Runs the shovel's step, from its entrance to its exit. A shovel used on a plot leads to dig,
 * which plays the animation, shows the hole and sends the shovel home. Only there is the plot
 * closed, and then either a hint for the next one is set or the step ends with m_onDone. The
 * constructor hides outlines and holes, so showOutlines has to be called before the blinking can
 * be seen.
 */
#include "scenes/p010/Digging.h"

#include "app/HVActionHelper.h"
#include "app/HVUtils.h"
#include "framework/QFSkeletonAnimation.h"
#include "framework/QFSprite.h"
#include "game/play/PlayScene.h"
#include "game/play/Pouring.h"
#include "game/play/Staging.h"

namespace glim {
namespace {

constexpr float kDigRadius = 200;
/// The shovel, and only the shovel, is held in front of everything else.
constexpr bool kRaisedWhileHeld = true;
constexpr float kFirstHintSeconds = 1;

}  // namespace

Digging::Digging(Garden& garden, Callback onDone)
    : m_garden(garden),
      m_onDone(std::move(onDone)),
      m_shovel(garden.scene().skeleton("shovel")),
      m_tool(garden.prepareTool(
          m_shovel, garden.scene().layer("shovelRect"), kDigRadius, [this](const Plot& plot) { dig(plot); },
          kRaisedWhileHeld)) {
    showOutlines(false);
    for (const Plot& plot : garden.plots()) plot.hole->setVisible(false);
}

void Digging::showOutlines(bool shown) {
    for (const Plot& plot : m_garden.plots()) plot.outline->setVisible(shown);
}

void Digging::start() {
    Garden::bringIn(m_shovel);
    m_tool->rest();
    // Four blinks in 0.8 seconds and a pause of 2 make a round of 2.8 seconds, repeated until the
    // plot is dug.
    for (const Plot& plot : m_garden.plots()) plot.outline->runAction(repeatForever(sequence(blink(0.8, 4), delay(2))));
    m_garden.openAllPlots();
    m_garden.hintAfter(kFirstHintSeconds, m_shovel, "P010:017");
}

void Digging::dig(const Plot& plot) {
    const auto breakGround = [&plot](float) {
        // The blinking switches the outline on and off, so it has to stop before the outline is
        // hidden, or it would show again.
        plot.outline->stopAllActions();
        plot.outline->setVisible(false);
        playSound("P010:009");
    };
    const auto showHole = [this, &plot] {
        plot.hole->setVisible(true);
        playSound("Common:010");
        HVUtils::playParticle("particles/magic.plist", plot.hole);
        m_tool->goHome([this, &plot] { onShovelHome(plot); });
    };
    pour(m_shovel, {.spot = plot.spot->getPosition(), .stages = {{"aniDig", breakGround}}, .onDone = showHole});
}

void Digging::onShovelHome(const Plot& dug) {
    // Coming home settles a tool at its own place; a shovel that has dug stays in front until it is let go elsewhere.
    m_shovel->setLocalZOrder(Garden::kToolZ);
    // A true answer means that this was the last plot; until then the shovel stays for the next
    // one.
    if (!m_garden.closePlot(dug)) return m_garden.hintAfter(Garden::kPatienceSeconds, m_shovel);
    // The shovel must not be grabbed while it slides out.
    m_shovel->setEnabled(false, true);
    HVActionHelper::playEaseMoveOutScreenAction(m_shovel, Side::Right, true);
    // This comes last, as neither m_shovel nor m_tool may be used after the step is done.
    m_onDone();
}

}  // namespace glim
