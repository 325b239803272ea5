/*
 * Cooks the fruit: once the fireplace is built and the pot has fallen, the child flicks the pieces
 * off the plate, pours in two ingredients and stirs until the mix is done. One part starts the
 * next through a callback, and the list of fruit left decides when the flicking is over. prepare()
 * must run first, because it keeps positions from the layout that the pouring needs; liftPlate()
 * has to come before the plate is brought back in. Hints run on the scene and give way as soon as
 * the child touches a piece or a tool.
 */
#include "scenes/p007/PotStep.h"

#include <fmt/core.h>

#include <cmath>

#include "app/HVActionHelper.h"
#include "app/HVTipHelper.h"
#include "app/HVUtils.h"
#include "bridge/Time.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "framework/QFSprite.h"
#include "game/play/Fireplace.h"
#include "game/play/Pouring.h"
#include "game/play/Staging.h"
#include "game/play/Tool.h"
#include "scenes/p007/FruitStep.h"

namespace glim {
namespace {

// Separate tags let one of the two hints be restarted or stopped without the other.
enum Tag : int { kDragHintTag = 7001, kJiggleTag };

constexpr const char* kMagic = "particles/magic.plist";
constexpr const char* kStirSound = "Common:025";

constexpr float kPlateTilt = -20;
/// A finger that has gone further than this, both to the left and down, has flicked.
constexpr Vec2 kFlick{-6, -5};
constexpr float kFruitHintSeconds = 3;

/// Where the sugar waits, from where it pours.
constexpr Vec2 kSugarHome{150, 30};
constexpr float kPourReach = 200;
constexpr float kStirRadius = 250;
constexpr float kToolDelay = 1;
constexpr float kHomeSeconds = 0.3f;

QFBase& baseOf(Node* node) {
    return *QFBase::convertToQFBase(node);
}

}  // namespace

void PotStep::prepare() {
    QFSkeletonAnimation* sugar = m_scene.skeleton("sugar_skeleton");
    // The layout puts the sugar where it pours. That point is kept, and serves the jar too, before
    // the saved position is moved by (150, 30) to the waiting place.
    m_pourPoint = sugar->getSavedPosition();
    sugar->setSavedPosition(m_pourPoint + kSugarHome);

    QFSkeletonAnimation* jar = m_scene.skeleton("jar_skeleton");
    jar->setSavedPosition(m_scene.node("jar_skeleton_location")->getPosition());
    jar->setPositionY(jar->getSavedPosition().y);

    QFSprite* wand = m_scene.sprite("wand");
    // The trail hangs halfway across the wand and three quarters up: on one of 80 by 200, at (40,
    // 150).
    m_wandTrail.attach(wand, {wand->getContentSize().width * 0.5f, wand->getContentSize().height * 0.75f});
    // The juice is hidden with the rest of the pot and left running: only letting go of the wand puts it out.
    for (const char* effect : {"fireParticle", "wand_particle"}) putOut(m_scene.particles(effect));
}

void PotStep::liftPlate() {
    // The plate is tilted while out of sight, and offerFruit() brings it back in from the right.
    m_scene.sprite("plate")->setRotation(kPlateTilt);
    m_scene.sprite("plate")->setVisible(false);
}

void PotStep::start() {
    buildFireplace(m_scene, {.interval = 0.2f, .quietMilliseconds = 400, .onBuilt = [this] { fallPot(); }});
}

void PotStep::silence() {
    // The stirring sound loops, so it is stopped both when the wand is let go and when the scene
    // exits.
    stopSound(kStirSound);
}

void PotStep::fallPot() {
    for (Node* contents : {m_scene.node("mix_skeleton"), m_scene.node("sugar")}) {
        // Visible but fully transparent, because pourIn() later brings the contents out by fading
        // them in.
        contents->setOpacity(0);
        contents->setVisible(true);
    }
    playSound("Common:043");
    QFSprite* pot = m_scene.sprite("pot");
    HVActionHelper::playFallFromSkyAction(pot, pot->getSavedPosition(), 0.3f, [this, pot] {
        m_scene.sprite("pot_b")->setVisible(true);
        pot->runAction(after(0.5, [this] {
            lightFire(m_scene.particles("fireParticle"));
            offerFruit();
        }));
    });
}

void PotStep::showDragToPot(const Node* from) {
    HVTipHelper::playFingerDragTip(&m_scene, from->getWorldPosition(), m_scene.sprite("pot_b")->getWorldPosition());
}

// The fruit

void PotStep::offerFruit() {
    // Starts afresh with the banana and adds the four plum halves, five pieces in all. A piece
    // leaves the list when it lands in the pot.
    m_fruitLeft = {m_scene.skeleton("peeled_banana")};
    for (const char* half : kPlumHalves) m_fruitLeft.emplace_back(m_scene.sprite(half));

    for (Node* fruit : m_fruitLeft) {
        QFBase& base = baseOf(fruit);
        base.saveCurrentProperties();
        base.noClickMoveEffect();
        base.setOnTouchAble([this](Node*, QFTouchEvent*) {
            hideFruitHints();
            return true;
        });
        base.setOnWillMoveTo([this](Node* touched, QFTouchEvent* event) {
            // Both parts must pass the limit: (-8, -7) is a flick, while (-8, -3) and (-6, -9) are
            // not. The answer is false either way, so the piece does not follow the finger.
            if (event->offset.x < kFlick.x && event->offset.y < kFlick.y) flick(touched);
            return false;
        });
    }
    QFSprite* plate = m_scene.sprite("plate");
    HVActionHelper::playEaseMoveInScreenAction(plate, Side::Right, plate->getSavedPosition(), 0, {}, true);
    showFruitHints(1);
}

void PotStep::flick(Node* fruit) {
    // Disabled at once, so that the piece cannot be flicked twice and jiggleFruit() leaves it
    // alone in flight. The touch still under way is cancelled as well.
    baseOf(fruit).setEnabled(false, true);
    baseOf(fruit).cancelThisTouch();
    playSound("Common:005");

    const Node* sugar = m_scene.sprite("sugar");
    fruit->stopAllActions();
    // Placed one step below the sugar, so that the sugar is drawn over the fruit. This must come
    // before pathIntoPot(), which works out its target in the space of the fruit's current parent.
    HVUtils::reorderNodeToOtherParent(fruit, sugar->getParent(), sugar->getLocalZOrder() - 1);
    fruit->runAction(sequence(pathIntoPot(fruit), call([this, fruit] { onFruitInPot(fruit); })));
}

Action* PotStep::pathIntoPot(Node* fruit) {
    // The banana is the one skeleton among the pieces, so the cast tells it from the plum halves.
    // The closing delay holds the sequence until its animation has played out.
    if (auto* banana = dynamic_cast<QFSkeletonAnimation*>(fruit)) {
        return sequence(moveTo(0.3, m_scene.node("banana_pull")->getPosition()),
                        call([banana] { banana->playAnimation("aniPull", false); }),
                        delay(banana->getAnimationDuration("aniPull")));
    }
    const Vec2 plateEdge = fruit->getParent()->convertToNodeSpace(worldPointOf(m_scene.sprite("plate"), {0, 0.5f}));
    // The counter gives out the places in the order of flicking, whichever half it is.
    const Node* place = m_scene.node(fmt::format("plum{}_location", ++m_halvesDropped));
    return sequence(spawn(moveTo(0.3, plateEdge), rotateBy(0.3, service<Random>().range(180, 540))),
                    moveTo(0.5, place->getPosition()));
}

void PotStep::onFruitInPot(Node* fruit) {
    // Pieces that land in quick succession share one burst and its sounds.
    if (QFUtils::canClick("magic", 300)) {
        // Beside the sugar, which is still transparent, and not on it.
        playEffectBeside(kMagic, m_scene.sprite("sugar"));
        playSound("P007:020");
        playSound("P007:023");
    }
    // Counted on landing and not on flicking, so that the sugar does not arrive while a piece is
    // still in the air.
    std::erase_if(m_fruitLeft, [fruit](const Node* listed) { return listed == fruit; });
    if (!m_fruitLeft.empty()) return showFruitHints(kFruitHintSeconds);

    // A piece that landed after the last touch has started the hints again, so they are stopped
    // once more.
    hideFruitHints();
    putAway(m_scene.sprite("plate"));
    // The second offer sits in the callback of the first, so the jar comes only after the sugar
    // has been poured.
    offer({"sugar_skeleton", "Common:022", "sugar"}, [this] {
        offer({"jar_skeleton", "Common:023", "mix_skeleton"}, [this] { offerWand(); });
    });
}

void PotStep::showFruitHints(float wait) {
    restart(&m_scene, kDragHintTag, after(wait, [this] { showDragToPot(m_scene.sprite("plate")); }));
    remind(&m_scene, kJiggleTag, kFruitHintSeconds, [this] { jiggleFruit(); });
}

void PotStep::hideFruitHints() {
    m_scene.stopAllActionsByTag(kDragHintTag);
    m_scene.stopAllActionsByTag(kJiggleTag);
    // A finger that is already showing outlives the timer that started it, and has to be stopped
    // separately.
    HVTipHelper::stopFingerDragTip(&m_scene);
}

void PotStep::jiggleFruit() {
    std::vector<Node*> onPlate;
    for (Node* fruit : m_fruitLeft) {
        // A disabled piece is on its way into the pot, and restoring it would pull it back towards
        // the plate.
        if (!baseOf(fruit).isEnabled()) continue;
        HVActionHelper::restoreNodeToSavedProperty(fruit, 0.1f);
        onPlate.push_back(fruit);
    }
    // With all the remaining pieces in flight there is nothing to pick from.
    if (!onPlate.empty()) HVActionHelper::playDeformationAction(service<Random>().pick(onPlate));
}

// Sugar and honey

void PotStep::offer(const Ingredient& ingredient, const Callback& next) {
    QFSkeletonAnimation* vessel = m_scene.skeleton(ingredient.vessel);
    // Measures from the finger, not from the vessel, and only sideways. The tool is read when the
    // test runs, by which time attach() has set it.
    const auto isOverPot = [this] {
        return std::abs(m_vessel->getFinger().x - m_scene.sprite("hint")->getWorldPosition().x) < kPourReach;
    };
    // The drop callback copies the ingredient and the next step, since it runs long after the
    // caller's temporaries are gone.
    m_vessel = Tool::attach(vessel, {.idle = ToolRules::Idle::Hover,
                                     .onPickUp = [this] { HVTipHelper::stopFingerDragTip(&m_scene); },
                                     .isAtTarget = isOverPot,
                                     .onDrop = [=, this] { pourIn(ingredient, next); },
                                     .homeSeconds = kHomeSeconds,
                                     .catchableOnTheWayHome = true});
    HVTipHelper::playMoveinScaleSupenTip(vessel, Side::Right, kToolDelay);
    HVUtils::delayExecuteWithNode(vessel, 2, [this, vessel] { showDragToPot(vessel); });
}

void PotStep::pourIn(const Ingredient& ingredient, const Callback& next) {
    QFSkeletonAnimation* vessel = m_scene.skeleton(ingredient.vessel);
    const auto flow = [this, ingredient](float seconds) {
        playSound(ingredient.sound);
        m_scene.node(ingredient.inPot)->runAction(fadeIn(seconds));
    };
    const auto leave = [this, vessel, next] {
        // The next part begins before this vessel is put away, so the two overlap.
        next();
        const Node* hint = m_scene.sprite("hint");
        if (ParticleSystem* magic = playEffectBeside(kMagic, hint)) magic->setLocalZOrder(hint->getLocalZOrder());
        playSound("Common:037");
        putAway(vessel);
    };
    // Only the second of the three stages has a callback: there the sound plays and the ingredient
    // fades in over the seconds it is given.
    pour(vessel, {.spot = m_pourPoint,
                  .approachSeconds = 0.2f,
                  .startsOnTheWay = true,
                  .stages = {{"aniPull01", {}}, {"aniPull02", flow}, {"aniPull03", {}}},
                  .onDone = leave});
}

// The wand

void PotStep::offerWand() {
    QFSprite* hint = m_scene.sprite("hint");
    const auto hideHint = [hint] {
        hint->stopAllActions();
        hint->setVisible(false);
    };
    // Must be ready before the wand can be taken, because dragging it calls stir().
    m_stirring.prepare(m_scene.skeleton("mix_skeleton"),
                       {.onFirstStir = hideHint, .onDone = [this] { onMixFinished(); }});

    QFSprite* wand = m_scene.sprite("wand");
    Tool::attach(wand, {.idle = ToolRules::Idle::Hover,
                        .onPickUp = [this] { takeWand(); },
                        .onDrag = [this] { moveWand(); },
                        .onMiss = [this] { dropWand(); },
                        .homeSeconds = kHomeSeconds,
                        .catchableOnTheWayHome = true});
    HVTipHelper::playMoveinScaleSupenTip(wand, Side::Right, kToolDelay);
    hint->runAction(
        sequence(delay(kToolDelay), show(), call([this] { rekindle(m_scene.particles("wand_particle")); })));
}

void PotStep::takeWand() {
    loopSound(kStirSound, 0.3f);
    m_wandTrail.start();
    // The target blinks only until the first stir, which hides it.
    if (!m_stirring.hasBegun()) HVActionHelper::playBlinkForeverAction(m_scene.sprite("hint"));
}

void PotStep::moveWand() {
    m_wandTrail.follow();
    // The tip of the wand counts, not its middle. Further than 250 from the target the trail still
    // follows, but nothing is stirred.
    if (m_wandTrail.getTip().distance(m_scene.sprite("hint")->getWorldPosition()) < kStirRadius) m_stirring.stir();
}

void PotStep::dropWand() {
    silence();
    m_wandTrail.stop();
    m_stirring.pause();
    m_scene.particles("fruit_particle")->stopSystem();
    QFSprite* hint = m_scene.sprite("hint");
    hint->stopAllActions();
    // Stopped blinking may leave the hint shown or hidden, so this is set outright: it comes back
    // only if no stirring has begun.
    hint->setVisible(!m_stirring.hasBegun());
}

void PotStep::onMixFinished() {
    QFSprite* wand = m_scene.sprite("wand");
    // The child may still be holding the wand. The touch is cancelled so that it cannot hold the
    // wand back, and dropWand() is called directly to end the sound and the trail before the wand
    // leaves.
    wand->cancelThisTouch();
    dropWand();
    HVActionHelper::playEaseMoveOutScreenAction(wand, Side::Right, false, 0, true);
    finish();
}

}  // namespace glim
