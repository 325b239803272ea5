/*
 * Leads the child through preparing the fruit: peel a banana, cut two plums with a sword, flick
 * out their pits, and watch everything fly to the plate. Each stage sets up the touches of the
 * next, from start() through peelBanana(), cutPlum() and flickPit() to plumFlyIntoPlate(), which
 * ends the step. Counters of cut plums and removed pits decide when a stage is over. Fruit goes to
 * the plate by taking on the parent, position, rotation and scale of a marker node there.
 */
#include "scenes/p007/FruitStep.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/HVActionHelper.h"
#include "app/HVTipHelper.h"
#include "app/HVUtils.h"
#include "bridge/Time.h"
#include "engine/scene/Director.h"
#include "framework/QFSkeletonAnimation.h"
#include "framework/QFSprite.h"
#include "game/play/Staging.h"
#include "game/play/Tool.h"

namespace glim {
namespace {

constexpr const char* kSparks = "particles/lizi.plist";
constexpr const char* kChime = "Common:010";
constexpr const char* kPraise = "P007:007";

constexpr float kPeelPauseSeconds = 1.5f;
/// However the banana is touched, it is peeled once.
constexpr std::int64_t kPeelOnceMs = 1000;
constexpr float kSwordDelay = 4.3f;
constexpr int kPlumCount = 2;

// In fractions of the sword's and of a plum's picture
constexpr Vec2 kBlade{0.3f, 0.6f};
constexpr Vec2 kPlumTop{0.6f, 1};
constexpr Vec2 kFirstPlumAim{0.5f, 1};

std::string plumName(int number) {
    return fmt::format("plum{}", number);
}

}  // namespace

void FruitStep::prepare() {
    HVUtils::setIsShowLayerJsonNodes(m_scene.layout(), false, {"peeled_banana", "banana_peel"});
}

void FruitStep::start() {
    fallFruitFromSky("banana", 0.5f);
    setPeelBananaEvent();
    showArrow("banana", 1.3f);
}

// The layout's saved position is where the fruit lands. Its shadow appears only then, before
// onLanding is told.
void FruitStep::fallFruitFromSky(const std::string& name, float wait, const Callback& onLanding) {
    QFSprite* fruit = m_scene.sprite(name);
    playSoundAfter(wait, "P007:013");
    HVActionHelper::playFallFromSkyAction(fruit, fruit->getSavedPosition(), wait, [=, this] {
        m_scene.setSceneJsonNodeShadowIsVisible(fruit, true);
        notify(onLanding);
    });
}

void FruitStep::showArrow(const std::string& fruit, float wait) {
    HVTipHelper::playRepeatFadeTip(m_scene.sprite(fruit + "_arrow"), wait);
}

void FruitStep::hideArrow(const std::string& fruit) {
    QFSprite* arrow = m_scene.sprite(fruit + "_arrow");
    // The repeating fade has to be stopped first, or it would go on working against this fade-out.
    arrow->stopAllActions();
    arrow->runAction(fadeOut(0.15));
}

// Under the same parent, the marker's position, rotation and scale mean the same for the fruit. So
// this has to come before the flight of landOnPlate(), which copies those values.
void FruitStep::joinPlate(Node* fruit, const Node* spot) {
    HVUtils::reorderNodeToOtherParent(fruit, spot->getParent(), spot->getLocalZOrder());
}

Action* FruitStep::landOnPlate(const Node* spot, float seconds) {
    Action* flight = spawn(moveTo(seconds, spot->getPosition()), rotateTo(seconds, spot->getRotation()),
                           scaleTo(seconds, spot->getScale()));
    return sequence(flight, call([this] {
                        playSound("P007:019");
                        playSound(kChime);
                        HVUtils::playParticle("particles/magic002.plist", m_scene.sprite("plate"));
                    }));
}

// The banana

void FruitStep::setPeelBananaEvent() {
    QFSprite* banana = m_scene.sprite("banana");
    banana->noClickMoveEffect();
    banana->setOnTouchAble([this](Node*, QFTouchEvent*) {
        hideArrow("banana");
        return true;
    });
    banana->setOnWillMoveTo([this, banana](Node*, QFTouchEvent* event) {
        // A downward drag peels at once, without waiting for the finger to lift; a plain click is
        // handled in the touch's end.
        if (event->isDragOutDown(30, 50, 10)) {
            banana->cancelThisTouch();
            peelBanana();
        }
        return false;
    });
    banana->setOnTouchEnded([this](Node*, QFTouchEvent* event) {
        if (event->isClick()) peelBanana();
    });
}

void FruitStep::peelBanana() {
    // Both a drag and a click lead here, and a second call would start the plums and the sword
    // again. The key lets one call through per 1000 ms, and the banana is hidden right after the
    // first.
    if (!QFUtils::canClick("peel_banana", kPeelOnceMs)) return;
    QFSprite* banana = m_scene.sprite("banana");
    banana->setVisible(false);
    playEffectBeside("particles/peel.plist", banana);
    playEffectBeside(kSparks, banana);
    playSound("P007:012");
    playSound(kChime);

    Node* peeled = m_scene.skeleton("peeled_banana");
    const Node* spot = m_scene.node("banana_plate");
    peeled->setVisible(true);
    joinPlate(peeled, spot);
    // The peeled banana rests for 1.5 seconds, flies for 0.5 and lands at 2, a second before the
    // first plum starts to fall.
    peeled->runAction(sequence(after(kPeelPauseSeconds, [this] { clearPeelAway(); }), landOnPlate(spot, 0.5f),
                               call([] { HVUtils::playVoice(kPraise); })));
    m_scene.sprite("banana_peel")->setVisible(true);

    // The waits run one after the other: plum 1 falls after 3 seconds and plum 2 after 3.5.
    m_scene.runAction(sequence(after(3, [this] { dropPlum(1); }), after(0.5, [this] { dropPlum(2); })));
    setCutPlumEvent();
}

void FruitStep::clearPeelAway() {
    // Far enough to leave the widest screen too.
    const float distance = std::max(800.0f, visibleSize().width * 0.6f);
    // The shadow is reached through the banana, so it is hidden while the banana still exists.
    m_scene.setSceneJsonNodeShadowIsVisible(m_scene.sprite("banana"), false);
    m_scene.sprite("banana")->removeFromParent();
    playSound("P007:024");
    m_scene.sprite("banana_peel")->runAction(sequence(moveBy(0.5, {-distance, 0}), removeSelf()));
}

// The plums

void FruitStep::dropPlum(int number) {
    // The arrow is tied to the landing, so it doesn't point at a plum that is still in the air.
    fallFruitFromSky(plumName(number), 0, [this, number] { showArrow(plumName(number), 1); });
}

void FruitStep::setCutPlumEvent() {
    QFSprite* sword = m_scene.sprite("sword");
    // Each drag step stores the plum struck, if any; isAtTarget tests that value, and onDrop may
    // read it only because the test found one. The stroke is reset at every pick-up, so a new grip
    // doesn't continue the old movement.
    m_sword = Tool::attach(sword, {.idle = ToolRules::Idle::Hover,
                                   .gripSeconds = 0.2f,
                                   .onPickUp = [this] { m_stroke.reset(); },
                                   .onDrag = [this] { m_struckPlum = moveBlade(); },
                                   .test = ToolRules::Test::WhileDragging,
                                   .isAtTarget = [this] { return m_struckPlum.has_value(); },
                                   .onDrop = [this] { cutPlum(*m_struckPlum); },
                                   .catchableOnTheWayHome = true});
    HVTipHelper::playMoveinScaleSupenTip(sword, Side::Right, kSwordDelay);
}

// Offers the stroke only the plums that are still visible. cutPlum() hides a plum, so one that has
// been cut can't be struck again.
std::optional<int> FruitStep::moveBlade() {
    std::vector<PlumStroke::Plum> whole;
    for (int number = 1; number <= kPlumCount; ++number) {
        const Node* plum = m_scene.sprite(plumName(number));
        if (!plum->isVisible()) continue;
        // The first plum is aimed at the middle of its top edge, the other a little to the right
        // of it; the second point is the same for both.
        const Vec2 aim = number == 1 ? kFirstPlumAim : kPlumTop;
        whole.push_back({number, worldPointOf(plum, aim), worldPointOf(plum, kPlumTop)});
    }
    return m_stroke.move(worldPointOf(m_scene.sprite("sword"), kBlade), whole, QFUtils::millisecond());
}

void FruitStep::cutPlum(int number) {
    const std::string name = plumName(number);
    QFSprite* plum = m_scene.sprite(name);
    playSound("P007:014");
    playSound(kChime);
    playEffectAt(kSparks, &m_scene, plum->getWorldPosition());
    hideArrow(name);
    plum->setVisible(false);
    m_scene.setSceneJsonNodeShadowIsVisible(plum, false);
    for (const char* side : {"_left", "_right"}) {
        QFSprite* half = m_scene.sprite(name + side);
        half->setVisible(true);
        m_scene.setSceneJsonNodeShadowIsVisible(half, true);
    }

    // After the first cut the count is 1 and the sword goes home for another stroke. After the
    // second it is 2, so the pits become touchable and the sword leaves for good.
    if (++m_plumsCut < kPlumCount) return m_sword->goHome();
    for (int pit = 1; pit <= kPlumCount; ++pit) setPitEvent(pit);
    playSound(kPraise);
    HVActionHelper::playEaseMoveOutScreenAction(m_scene.sprite("sword"), Side::Bottom, true, 0, true);
}

void FruitStep::setPitEvent(int number) {
    QFSprite* pit = m_scene.sprite(fmt::format("pit{}", number));
    pit->noClickMoveEffect();
    pit->setMoveAble(true);
    // A mere touch is enough: the pit is flicked at once, and false is returned because no drag is
    // to follow.
    pit->setOnTouchAble([this, number](Node*, QFTouchEvent*) {
        flickPit(number);
        return false;
    });
    HVTipHelper::playCircleTip(m_scene.sprite(fmt::format("pit{}_tip", number)), 1);
}

void FruitStep::flickPit(int number) {
    QFSprite* pit = m_scene.sprite(fmt::format("pit{}", number));
    // Disabled before anything else, so that a second touch can't count the same pit twice.
    pit->setEnabled(false);
    playSound("P007:017");
    playSound(kChime);
    HVTipHelper::stopCircleTip(m_scene.sprite(fmt::format("pit{}_tip", number)));
    playEffectAt(kSparks, &m_scene, pit->getWorldPosition());

    // Counted at the touch, not when the pit has fallen. The pit touched last, whichever it is,
    // starts the flight to the plate after its own fall of 0.5 seconds.
    const bool isLast = ++m_pitsRemoved == kPlumCount;
    pit->runAction(sequence(spawn(moveBy(0.5, {0, -500}), rotateBy(0.5, 360)), hide(),
                            isLast ? call([this] { plumFlyIntoPlate(); }) : nullptr));
}

void FruitStep::plumFlyIntoPlate() {
    m_scene.stars().lightToStar(1, true, true);
    float wait = 0.3f;
    for (const char* name : kPlumHalves) {
        QFSprite* half = m_scene.sprite(name);
        const Node* spot = m_scene.node(fmt::format("{}_plate", name));
        // The half changes its parent only when its wait is over, so until then it stays drawn
        // where it was cut.
        Action* takeOff = after(wait, [this, half, spot] {
            m_scene.setSceneJsonNodeShadowIsVisible(half, false);
            joinPlate(half, spot);
        });
        // Comparing the pointers is enough, as the name comes from this same array. Only the last
        // half carries finish(), half a second after it lands.
        const bool isLast = name == kPlumHalves.back();
        half->runAction(
            sequence(takeOff, landOnPlate(spot, 0.3f), isLast ? after(0.5, [this] { finish(); }) : nullptr));
        // The halves take off at 0.3, 0.7, 1.1 seconds and so on. A flight lasts 0.3, so each
        // lands before the next one leaves, and their sounds stay apart.
        wait += 0.4f;
    }
}

}  // namespace glim
