/*
 * Has the child choose a mushroom and takes its number to the next scene. The constructor makes
 * the mushrooms ready but disabled, and each is enabled when its growing animation ends. start
 * opens the choice and sets off the hints; the first accepted tap after that closes the choice,
 * stops the hints and leaves the garden. Until then taps only make a mushroom wobble.
 */
#include "scenes/p010/Choosing.h"

#include <fmt/core.h>

#include "app/HVTipHelper.h"
#include "app/HVUtils.h"
#include "bridge/Time.h"
#include "framework/QFSkeletonAnimation.h"
#include "game/play/PlayScene.h"
#include "game/play/Staging.h"
#include "scenes/p010/MushroomChoice.h"

namespace glim {
namespace {

constexpr float kFirstHintSeconds = 1.5f;
constexpr float kHintInterval = 7;
/// From a mushroom's foot to its cap, where the hand blinks.
constexpr Vec2 kCapOffset{0, 200};
/// A pause so long that the hand blinks only once.
constexpr float kNeverAgain = 999999;
constexpr int kTapIntervalMs = 2000;
constexpr float kCheerSeconds = 2;
constexpr int kHintTag = 1;

/// Goes on from visit to visit, so that each visit begins by suggesting another mushroom.
struct MushroomHints {
    size_t count = 0;
};

}  // namespace

Choosing::Choosing(Garden& garden) : m_garden(garden) {
    for (const Plot& plot : garden.plots()) prepareMushroom(plot);
}

void Choosing::prepareMushroom(const Plot& plot) {
    QFSkeletonAnimation* mushroom = plot.mushroom;
    const Node* touchArea = m_garden.scene().layer(fmt::format("fairyDustRect00{}", plot.number));
    mushroom->setCustomizeTouchRect(touchArea->getBoundingBox(), true);
    mushroom->noClickMoveEffect();
    // The handler keeps a reference to the plot, so the garden's plots must stay where they are
    // for as long as the mushrooms can be tapped.
    mushroom->setOnClick([this, &plot](Node*, QFTouchEvent*) { onMushroomClicked(plot); });
    mushroom->setEnabled(false, true);
    mushroom->setCompleteListener([mushroom](int track, int) {
        const std::string ended = mushroom->getAnimationName(track);
        if (ended == "aniGrow002") mushroom->setEnabled(true, true);
        // Both animations play once, so the idle loop has to be started again after them.
        if (ended == "aniGrow002" || ended == "aniClick") mushroom->playAnimation("aniIdle", true);
    });
}

void Choosing::start() {
    PlayScene& scene = m_garden.scene();
    m_canChoose = true;
    playSound("P010:018");
    scene.stars().lightStar(true, true);
    for (const Plot& plot : m_garden.plots()) plot.mushroom->setEnabled(true, true);
    const auto keepHinting = [this] {
        hint();
        remind(m_garden.scene().layout(), kHintTag, kHintInterval, [this] { hint(); });
    };
    // The first wait and the reminder that follows it carry the same tag on the same node, so
    // changeButterflyScene can stop either with one call.
    scene.layout()->runAction(after(kFirstHintSeconds, keepHinting), kHintTag);
}

void Choosing::hint() {
    // The count is raised before use. With three mushrooms the first hints go to indices 1, 2 and
    // 0, and the voice is heard at every second hint.
    const size_t count = ++service<MushroomHints>().count;
    if (count % 2 == 0) HVUtils::playVoice("P010:023");
    QFSkeletonAnimation* mushroom = m_garden.plots()[count % m_garden.plots().size()].mushroom;
    // A hand that exists already would blink where it is.
    mushroom->getParent()->removeChildByName("finger_drag_tip");
    HVTipHelper::playFingerTouchTip(mushroom->getParent(), mushroom->getPosition() + kCapOffset, kNeverAgain);
    mushroom->playAnimation("aniClick", false);
}

void Choosing::onMushroomClicked(const Plot& plot) {
    // This comes before everything else, so a tap that is refused makes no sound and no wobble
    // either.
    if (!QFUtils::canClick("isClick", kTapIntervalMs)) return;
    playSound("Common:006");
    // Only a looping animation is interrupted. One that plays once, such as the growing, runs to
    // its end, which the complete listener relies on.
    if (plot.mushroom->isAnimationLoop()) plot.mushroom->playAnimation("aniClick", false);
    // The exchange lets a single tap through; further taps cannot start a second change of scene.
    if (std::exchange(m_canChoose, false)) changeButterflyScene(plot.number);
}

void Choosing::changeButterflyScene(int mushroom) {
    PlayScene& scene = m_garden.scene();
    scene.layout()->stopAllActionsByTag(kHintTag);
    HVTipHelper::stopFingerDragTip(scene.layout());
    scene.finishAndGoTo(GameNumber::P010Butterfly02, kCheerSeconds, MushroomChoice::toSceneData(mushroom),
                        "particles/yellowstar.plist", scene.layout());
}

}  // namespace glim
