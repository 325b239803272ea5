/*
 * Builds the sheet of darkness with its own copy of the hamster, and keeps spot, beam and pupils
 * in agreement. A touch moves the spot; `aimBeam` then stretches the beam from the torch's tip to
 * it and turns the eyes the same way. `followTorch` adds the torch's sway as small differences, so
 * the place the player chose is kept. The other methods use the nodes without checking them, so
 * `init` must have returned true first. Touches are taken only between the end of `switchOn` and
 * the next `switchOff`.
 */
#include "scenes/p009/Flashlight.h"

#include "engine/actions/Actions.h"
#include "framework/QFSkeletonAnimation.h"
#include "framework/QFSprite.h"
#include "game/play/Staging.h"
#include "scenes/p009/Darkness.h"
#include "scenes/p009/Screen.h"

namespace glim {
namespace {

// The number of names must match the size of `m_eyeRest`, which is indexed alongside it.
constexpr std::array kPupils{"01", "02"};
constexpr const char* kTorchBone = "light";
/// How far the pupils move for a beam at its natural length.
constexpr float kGlance = 6;

constexpr Vec2 kFirstSpotInWorld{200, 200};
/// Keeps the light clear of the hand.
constexpr Vec2 kSpotFromFinger{-50, 50};
constexpr Vec2 kLampFromTorch{0, 25};
constexpr float kLampSway = 0.5f;
constexpr float kOpenSeconds = 0.5f;

}  // namespace

bool Flashlight::init(Listener listener) {
    m_spot = QFSprite::create("game/03_minigame/p009/light002.png");
    m_beam = QFSprite::create("game/03_minigame/p009/light001.png");
    if (!m_spot || !m_beam || !initHamsters()) return false;

    // The sheet is drawn from the bottom up: the backdrop, the moonflowers, the black mask over them, the branch, the
    // dark hamster, his beam and his lamp; last of all the spot cuts its window. All places count from the mask's.
    m_darkness = make<Darkness>(m_spot);
    Node* blackMask = m_scene.node("blackmask");
    const int b = blackMask->getLocalZOrder();
    m_scene.layout()->addChild(m_darkness, b + 1);
    m_darkness->addChild(m_scene.node("maskbg"));
    copyIntoDark("flowerbg", b - 1);
    m_darkness->addChild(blackMask, b);
    // The copy takes the place of the lit branch, which is hidden on the next line once it has
    // been cloned.
    m_darkBranch = copyIntoDark("branch", b + 2);
    m_scene.sprite("branch")->setVisible(false);
    m_darkness->addChild(m_darkHamster, b + 3);
    m_darkness->addChild(m_beam, b + 4);
    m_lamp = m_scene.sprite("lamp");
    m_darkLamp = copyIntoDark("lamp", b + 5);
    m_spot->setLocalZOrder(b + 6);
    // Transparent until `introduceHamster` fades them in.
    for (Node* latecomer : std::initializer_list<Node*>{m_darkBranch, m_darkHamster, m_darkLamp}) {
        latecomer->setOpacity(0);
    }

    // The beam is fixed at the middle of its right edge, so scaling its width lengthens it away
    // from the torch while that end stays put.
    m_beam->setAnchorPoint({1, 0.5f});
    m_darkHamster->bindNodeToBone(m_beam, kTorchBone);
    // Possible only now that the spot hangs in the scene through the sheet, as a world position
    // depends on its parents.
    m_spot->setWorldPosition(kFirstSpotInWorld);
    // Taken now so that the first `followTorch` moves the spot by the sway since this moment and
    // not by the tip's whole position.
    m_lastTorchTip = getTorchTip();
    // Makes the first `followTorch` bring the lamp half way to a point 25 above the tip. With the
    // lamp at (100, 100) the reference is (100, 75); a tip at (110, 95) then moves the lamp by (5,
    // 10).
    m_lampReference = m_darkLamp->getPosition() - kLampFromTorch;

    initTouches(std::move(listener));
    // Comes last because it needs the touch layer, both lights and the pupils' resting places.
    switchOff();
    return true;
}

bool Flashlight::initHamsters() {
    m_hamster = m_scene.skeleton("hamster");
    m_darkHamster = QFSkeletonAnimation::createWithFile(kHamster);
    if (!m_darkHamster) return false;
    for (size_t eye = 0; eye < kPupils.size(); ++eye) {
        const Bone* pupil = m_hamster->findBone(kPupils[eye]);
        if (!pupil || !m_darkHamster->findBone(kPupils[eye])) return false;
        // The lit hamster's values serve both figures, which is why the twin is only checked for
        // having the bone.
        m_eyeRest[eye] = pupil->local.position;
    }
    m_darkHamster->setSkin("dark");
    m_darkHamster->setPosition(m_hamster->getPosition());
    m_hamster->playAnimation("aniIdle", true);
    // Started together with the other one and in the same place, so the two stay in step.
    m_darkHamster->playAnimation("aniIdle", true);
    return true;
}

void Flashlight::initTouches(Listener listener) {
    m_touchLayer = m_scene.layer("touchlayer");
    m_touchLayer->noClickMoveEffect();
    // The same touch goes on to the animal below.
    m_touchLayer->setTouchSwallowsTouches(false);
    m_touchLayer->setOnTouchAble([this, onTouched = std::move(listener.onTouched)](Node*, QFTouchEvent* event) {
        notify(onTouched);
        // The spot jumps up and to the left of the finger: a touch at (300, 200) asks for (250,
        // 250), before the clamp to the screen.
        moveSpotTo(fingerIn(m_darkness, event) + kSpotFromFinger);
        return true;
    });
    m_touchLayer->setOnWillMoveTo([this](Node*, QFTouchEvent* event) {
        moveSpotTo(m_spot->getPosition() + event->offsetFromLast);
        return false;
    });
    m_touchLayer->setOnTouchEnded(
        [onReleased = std::move(listener.onReleased)](Node*, QFTouchEvent*) { notify(onReleased); });
}

Node* Flashlight::copyIntoDark(std::string_view name, int z) {
    return m_scene.sprite(name)->cloneToNode(m_darkness, z)->nodeInstance();
}

void Flashlight::introduceHamster(Callback onReady) {
    const Vec2 middle = m_darkHamster->getWorldPosition() + Vec2(0, m_darkHamster->getBoundingBox().height / 2);
    playEffectAt("particles/hamster.plist", m_scene.layout(), middle);
    // He is fully visible after 1 second and `onReady` comes at 1.5, the moment at which the
    // branch begins to appear.
    m_darkHamster->runAction(sequence(delay(0.7), fadeIn(0.3), after(0.5, std::move(onReady))));
    m_darkLamp->runAction(sequence(delay(0.7), fadeIn(0.3)));
    m_darkBranch->runAction(sequence(delay(1.5), fadeIn(0.5)));
}

void Flashlight::switchOn() {
    // `switchOff` left the beam with no width. This restores its length first, because the action
    // below keeps the current x scale and opens only y.
    aimBeam();
    m_spot->runAction(sequence(scaleTo(kOpenSeconds, 1), call([this] { m_touchLayer->setEnabled(true); })));
    m_beam->runAction(scaleTo(kOpenSeconds, m_beam->getScaleX(), 1));
}

void Flashlight::switchOff() {
    for (QFSprite* light : {m_spot, m_beam}) {
        // Also drops the call that a growing spot still has pending, which would otherwise switch
        // touches on after the light went out.
        light->stopAllActions();
        light->setScale(0);
    }
    stopEyeAnimation();
    m_touchLayer->setEnabled(false);
}

// Spot and torch tip shift by the same amount, so the reach between them is unchanged and the beam
// needs no new aim.
void Flashlight::followTorch() {
    const Vec2 tip = getTorchTip();
    m_spot->setPosition(m_spot->getPosition() + tip - m_lastTorchTip);
    // The lit lamp and its dark copy get the same shift, half the tip's movement, and so stay on
    // top of each other.
    for (Node* lamp : {m_lamp, m_darkLamp}) {
        lamp->setPosition(lamp->getPosition() + (tip - m_lampReference) * kLampSway);
    }
    m_lastTorchTip = m_lampReference = tip;
}

// An offset straight to the right, as long as the beam's picture, moves each pupil by (0, -6) in
// its bone's space; twice the length moves it by 12. There is no upper limit.
void Flashlight::eyeAnimation(Vec2 offset) {
    // The pupils hang on bones that point upwards, so their x is the screen's y.
    const Vec2 glance = Vec2(offset.y, -offset.x) * (kGlance / m_beam->getContentSize().width);
    for (QFSkeletonAnimation* hamster : {m_hamster, m_darkHamster}) {
        for (size_t eye = 0; eye < kPupils.size(); ++eye) {
            // Set from the resting place each time, so repeated calls do not add up and a zero
            // offset brings the pupils back.
            hamster->findBone(kPupils[eye])->local.position = m_eyeRest[eye] + glance;
        }
    }
}

Rect Flashlight::getSpotInWorld() const {
    return m_spot->getContentRectInWorld();
}

Vec2 Flashlight::getTorchTip() const {
    // Converted to the sheet's space, in which the spot's position is given, so the two can be
    // subtracted.
    return m_darkness->convertToNodeSpace(m_darkHamster->getBoneWorldPosition(kTorchBone));
}

void Flashlight::moveSpotTo(Vec2 point) {
    m_spot->setPosition(search::screenIn(*m_darkness).clamp(point));
    aimBeam();
}

void Flashlight::aimBeam() {
    const Vec2 reach = m_spot->getPosition() - getTorchTip();
    // The picture extends to the left of its anchor, so a reach straight to the left, at 180
    // degrees, needs no rotation.
    m_beam->setRotation(180 - toDegrees(reach.angle()));
    // A reach of 300 with a picture 200 wide gives a scale of 1.5, which ends the beam at the
    // spot's position.
    m_beam->setScaleX(reach.length() / m_beam->getContentSize().width);
    eyeAnimation(reach);
}

}  // namespace glim
