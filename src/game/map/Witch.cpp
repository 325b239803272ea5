/*
 * Plays the witch's visit as a chain of timed actions, in which each step starts the next:
 * `showWitch`, `witchSpeak`, `hideWitch`, `vanish`. `initWitch` has to come first, as it finds the
 * nodes and puts them in their hidden starting state. The chain ends by removing the stage with
 * its nodes, so it can run only once in a scene.
 */
#include "game/map/Witch.h"

#include <fmt/core.h>

#include "app/HVActionHelper.h"
#include "app/HVUtils.h"
#include "config/WitchPrincessTalkConfig.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "framework/QFSkeletonAnimation.h"
#include "framework/QFSprite.h"
#include "game/base/PBase.h"
#include "game/play/Staging.h"
#include "game/progress/DataManager.h"

namespace glim {
namespace {

constexpr const char* kStage = "witch_gray";
constexpr int kStageZ = 1010;
constexpr int kChallengeLine = 4;

constexpr float kRightMargin = 140;
constexpr float kStandingY = 30;

constexpr double kFadeSeconds = 0.2;
constexpr double kRiseSeconds = 0.5;
constexpr double kGlareSeconds = 1;
constexpr float kLingerSeconds = 1.5f;
constexpr double kSmokeSeconds = 0.7;
constexpr double kSmokeClearSeconds = 3;

}  // namespace

void Witch::initWitch() {
    m_witch = m_scene.skeleton("witch");
    m_witch->playAnimation("aniIdle", true);
    m_bubble = m_scene.skeleton("pop_skeleton");
    // The bubble waits in its setup pose until `witchSpeak` opens it.
    m_bubble->stopAllAnimation();
    m_bubble->setToSetupPose();
    m_words = m_scene.sprite("word");
    m_words->setOpacity(0);

    m_aura = m_scene.particles("witch_show_particle");
    m_smoke = m_scene.particles("witch_hide_particle1");
    m_spell = m_scene.particles("witch_hide_particle2");
    for (ParticleSystem* effect : {m_aura, m_smoke, m_spell}) {
        // The effects are stopped now and restarted later with `resetSystem`, so finishing must
        // not remove them.
        effect->setAutoRemoveOnFinish(false);
        effect->stopSystem();
    }

    m_gloom = m_scene.layer("gray_layer");
    m_gloom->setOpacity(0);
    m_stage = m_scene.layer(kStage);
    m_stage->setVisible(false);
    HVUtils::reorderNodeToOtherParent(m_stage, &m_scene, kStageZ);
}

void Witch::showWitch(float delaySeconds, Callback onGone) {
    // Recorded before anything moves, so the visit counts even if the scene is left midway.
    DataManager::setWitchMagic();
    m_onGone = std::move(onGone);
    m_stage->setVisible(true);
    m_aura->resetSystem();

    Node* holder = m_witch->getParent();
    // The margin is measured on the screen and then converted to the space in which the holder is
    // placed: on a width of 1024 she stands at 884.
    holder->setPositionX(holder->getParent()->convertToNodeSpace({visibleSize().width - kRightMargin, 0}).x);
    const auto speak = [this] {
        m_aura->stopSystem();
        witchSpeak(kChallengeLine);
    };
    // The gloom fades on its own node and does not hold up the rise. With a delay of 1 s she
    // stands at 1.5 s and speaks at 2.5 s.
    holder->runAction(sequence(after(delaySeconds, [this] { m_gloom->runAction(fadeIn(kFadeSeconds)); }),
                               moveTo(kRiseSeconds, {holder->getPositionX(), kStandingY}),
                               after(kGlareSeconds, speak)));
}

void Witch::witchSpeak(int line) {
    const auto* row = ConfigDataTemplate<WitchPrincessTalkConfig>::getRow(fmt::format("witch_word{:03}", line));
    // Without a row she leaves at once, but still through `hideWitch`, so that `m_onGone` runs.
    if (!row) return hideWitch(0);
    m_words->loadSpriteTexture(row->picture, false, true);
    const float openSeconds = m_bubble->getAnimationDuration("aniStart");
    HVUtils::playSkeletonAnimationQueue(m_bubble, true, {"aniStart", "aniIdle"});

    const auto showWords = [this] {
        m_words->runAction(fadeIn(0.15));
        HVActionHelper::playBreathAction(m_words, true);
    };
    const auto talk = [this, sound = row->sound] {
        m_witch->playAnimation("aniTalk", true);
        playSound(sound);
    };
    const auto finish = [this] {
        m_witch->playAnimation("aniIdle", true);
        hideWitch(kLingerSeconds);
    };
    // Each wait counts from the step before. With an opening of 0.5 s and a duration of 4 s, the
    // words show at 0.5 s, the talk starts at 0.8 s and ends at 4.8 s.
    m_bubble->runAction(sequence(after(openSeconds, showWords), after(0.3, talk), after(row->duration, finish)));
}

void Witch::hideWitch(float delaySeconds) {
    // Runs on the holder, which is not itself faded. `m_onGone` comes 0.7 s after the smoke
    // starts, and the stage goes 3 s after that, which gives the effects time to play out.
    m_witch->getParent()->runAction(
        sequence(after(delaySeconds, [this] { vanish(); }), after(kSmokeSeconds, m_onGone),
                 after(kSmokeClearSeconds, [this] { m_scene.layout()->removeSubNode(kStage); })));
}

void Witch::vanish() {
    playSound("Common:051");
    m_smoke->resetSystem();
    m_spell->setWorldPosition(visibleSize().center());
    m_spell->resetSystem();
    // The list's type is spelled out because the pointers are of different classes and none could
    // be deduced.
    for (Node* node : std::initializer_list<Node*>{m_gloom, m_witch, m_bubble, m_words}) {
        node->runAction(fadeOut(kFadeSeconds));
    }
}

}  // namespace glim
