/*
 * Builds hints from timed actions that run on the hinted node itself or on a hand image added to a
 * host. Where a hint has a tag, starting it again replaces the earlier run. No pointers to hands
 * are kept: playing and stopping both find them by name among the host's children. Hints that wait
 * go through `startLater`, and the circle hint hangs a helper node on the circle to time its
 * ripples.
 */
#include "app/HVTipHelper.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "app/Choreography.h"
#include "app/Common.h"
#include "app/HVUtils.h"
#include "engine/core/Service.h"
#include "framework/QFSprite.h"

namespace glim::HVTipHelper {

using namespace choreography;

namespace {

constexpr const char* kHandImage = "game/01_common/ui/finger_001.png";
constexpr Vec2 kFingertip{0.3f, 1};
constexpr const char* kDragHandName = "finger_drag_tip";
constexpr int kDragHandZ = 3000;
constexpr int kPointHandZ = 10000;
// One past the last tag of `HVTipHelper::Tag`; a tag appended to that enum would get the same
// number.
constexpr int kHandLeavingTag = kPointHandTag + 1;
constexpr float kHandFadeSeconds = 0.1f;
constexpr float kStopSeconds = 0.2f;
constexpr float kDragSpeed = 250;
constexpr float kLongestDragSeconds = 1.5f;

// The hand rests at the point plus `offset` and pokes halfway in: with {-16, 0} and a point at x
// 100 it moves between 84 and 92.
struct Pointing {
    float rotation;
    Vec2 offset;
};

/// By `Side`.
constexpr Pointing kPointings[] = {{90, {-16, 0}}, {-90, {16, 0}}, {180, {0, 16}}, {0, {0, -16}}};

constexpr const char* kRippleName = "circle_action_node";
constexpr float kRippleScale = 1.3f;

/// Times a circle's ripples from among its children, where stopping the circle's own actions does not reach.
struct Ripple : Node {
    // Weak, because the copy is a child of the circle's parent and can go before this node does.
    Weak<QFSprite> twin;
};

// One flag shared by all bouncing nodes, so a newly started bounce also resets the rhythm of the
// others.
struct BounceSound {
    bool isDue = false;
};

std::string pointHandName(Side side) {
    return fmt::format("finger_point_tip_{}", static_cast<int>(side));
}

/// The host's hand of that name, called back if it was leaving, or a new one at `position`.
QFSprite* summonHand(Node* host, const std::string& name, int z, Vec2 position) {
    if (!host) return nullptr;
    if (auto* hand = dynamic_cast<QFSprite*>(host->getChildByName(name))) {
        // Without this the fade-out begun by `dismissHand` would go on and make the new hint
        // transparent.
        hand->stopAllActionsByTag(kHandLeavingTag);
        // A blinking hint may have been stopped while the hand was hidden.
        hand->setVisible(true);
        return hand;
    }
    QFSprite* hand = QFSprite::create(kHandImage);
    if (!hand) return nullptr;
    hand->setName(name);
    hand->setAnchorPoint(kFingertip);
    hand->setPosition(position);
    host->addChild(hand, z);
    return hand;
}

// The hand stays with the host, transparent, for `summonHand` to find again. Stopping all actions
// also cancels a hint that is still waiting to start, and it has to come before the fade, which it
// would otherwise stop too.
void dismissHand(Node* host, const std::string& name) {
    if (Node* hand = host ? host->getChildByName(name) : nullptr) {
        hand->stopAllActions();
        hand->runAction(fadeOut(kStopSeconds), kHandLeavingTag);
    }
}

/// The node is transparent until the hint starts.
void startLater(Node* node, float wait, int tag, Action* hint) {
    // The delayed call replaces only a call that is still waiting, so a hint already running under
    // the tag is stopped here.
    node->stopAllActionsByTag(tag);
    node->setOpacity(0);
    // The `Ref` keeps the action alive through the wait, while no node is running it yet.
    HVUtils::delayExecuteWithNode(node, wait, [node, tag, hint = Ref(hint)] { node->runAction(hint, tag); });
}

Ripple* rippleOf(QFSprite* circle) {
    return dynamic_cast<Ripple*>(circle->getChildByName(kRippleName));
}

// Saves after scaling, so that `runCircleScaleAction` starts each ripple from 1.3 and not from the
// scale before.
void readyForRipples(QFSprite* circle) {
    circle->setVisible(false);
    circle->setScale(kRippleScale);
    circle->saveCurrentProperties();
}

}  // namespace

void playBounceTip(Node* node, int times, bool playSound) {
    if (!node) return;
    service<BounceSound>().isDue = false;
    // The flag starts false and flips on each round: the first is silent, the second sounds, the
    // third is silent again.
    Action* soundEveryOtherTime = call([playSound] {
        bool& isDue = service<BounceSound>().isDue;
        if (playSound && isDue) Common::sound().play(kBounceSound);
        isDue = !isDue;
    });
    const float s = Home(node).scale.x;
    Action* pulses = repeat(sequence(scaleTo(0.15, 1.1f * s), scaleTo(0.15, s)), 3);
    // This is the tag of `HVTipHelper`, not its namesake in `HVActionHelper`, so the two kinds of
    // bounce do not replace each other.
    restart(node, kBounceTag, repeated(sequence(soundEveryOtherTime, pulses, delay(1.5)), times));
}

void playRepeatFadeTip(Node* node, float wait) {
    if (!node) return;
    node->setVisible(true);
    startLater(node, wait, kFadeTag, repeatForever(sequence(fadeIn(1.5), fadeTo(1.5, 20))));
}

void playMoveinScaleSupenTip(Node* node, Side side, float wait) {
    auto* base = dynamic_cast<QFBase*>(node);
    if (!base) return;
    node->stopAllActions();
    HVUtils::setNodeOutScreen(node, side);
    // Has to follow `setNodeOutScreen`, which makes the node visible.
    node->setVisible(false);
    const bool wasEnabled = base->isEnabled();
    setTouchable(node, false);

    Action* wobble = sequence(scaleTo(0.15, 0.9f), scaleTo(0.15, 1.05f), scaleTo(0.15, 0.95f), scaleTo(0.15, 1));
    node->runAction(sequence(show(), delay(wait), slideIn(base->getSavedPosition(), true), wobble,
                             call([node, wasEnabled] { setTouchable(node, wasEnabled); }),
                             after(0.3, [node] { HVActionHelper::playSuspenAction(node); })));
}

void stopPropertyTip(Node* node, bool animated) {
    auto* base = dynamic_cast<QFBase*>(node);
    if (!base) return;
    // Comes before the restoring, or a running hint would go on changing the values just brought
    // back.
    node->stopAllActions();
    const float seconds = animated ? kStopSeconds : 0;
    base->restoreSavedOpacity(seconds);
    base->restoreSavedPosition(seconds);
    base->restoreSavedScale(seconds);
    base->restoreSavedRotation(seconds);
}

QFSprite* playFingerDragTip(Node* host, Vec2 from, Vec2 to, float wait, int times, Callback callback, float moveTime) {
    QFSprite* hand = summonHand(host, kDragHandName, kDragHandZ, from);
    if (!hand) return nullptr;
    const bool isVertical = std::abs(to.y - from.y) > std::abs(to.x - from.x);
    hand->setRotation(isVertical ? -90 : 0);
    hand->setPosition(from);
    hand->setUserTag(0);

    // 200 units take 0.8 s; 500 would take 2 s and are cut to 1.5 s. A move time that is passed in
    // is not capped.
    const float seconds = moveTime != 0 ? moveTime : std::min(from.distance(to) / kDragSpeed, kLongestDragSeconds);
    // Makes new actions at each call, as the cycle below holds two separate drags. The hand jumps
    // back to `from` only after it has faded out.
    const auto drag = [&] {
        return sequence(fadeIn(kHandFadeSeconds), moveTo(seconds, to), fadeOut(kHandFadeSeconds), place(from));
    };
    startLater(hand, wait, kDragHandTag,
               repeated(sequence(call(std::move(callback)), drag(), delay(0.3), drag(), delay(5)), times));
    return hand;
}

QFSprite* playFingerTouchTip(Node* host, Vec2 position, float pause) {
    QFSprite* hand = summonHand(host, kDragHandName, kPointHandZ, position);
    if (!hand) return nullptr;
    // The hand is shared with the drag hint, which may have left it transparent.
    hand->setOpacity(255);
    hand->runAction(repeatForever(sequence(blink(2, 4), hide(), delay(pause))));
    return hand;
}

void stopFingerDragTip(Node* host) {
    dismissHand(host, kDragHandName);
}

QFSprite* playFingerPointTip(Node* host, Side side, Vec2 worldPoint, float wait, int times) {
    QFSprite* hand = summonHand(host, pointHandName(side), kPointHandZ, {});
    if (!hand) return nullptr;
    const auto& [rotation, offset] = kPointings[static_cast<int>(side)];
    const Vec2 point = host->convertToNodeSpace(worldPoint);
    hand->setRotation(rotation);
    hand->setPosition(point + offset);
    hand->saveCurrentProperties();

    Action* pokes = repeat(sequence(moveTo(0.15, point + offset / 2), moveTo(0.15, point + offset)), 4);
    startLater(hand, wait, kPointHandTag,
               repeated(sequence(fadeIn(kHandFadeSeconds), pokes, fadeOut(kHandFadeSeconds), delay(2)), times));
    return hand;
}

void stopFingerPointTip(Node* host) {
    for (Side side : {Side::Left, Side::Right, Side::Top, Side::Bottom}) dismissHand(host, pointHandName(side));
}

void playCircleTip(QFSprite* circle, float interval) {
    if (!circle || !circle->getParent()) return;
    // Removes the helper and copy of an earlier run and brings back the circle's opacity, before
    // the clone is made and the properties are saved.
    stopCircleTip(circle);
    auto* twin = dynamic_cast<QFSprite*>(circle->cloneToNode(circle->getParent(), circle->getLocalZOrder() + 1));
    if (!twin) return;
    readyForRipples(circle);
    readyForRipples(twin);

    auto* ripple = make<Ripple>();
    ripple->setName(kRippleName);
    ripple->twin = twin;
    circle->addChild(ripple);
    Action* inTurn = sequence(after(interval, [circle] { runCircleScaleAction(circle); }),
                              after(interval, [ripple] { runCircleScaleAction(ripple->twin); }));
    // The circle and its copy take turns, so each starts again after two intervals. A ripple lasts
    // 1.3 s, so with an interval below 0.65 s it is cut short by the next one. At 0.7 s a full
    // round takes 6 * 0.7 + 1.5 = 5.7 s.
    ripple->runAction(repeatForever(sequence(repeat(inTurn, 3), delay(1.5))));
}

void runCircleScaleAction(QFSprite* circle) {
    if (!circle) return;
    circle->stopAllActions();
    circle->setOpacity(0);
    circle->setVisible(true);
    circle->restoreSavedScale(0);
    const float opacity = circle->getSavedOpacity();
    // Relative to the saved opacity, since the current one was just set to 0: a saved 200 rises to
    // 140 and then sinks to 20.
    Action* glow = sequence(fadeTo(0.3, toChannel(0.7f * opacity)), fadeTo(0.9, toChannel(0.1f * opacity)));
    circle->runAction(sequence(delay(0.1), spawn(scaleTo(1.2, 0.01f * circle->getSavedScale()), glow)));
}

void stopCircleTip(QFSprite* circle) {
    if (!circle) return;
    if (Ripple* ripple = rippleOf(circle)) {
        if (ripple->twin) ripple->twin->removeFromParent();
        ripple->removeFromParent();
        // Otherwise the next hint would take a ripple's faded look for the circle's own.
        circle->restoreSavedOpacity(0);
    }
    circle->stopAllActions();
    circle->setVisible(false);
}

}  // namespace glim::HVTipHelper
