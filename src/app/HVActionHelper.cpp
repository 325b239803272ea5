/*
 * Builds canned animations as sequences of steps and starts them under a tag for each kind, so
 * that starting one again replaces the run in progress. The return to the saved state is the
 * exception: it stops every action of the node and runs without a tag. Several effects work from
 * the rest place and scale in `Home`, so a framework node interrupted halfway does not carry the
 * distortion into the next run. A null node is left alone, and the functions that return a float
 * give 0 for it.
 */
#include "app/HVActionHelper.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "app/Choreography.h"
#include "app/HVUtils.h"
#include "app/ParabolaMove.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "framework/QFBase.h"
#include "list/QFScrollLayer.h"

namespace glim::HVActionHelper {

using namespace choreography;

namespace {

constexpr float kCloudSpeed = 20;
constexpr float kCloudMargin = 100;
constexpr float kShortestCloudLeg = 400;
constexpr float kDemoScrollSpeed = 600;
// A shorter duration than this makes `restoreNodeToSavedProperty` set the values at once.
constexpr float kInstant = 0.01f;

// Names of lists whose demonstration has been given, shared by all calls of
// `playScrollBarDemoAction`.
struct DemonstratedLists {
    std::set<std::string, std::less<>> names;
};

/// Hands the node back to the player, and then to whoever sent it.
Action* arrive(Node* node, Callback callback) {
    // In this order, a callback that disables the node again has the last word.
    return call([node, callback = std::move(callback)] {
        setTouchable(node, true);
        notify(callback);
    });
}

/// The more room there is on a side, the likelier the cloud goes that way.
float nextCloudLeg(float x) {
    Random& random = service<Random>();
    // At x = 400 in a window 1363 wide there are 300 units on the left and 863 on the right, so
    // the cloud goes left with a chance of 300 / 1163, about 26 percent.
    const float leftRoom = x - kCloudMargin;
    const float rightRoom = visibleSize().width - kCloudMargin - x;
    // The fixed part can carry a cloud past the margin. The next leg then leads back, since that
    // side has no room left.
    const auto leg = [&random](float room) { return kShortestCloudLeg + random.below(static_cast<int>(room)); };

    if (leftRoom <= 0) return rightRoom > 0 ? leg(rightRoom) : 0;
    const bool goesLeft = rightRoom <= 0 || leftRoom / (leftRoom + rightRoom) > random.unit();
    return goesLeft ? -leg(leftRoom) : leg(rightRoom);
}

}  // namespace

float playDeformationAction(Node* node, Node* shadow) {
    if (!node) return 0;
    const Home home(node);
    // Only the x scale is used, for both axes and for the shadow too, so node and shadow are
    // expected to rest at one uniform scale.
    const float s = home.scale.x;
    restart(node, kDeformationTag,
            sequence(scaleTo(0.1, 1.1f * s, 0.9f * s),
                     spawn(scaleTo(0.3, 0.9f * s, 1.1f * s), moveTo(0.2, home.position + Vec2(0, 20))),
                     moveTo(0.3, home.position), scaleTo(0.1, 1.1f * s, 0.9f * s), scaleTo(0.1, s)));
    if (shadow) {
        restart(shadow, kDeformationTag,
                sequence(scaleTo(0.1, 1.1f * s), scaleTo(0.3, 0.6f * s), scaleTo(0.3, s), scaleTo(0.1, 1.1f * s),
                         scaleTo(0.1, s)));
    }
    // The steps take 0.1 + 0.3 + 0.3 + 0.1 + 0.1 seconds, as a spawn lasts as long as its longer
    // part. The shadow's steps add up to the same, which keeps the two together.
    return 0.9f;
}

float playWhereaboutsAction(Node* node) {
    if (!node) return 0;
    const Home home(node);
    const float s = home.scale.x;
    restart(
        node, kWhereaboutsTag,
        sequence(scaleTo(0.1, s, 0.85f * s), spawn(scaleTo(0.1, s, 1.15f * s), moveTo(0.1, home.position + Vec2(0, 5))),
                 moveTo(0.1, home.position), scaleTo(0.1, s, 0.85f * s), scaleTo(0.1, s)));
    return 0.6f;
}

Action* playBlinkForeverAction(Node* node) {
    if (!node) return nullptr;
    // Each round ends hidden, so the next must begin with `show`.
    return restart(node, kBlinkTag, repeatForever(sequence(show(), blink(3, 6), hide(), delay(3))));
}

float playBounceAction(Node* node, int times, bool playSound) {
    if (!node) return 0;
    const Vec2 s = Home(node).scale;
    // The factors apply to the rest scale, not to the step before, so the closing `swell(1)` lands
    // exactly on it.
    const auto swell = [s](float factor) { return scaleTo(0.15, s.x * factor, s.y * factor); };
    Action* bounce = sequence(soundAction(kBounceSound, playSound), swell(0.8f), swell(1.1f), swell(0.9f), swell(1));
    restart(node, kBounceTag, repeated(sequence(bounce, delay(3)), times));
    return 0.6f * times;
}

Action* playBreathAction(Node* node, bool alternateAxes) {
    if (!node) return nullptr;
    const Vec2 full = Home(node).scale;
    const Vec2 small = full * 0.95f;
    // With alternating axes one side shrinks while the other returns to full size; otherwise the
    // whole node shrinks and grows.
    Action* breath = alternateAxes ? sequence(scaleTo(1, small.x, full.y), scaleTo(1, full.x, small.y))
                                   : sequence(scaleTo(1, small.x, small.y), scaleTo(1, full.x, full.y));
    return restart(node, kBreathTag, repeatForever(breath));
}

void playSuspenAction(Node* node) {
    if (!node) return;
    const Vec2 rest = Home(node).position;
    // Both moves name absolute places, so the node does not drift however often they repeat.
    restart(node, kSuspenTag, repeatForever(sequence(moveTo(1, rest + Vec2(0, 15)), moveTo(1, rest))));
}

Action* playClockSwingAction(Node* node, int times) {
    if (!node) return nullptr;
    // The middle step covers 20 degrees in twice the time of the outer 10, which keeps the speed
    // even.
    Action* swing = sequence(rotateTo(0.2, 10), rotateTo(0.4, -10), rotateTo(0.2, 0));
    return restart(node, kClockSwingTag, repeated(swing, times));
}

void playJumpInSituAction(Node* node, float height, int times) {
    if (node) restart(node, kJumpInSituTag, repeated(jumpTo(0.5, Home(node).position, height, 2), times));
}

void playCloudMoveAction(Node* node) {
    if (!node) return;
    const float leg = nextCloudLeg(node->getPositionX());
    // A leg of 500 units takes 25 seconds at this speed. Its last step calls the function again,
    // which draws a new leg from the place reached, so the cloud travels until the tag is stopped.
    restart(node, kCloudMoveTag,
            sequence(moveBy(std::abs(leg) / kCloudSpeed, {leg, 0}), call([node] { playCloudMoveAction(node); })));
}

Action* playThrowAction(Node* node, Vec2 velocity, float duration) {
    if (!node) return nullptr;
    // The node removes itself at the end, so a caller should not count on its pointer after that.
    return restart(node, kThrowTag,
                   sequence(delay(0.1), ParabolaMove::create(duration, velocity), fadeOut(0.5), removeSelf()));
}

Action* playScaleRotateInAction(Node* node, float wait) {
    if (!node) return nullptr;
    node->setScale(0);
    node->setRotation(0);
    // The turns add up to 720 + 360 = 1080 degrees, three full ones, so the node ends upright. Its
    // final scale is 1, whatever scale it had before.
    return restart(node, kScaleRotateInTag,
                   sequence(delay(wait), spawn(scaleTo(0.4, 1.6f), rotateBy(0.4, 720)),
                            spawn(scaleTo(0.2, 1), rotateBy(0.2, 360))));
}

float playFallFromSkyAction(Node* node, Vec2 target, float wait, Callback callback) {
    if (!node) return 0;
    HVUtils::setNodeOutScreen(node, Side::Top);
    setTouchable(node, false);
    restart(node, kFallFromSkyTag,
            sequence(delay(wait), moveTo(0.2, target), ease(Ease::BounceOut, moveTo(0.1, target + Vec2(0, 50))),
                     moveTo(0.1, target), arrive(node, std::move(callback))));
    return 0.4f;
}

float playEaseMoveInScreenAction(Node* node, Side side, Vec2 target, float wait, Callback callback, bool playSound) {
    if (!node) return 0;
    // Touch comes back only in `arrive`, the last step. Whoever stops this tag early has to enable
    // the node again, and the callback is not called.
    setTouchable(node, false);
    HVUtils::setNodeOutScreen(node, side);
    restart(node, kMoveInTag, sequence(delay(wait), slideIn(target, playSound), arrive(node, std::move(callback))));
    return wait + kSlideSeconds;
}

float playEaseMoveOutScreenAction(Node* node, Side side, bool removeWhenDone, float wait, bool playSound) {
    if (!node) return 0;
    const Vec2 start = node->getPosition();
    // Finds the place outside by putting the node there, reading its position and putting it back,
    // all before the action starts.
    HVUtils::setNodeOutScreen(node, side);
    const Vec2 outside = node->getPosition();
    node->setPosition(start);
    restart(node, kMoveOutTag,
            sequence(delay(wait), soundAction(kSlideSound, playSound),
                     ease(Ease::BackIn, moveTo(kSlideSeconds, outside)), removeWhenDone ? removeSelf() : nullptr));
    return wait + kSlideSeconds;
}

void restoreNodeToSavedProperty(Node* node, float duration, Callback callback) {
    auto* base = dynamic_cast<QFBase*>(node);
    if (!base) return;
    // Any animation still running would pull against the way home.
    node->stopAllActions();
    const Home home(node);
    if (duration < kInstant) {
        node->setPosition(home.position);
        node->setScale(home.scale.x, home.scale.y);
        node->setRotation(base->getSavedRotation());
        node->setOpacity(base->getSavedOpacity());
        notify(callback);
        return;
    }
    Action* goHome = spawn(moveTo(duration, home.position), scaleTo(duration, home.scale.x, home.scale.y),
                           rotateTo(duration, base->getSavedRotation()), fadeTo(duration, base->getSavedOpacity()));
    // The drawing order changes only on arrival, so the node keeps its present one on the way.
    Action* settle = call([node, base] { node->setLocalZOrder(base->getSavedZOrder()); });
    node->runAction(sequence(goHome, settle, call(std::move(callback))));
}

float playScrollBarDemoAction(QFScrollLayer* list, float wait, std::string_view name) {
    if (!list) return 0;
    const Vec2 start(list->getPositionX(), list->getMinPosition());
    list->stopAllActionsByTag(kScrollBarDemoTag);
    // `emplace` reports false for a name already in the set, and the list is then just put at its
    // start. An empty name is not recorded, so its demonstration plays each time.
    if (!name.empty() && !service<DemonstratedLists>().names.emplace(name).second) {
        list->resumeScroll();
        list->setPosition(start);
        return 0;
    }
    list->pauseScroll();
    list->showLast(false, false);
    // Measured after `showLast`, from the place where that left the list. A distance of 600 takes
    // 1 second, 120 is raised from 0.2 to 0.3, and 1200 is cut from 2 to 1.5.
    const float seconds = std::clamp(std::abs(start.y - list->getPositionY()) / kDemoScrollSpeed, 0.3f, 1.5f);
    list->runAction(sequence(delay(wait), moveTo(seconds, start), call([list] { list->resumeScroll(); })),
                    kScrollBarDemoTag);
    return seconds;
}

}  // namespace glim::HVActionHelper
