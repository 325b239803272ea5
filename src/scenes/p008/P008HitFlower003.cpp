/*
 * Runs a cooking scene as a chain of steps in which each step is started by a callback of the one
 * before: the pot falls into place, the fire is lit, sugar and then the jar are dragged over and
 * poured, and the wand stirs. The end of the stirring lights the star, hands it over and leaves
 * the scene. `m_mixture` ties the steps together: it is the target of both vessels, the jar's
 * pouring fades it in, and the stirring changes its skin. `init` has to place everything out of
 * sight first, as the steps bring the nodes back to their saved positions.
 */
#include "scenes/p008/P008HitFlower003.h"

#include <fmt/core.h>

#include "app/HVActionHelper.h"
#include "app/HVTipHelper.h"
#include "app/HVUtils.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/QFSprite.h"
#include "game/play/Fireplace.h"
#include "game/play/Pouring.h"
#include "game/play/Staging.h"
#include "game/play/Tool.h"
#include "game/progress/HandOver.h"

namespace glim {
namespace {

// Kept for its initialiser: the call registers the scene when this unit's static objects are set
// up.
const PLoader kLoader = P008HitFlower003::registration();

// Both `initToolState` and `potSteps` go through this list, so a part added here is hidden above
// the screen and also dropped in.
constexpr const char* kPotParts[] = {"flower", "potCover", "potFront"};
/// The blank belongs to the name.
constexpr const char* kSugarInPot = "flowerSpecial ";
constexpr const char* kStirSound = "Common:025";
constexpr const char* kGripSound = "Common:006";

constexpr float kStoneInterval = 0.3f;
constexpr float kPotDelay = 3.3f;
// Counted from the same moment as `kPotDelay`, so the fire follows 0.5 seconds after the delay
// given to the pot's fall.
constexpr float kFireDelay = 3.8f;

constexpr float kToolDelay = 0.5f;
constexpr float kPourRadius = 200;
constexpr float kStirRadius = 250;
constexpr int kStirPasses = 3;
// Added to both ends of the hint, so the finger's path is shifted but keeps its direction and
// length.
constexpr Vec2 kHintLift{0, 100};
constexpr Vec2 kJarLift{0, 30};
constexpr float kCheerSeconds = 3;

/// The tool eases in from the right, and then rests.
void bringIn(Node* node, ToolRules rules) {
    // Attached before the move starts, because the callback at the end of the move calls `rest` on
    // it.
    Tool* tool = Tool::attach(node, std::move(rules));
    // The saved position is the goal, since `initToolState` has moved the node itself out past the
    // right edge.
    const Vec2 home = QFBase::convertToQFBase(node)->getSavedPosition();
    HVActionHelper::playEaseMoveInScreenAction(
        node, Side::Right, home, kToolDelay, [tool] { tool->rest(); }, true);
}

}  // namespace

bool P008HitFlower003::init() {
    if (!SceneOf::init()) return false;
    initToolState();
    stars().lightStar(false, false);
    return true;
}

// Each node leaves by the side from which it later returns: pot parts and stones by the top, tools
// by the right.
void P008HitFlower003::initToolState() {
    for (const char* part : kPotParts) HVUtils::setNodeOutScreen(sprite(part), Side::Top);
    for (Node* stone : layer("potstep")->getChildren()) HVUtils::setNodeOutScreen(stone, Side::Top);
    for (const char* tool : {"sugar", "jar", "wand"}) HVUtils::setNodeOutScreen(node(tool), Side::Right);
    skeleton("sugar")->setCustomizeTouchRect(layer("sugarRect")->getBoundingBox(), true);
    skeleton("jar")->setCustomizeTouchRect(layer("jarRect")->getBoundingBox(), true);
    sprite("hintTip")->setVisible(false);
    putOut(particles("fireParticle"));
    // Set before any step runs, as `offer` and `hintLater` read it. It is made transparent, not
    // invisible, because `pourJar` brings it back with a fade, which changes opacity alone.
    m_mixture = skeleton("pot");
    m_mixture->setOpacity(0);
}

void P008HitFlower003::onEnterTransitionDidFinish() {
    SceneOf::onEnterTransitionDidFinish();
    potSteps();
    showControls();
}

// The steps

void P008HitFlower003::potSteps() {
    buildFireplace(*this, {.firstDelay = kStoneInterval, .interval = kStoneInterval});
    for (const char* name : kPotParts) {
        QFSprite* part = sprite(name);
        // The three parts fall with the same delay, so just one of them carries the sound;
        // otherwise it would play three times at once.
        const Callback clang = part == sprite("potCover") ? [] { playSound("Common:043"); } : Callback();
        HVActionHelper::playFallFromSkyAction(part, part->getSavedPosition(), kPotDelay, clang);
    }
    // Runs on a timer of its own and does not wait for the fall to end, so a longer fall needs a
    // longer `kFireDelay` too.
    runAction(after(kFireDelay, [this] {
        HVUtils::playVoice("P008:011");
        lightFire(particles("fireParticle"));
        sugarSteps();
    }));
}

void P008HitFlower003::sugarSteps() {
    offer(skeleton("sugar"), [this] { pourSugar(); });
}

// Called when the sugar has been poured; the jar comes in while the sugar leaves.
void P008HitFlower003::jarSteps() {
    offer(skeleton("jar"), [this] { pourJar(); });
    putAway(skeleton("sugar"));
}

void P008HitFlower003::wandSteps() {
    QFSprite* hint = sprite("hintTip");
    // One round lasts 5 seconds: 3 of waiting, then six blinks in 2. The sprite was hidden in
    // `initToolState`, so nothing shows during the first wait.
    hint->runAction(repeatForever(sequence(delay(3), blink(2, 6))));
    // The action must be stopped as well, or its next blink would make the sprite visible again.
    const auto hideHint = [hint] {
        hint->stopAllActions();
        hint->setVisible(false);
    };
    // Prepared before the wand comes in, since the wand's callbacks call `stir` and `pause` on it.
    m_stirring.prepare(m_mixture, {.passes = kStirPasses,
                                   .onFirstStir = hideHint,
                                   .onStir = [this] { beginBubbling(); },
                                   .onPass = [this](int pass) { showMixture(pass); },
                                   .onDone = [this] { onMixFinished(); }});

    // The test is built once, when the lambda is made, and asked at each drag. Outside the radius
    // a drag does nothing here.
    const auto stirInPot = [this, isInPot = within(kStirRadius, sprite("wand"), sprite("potCover"))] {
        if (isInPot()) m_stirring.stir();
    };
    // Sound and bubbles belong to the scene, so they are stopped here beside the stirring itself.
    const auto pause = [this] {
        m_stirring.pause();
        stopBubbling();
    };
    bringIn(sprite("wand"), {.idle = ToolRules::Idle::Hover,
                             .grip = ToolRules::Grip::Hop,
                             .onPickUp = [] { playSound(kGripSound); },
                             .onDrag = stirInPot,
                             .onMiss = pause});
    putAway(skeleton("jar"));
}

void P008HitFlower003::changeFlowerScene() {
    // Comes before `getLitStars` is read, so that the hand-over includes this star.
    stars().lightStar(true, true);
    // The stars go under `getStarGameNumber`, which is overridden with the number P008HitFlower
    // and not this scene's own P008HitFlower03.
    handOver().setEatScene(getStarGameNumber(), stars().getLitStars());
    finishAndGoTo(GameNumber::P007FruitPie03, kCheerSeconds, nullptr, "particles/complete.plist", layout());
}

// Pouring

void P008HitFlower003::offer(QFSkeletonAnimation* vessel, Callback onDrop) {
    // Serves the sugar and the jar alike. Picking the vessel up cancels the hint, and its return
    // home sets a new one, so a child who misses the pot is shown the way again.
    const auto take = [this, vessel] {
        stopHint();
        // Straight back from wherever its hover had taken it.
        HVTipHelper::stopPropertyTip(vessel, false);
        playSound(kGripSound);
    };
    bringIn(vessel, {.idle = ToolRules::Idle::Hover,
                     .grip = ToolRules::Grip::AsItIs,
                     .onPickUp = take,
                     .test = ToolRules::Test::WhileDragging,
                     .isAtTarget = within(kPourRadius, vessel, m_mixture),
                     .onDrop = std::move(onDrop),
                     .onHome = [=, this] { hintLater(vessel); }});
    // The hint's one second counts from here, not from the vessel's arrival.
    hintLater(vessel);
}

void P008HitFlower003::hintLater(Node* vessel) {
    // Read from the saved position because the vessel may still be on its way in. A vessel saved
    // at (300, 200) gives a finger that starts at (300, 300).
    const Vec2 from = QFBase::convertToQFBase(vessel)->getSavedPosition() + kHintLift;
    HVUtils::delayExecuteWithNode(this, 1, [=, this] {
        // The finger tip repeats without end, so its callback holds the vessel weakly and does not
        // rely on it staying alive.
        HVTipHelper::playFingerDragTip(layout(), from, m_mixture->getSavedPosition() + kHintLift, 1, kEndless,
                                       [vessel = Weak(vessel)] { HVTipHelper::playBounceTip(vessel, 1); });
    });
}

// The hint may still be waiting or may already be playing, so both are stopped. The first call
// ends every action on this scene that has the tag, so other delayed calls under it would go too.
void P008HitFlower003::stopHint() {
    stopAllActionsByTag(HVUtils::kDelayedCallTag);
    HVTipHelper::stopFingerDragTip(layout());
}

void P008HitFlower003::pourSugar() {
    const auto trickle = [this](float seconds) {
        playSoundAfter(0.3f, "P010:010");
        playSound("P008:019");
        // Timed back from the end: with 2 seconds the second sound starts at 1.8.
        playSoundAfter(seconds - 0.2f, "P008:020");
        QFSprite* heap = sprite(kSugarInPot);
        // The fade changes opacity alone: the heap has to be visible for it to show, and
        // transparent first, or it would appear at once.
        heap->setVisible(true);
        heap->setOpacity(0);
        heap->runAction(fadeIn(seconds));
    };
    pour(skeleton("sugar"), {.spot = node("sugarAnimationPos")->getPosition(),
                             .stages = {{"aniPull", trickle}},
                             .onDone = [this] { jarSteps(); }});
}

void P008HitFlower003::pourJar() {
    const auto tip = [](float) { playSoundAfter(1, "Common:023"); };
    // The flower fades out over the same time in which the mixture fades in, so one turns into the
    // other. The skin is chosen before the fade, so stage 1 is the first look the child sees.
    const auto flow = [this](float seconds) {
        sprite("flower")->runAction(fadeOut(seconds));
        showMixture(1);
        m_mixture->runAction(fadeIn(seconds));
    };
    // The stages use three animations; the last has no callback and adds nothing but its movement.
    pour(skeleton("jar"), {.spot = node("jarAnimationPos")->getPosition() + kJarLift,
                           .stages = {{"aniPull01", tip}, {"aniPull02", flow}, {"aniPull03", {}}},
                           .onDone = [this] { wandSteps(); }});
}

// Stirring

void P008HitFlower003::showMixture(int stage) {
    // Stage 2 selects the skin "mix2", so the skeleton needs a skin for each number passed in.
    m_mixture->setSkin(fmt::format("mix{}", stage));
}

void P008HitFlower003::beginBubbling() {
    playSound(kStirSound);
    // After a pause the same particle system is started again, so no second one piles up on the
    // mixture.
    if (m_bubbles) return m_bubbles->resetSystem();
    m_bubbles = HVUtils::playParticle("particles/guo.plist", m_mixture);
    // Without this the system would remove itself once stopped and its last particles were gone,
    // and there would be nothing left to restart.
    if (m_bubbles) m_bubbles->setAutoRemoveOnFinish(false);
}

void P008HitFlower003::stopBubbling() {
    stopSound(kStirSound);
    if (m_bubbles) m_bubbles->stopSystem();
}

void P008HitFlower003::onMixFinished() {
    QFSprite* wand = sprite("wand");
    // The finger is still on the wand when the last pass completes; the touch is ended first so
    // that dragging does not compete with the move away.
    wand->cancelThisTouch();
    putAway(wand);
    stopBubbling();
    changeFlowerScene();
}

}  // namespace glim
