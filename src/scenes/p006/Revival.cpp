/*
 * Lets the child wave a wand until enough drag steps are counted, then turns the withered garden
 * into a spring one. offerWand() ties the wand's touches to wave(), stopMagic() and revive(),
 * which share the step count and the sparkle. revive() starts the tree's growth, the change of
 * backdrop and the timer for the callback together.
 */
#include "scenes/p006/Revival.h"

#include <array>

#include "app/HVActionHelper.h"
#include "app/HVTipHelper.h"
#include "app/HVUtils.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/QFSkeletonAnimation.h"
#include "framework/QFSprite.h"
#include "game/play/Fireplace.h"
#include "game/play/Staging.h"
#include "game/play/Tool.h"

namespace glim {
namespace {

constexpr std::array kSpringEffects{"tree_back_particle", "floorback_particle", "floorfront_particle"};
constexpr const char* kMagicSound = "Common:025";
constexpr Vec2 kWandTip{0.5f, 0.8f};
constexpr int kMovesToCheer = 10;
constexpr int kMovesToRevive = 240;
/// The fruit sets this long before the tree has finished growing.
constexpr float kFruitLeadSeconds = 1;

}  // namespace

Revival::Revival(PlayScene& scene, Callback onRevived)
    : m_scene(scene), m_onRevived(std::move(onRevived)), m_wand(scene.sprite("wand")) {
    m_wand->setVisible(false);
    for (const char* name : kSpringEffects) putOut(scene.particles(name));
}

void Revival::offerWand() {
    // The wand needn't be brought anywhere: the target counts as reached at 240 steps. Letting go
    // earlier stops the magic but keeps the count, so the next drag goes on from there.
    Tool::attach(m_wand, {.idle = ToolRules::Idle::Hover,
                          .onPickUp = [] { loopSound(kMagicSound, 0.3f); },
                          .onDrag = [this] { wave(); },
                          .test = ToolRules::Test::WhileDragging,
                          .isAtTarget = [this] { return m_moves >= kMovesToRevive; },
                          .onDrop = [this] { revive(); },
                          .onMiss = [this] { stopMagic(); },
                          .homeSeconds = 0.3f});
    m_sparkle = playEffectBeside("particles/wandwalk.plist", m_wand);
    // One below the wand, so that the sparkle is drawn behind it.
    if (m_sparkle) m_sparkle->setLocalZOrder(m_wand->getLocalZOrder() - 1);
    putOut(m_sparkle);
    HVTipHelper::playMoveinScaleSupenTip(m_wand, Side::Right, 1);
    HVUtils::playVoice("P006:008", 2);
}

void Revival::wave() {
    if (m_sparkle) {
        m_sparkle->setWorldPosition(worldPointOf(m_wand, kWandTip));
        // The sparkle is put out at first and stopped after each drag, so the first step of a drag
        // has to light it again.
        if (!m_sparkle->isActive()) rekindle(m_sparkle);
    }
    // The equality lets the cheer sound once, at the tenth step, although the count goes on
    // rising.
    if (++m_moves == kMovesToCheer) playSound("Common:026");
}

void Revival::stopMagic() {
    stopSound(kMagicSound);
    if (m_sparkle) m_sparkle->stopSystem();
}

void Revival::revive() {
    stopMagic();
    playSound("P006:015");
    HVActionHelper::playEaseMoveOutScreenAction(m_wand, Side::Right, false, 0.1f, true);

    QFSkeletonAnimation* tree = m_scene.skeleton("bg_skeleton");
    // With an aniReborn1 of 4 seconds, m_onRevived would run after 3 and the withered glade would
    // have faded after 2.
    const float seconds = tree->getAnimationDuration("aniReborn1");
    HVUtils::playSkeletonAnimationQueue(tree, true, {"aniReborn1", "aniReborn2"});
    tree->runActionDelay(seconds - kFruitLeadSeconds, m_onRevived);
    bringSpring(seconds / 2);
}

void Revival::bringSpring(float seconds) {
    // The spring glade waits under the withered one, and is not drawn until it can be seen.
    m_scene.sprite("bg_spring")->setVisible(true);
    m_scene.sprite("bg_withered")->runAction(sequence(fadeOut(seconds), hide()));

    QFSkeletonAnimation* vines = m_scene.skeleton("curtain_skeleton");
    vines->setVisible(true);
    HVUtils::playSkeletonAnimationQueue(vines, true, {"aniCurtain1", "aniCurtain2"});
    vines->update(0);
    // The constructor put these out, to wait for this moment.
    for (const char* name : kSpringEffects) rekindle(m_scene.particles(name));
}

}  // namespace glim
