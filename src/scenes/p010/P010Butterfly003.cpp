/*
 * Plays the end of the butterfly game as a chain of animations and taps. The cocoon fades in and
 * spins, and only then can it be tapped; the tap swaps it for the butterfly, whose own tap leads
 * to a flight along a random path. During the flight update() moves a particle trail after the
 * butterfly. The stars come up when the flight is over, or when the photo is closed if that is
 * later.
 */
#include "scenes/p010/P010Butterfly003.h"

#include <fmt/core.h>

#include "app/Common.h"
#include "app/HVTipHelper.h"
#include "app/HVUtils.h"
#include "bridge/Bezier.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/Particles.h"
#include "framework/QFSkeletonAnimation.h"
#include "game/play/Staging.h"
#include "scenes/p010/MushroomChoice.h"

namespace glim {
namespace {

const PLoader kLoader = P010Butterfly003::registration();

constexpr int kGardenStars = 2;
constexpr float kCocoonDelay = 2;
constexpr Vec2 kCocoonSparkle{0, 60};
constexpr int kSparkleZ = 3333;
constexpr int kTrailZ = 100;
constexpr float kHintPause = 3;
constexpr float kSecondsPerCurve = 1;
constexpr float kLongestFlightSeconds = 1000;
constexpr const char* kFlightSound = "P010:021";
/// The flight's sound plays for this long, and then takes as long again to fade.
constexpr float kFlightSoundSeconds = 4;

}  // namespace

bool P010Butterfly003::init() {
    if (!SceneOf::init()) return false;
    m_cocoon = skeleton("cocoon");
    m_butterfly = skeleton("butterfly");
    m_trailSource = particles("butterFlyParticle");
    stars().lightToStar(kGardenStars, false, false);
    cocoonTouch();
    butterflyTouch();
    return true;
}

void P010Butterfly003::cocoonTouch() {
    m_cocoon->setOpacity(0);
    m_cocoon->noClickMoveEffect();
    m_cocoon->setMoveAble(true);
    // The cocoon is invisible and deaf to taps until onCocoonSpun() enables it.
    m_cocoon->setEnabled(false, true);
    m_cocoon->setOnTouchAble([this](Node*, QFTouchEvent*) {
        playSound("Common:006");
        // Switched off at once, so that a second tap cannot run changeForm() again.
        m_cocoon->setEnabled(false, true);
        changeForm();
        hintAfter(2, m_butterfly, "root");
        return true;
    });
    // The name is checked because the same listener serves the looping aniIdle, which must not
    // count as a spun cocoon.
    m_cocoon->setCompleteListener([this](int track, int) {
        if (m_cocoon->getAnimationName(track) == "aniChange") onCocoonSpun();
    });
}

void P010Butterfly003::butterflyTouch() {
    // Choice 3 gives the skin butterfly03. Without a choice the skin is left as it is.
    if (const auto choice = MushroomChoice::fromSceneData(m_sceneData)) {
        m_butterfly->setSkin(fmt::format("butterfly0{}", *choice));
    }
    m_butterfly->setVisible(false);
    m_butterfly->noClickMoveEffect();
    m_butterfly->setOnClick([this](Node*, QFTouchEvent*) { onButterflyClicked(); });
    m_butterfly->setCompleteListener([this](int track, int) {
        if (m_butterfly->getAnimationName(track) != "aniClick") return;
        // The flight is started from an action and not from inside the animation's own listener.
        // The looping aniFly is set right here, so the wings are already beating when the path
        // begins.
        runAction(after(0, [this] { butterflyOutScene(); }));
        m_butterfly->playAnimation("aniFly", true);
    });
}

void P010Butterfly003::onEnterTransitionDidFinish() {
    SceneOf::onEnterTransitionDidFinish();
    showControls();
    HVUtils::delayExecuteWithNode(this, kCocoonDelay, [this] { cocoonAnimation(); });
}

void P010Butterfly003::cocoonAnimation() {
    playSoundAfter(0.2f, "P010:014");
    playSound("P010:022");
    QFUtils::playParticle("particles/magic003.plist", m_cocoon, kSparkleZ, true, false, kCocoonSparkle);
    m_cocoon->runAction(fadeIn(1));
    m_cocoon->playAnimation("aniChange", false);
}

void P010Butterfly003::onCocoonSpun() {
    m_cocoon->setEnabled(true, true);
    m_cocoon->playAnimation("aniIdle", true);
    playSound("P010:020");
    hintAfter(1, m_cocoon, "shuaxiao");
}

void P010Butterfly003::hintAfter(float seconds, QFSkeletonAnimation* target, std::string bone) {
    // The bone's position is read when the time is up, so the finger points to where the bone is
    // by then.
    HVUtils::delayExecuteWithNode(this, seconds, [target, bone = std::move(bone)] {
        HVTipHelper::playFingerTouchTip(target, target->getBonePosition(bone), kHintPause);
    });
}

void P010Butterfly003::changeForm() {
    playSound("P010:015");
    playSound("P010:016");
    HVUtils::playParticle("particles/butterfly.plist", m_butterfly);
    // This waits on the layout and not on the scene, because onButterflyClicked() cancels the
    // scene's delayed calls by tag and a quick tap would take this effect with them.
    HVUtils::delayExecuteWithNode(layout(), 0.5f,
                                  [this] { HVUtils::playParticle("particles/appear.plist", m_butterfly); });
    // The source is hidden but stays in place, since butterflyOutScene() and update() still read
    // its position for the trail.
    m_trailSource->setVisible(false);
    m_cocoon->setVisible(false);

    m_butterfly->setVisible(true);
    m_butterfly->playAnimation("aniIdle", true);
    // The butterfly pops up from nothing to 1.2 times its size in 0.5 seconds and settles at 1 in
    // another 0.2.
    m_butterfly->setScale(0);
    m_butterfly->runAction(sequence(scaleTo(0.5, 1.2f), scaleTo(0.2, 1)));
    stars().lightStar(true, true);
}

void P010Butterfly003::onButterflyClicked() {
    m_butterfly->playAnimation("aniClick", false);
    // Taps are shut off for good here, so the click animation, and with it the flight, is started
    // once.
    m_butterfly->setEnabled(false, true);
    HVTipHelper::stopFingerDragTip(m_butterfly);
    // Drops a hint that is still waiting, which would otherwise appear during the flight.
    stopAllActionsByTag(HVUtils::kDelayedCallTag);
    playSound("Common:006");
}

void P010Butterfly003::butterflyOutScene() {
    const auto flights = QFUtils::readBezierActionPlist("game/03_minigame/p010/hudie.plist", kSecondsPerCurve, false);
    // Without a path there is nothing to fly, and going straight to the end still brings up the
    // stars.
    if (flights.empty()) return gameOver();

    playSound(kFlightSound);
    Common::sound().setVolumeFadeTo(kFlightSound, kFlightSoundSeconds, 0, kFlightSoundSeconds, true);
    const auto& flight = service<Random>().pick(flights);
    // The actions of the chosen path run one after another, and the call behind the last of them
    // ends the game.
    m_butterfly->runAction(sequence(sequence(std::vector<Action*>(flight.begin(), flight.end())), call([this] {
                                        gameOver();
                                        stopSound(kFlightSound);
                                    })));
    HVUtils::updateAngleWhenMove(m_butterfly, layout()->getSubKeyByNode(m_butterfly), Side::Top, kLongestFlightSeconds);
    m_trail = QFUtils::playParticle("particles/butterflywalk.plist", layout(), kTrailZ, false, false,
                                    positionIn(layout(), m_trailSource));
    scheduleUpdate();
}

void P010Butterfly003::update(float /*seconds*/) {
    // The trail belongs to the layout and does not move with the butterfly, so it is put back on
    // the source in each frame. It is held weakly, as it may be gone before the flight ends.
    if (m_trail) m_trail->setPosition(positionIn(layout(), m_trailSource));
}

void P010Butterfly003::gameOver() {
    unscheduleUpdate();
    m_isGameOver = true;
    showStarsWhenDue();
}

void P010Butterfly003::showStarsWhenDue() {
    // Both gameOver() and onSnapshotClosed() come here. If the game ends while the photo is open,
    // the first call does nothing and the one on closing shows the stars.
    if (m_isGameOver && !m_isPhotoOpen) showStarDialog(stars().getLitStars(), 0);
}

void P010Butterfly003::onSnapshotBefore() {
    SceneOf::onSnapshotBefore();
    m_isPhotoOpen = true;
    m_butterfly->pause();
}

void P010Butterfly003::onSnapshotClosed() {
    SceneOf::onSnapshotClosed();
    m_isPhotoOpen = false;
    m_butterfly->resume();
    showStarsWhenDue();
}

}  // namespace glim
