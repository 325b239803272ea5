/*
 * Builds the ready-made actions from three templates: an effect performed in one go, a value read
 * at the start and changed with progress, and a movement along a path. The factories capture their
 * arguments in lambdas and hand these to `instant`, `change` or `moveAlong`. What depends on the
 * node is read when the action starts and not when it is built, so a late step of a sequence sets
 * out from what the earlier ones left.
 */
#include "engine/actions/Actions.h"

#include <cmath>

namespace glim {
namespace {

template <class Effect>
class Instant : public InstantAction {
public:
    explicit Instant(Effect effect) : m_effect(std::move(effect)) {}

private:
    // Runs again in each round of a repeat, so the effect must leave its captures fit for another
    // go.
    void perform() override { m_effect(target()); }

    Effect m_effect;
};

template <class Effect>
Action* instant(Effect effect) {
    return make<Instant<Effect>>(std::move(effect));
}

/// Reads a value of the node at the start, and hands it to `apply` with every progress.
template <class Read, class Apply>
class Change : public IntervalAction {
public:
    Change(double seconds, Read read, Apply apply)
        : IntervalAction(seconds), m_read(std::move(read)), m_apply(std::move(apply)) {}

private:
    // `std::invoke` lets `Read` be a pointer to a getter, such as `&Node::getOpacity`, as well as
    // a function or lambda.
    void onStart() override { m_initial = std::invoke(m_read, target()); }
    // An easing can push the progress below 0 or above 1, and `m_apply` has to cope with that.
    void update(float progress) override { m_apply(target(), m_initial, progress); }

    Read m_read;
    Apply m_apply;
    std::invoke_result_t<Read, Node&> m_initial{};
};

template <class Read, class Apply>
Action* change(double seconds, Read read, Apply apply) {
    return make<Change<Read, Apply>>(seconds, std::move(read), std::move(apply));
}

/// Follows `path(start, progress)`, carried along by whatever else moves the node meanwhile.
template <class Path>
class Move : public IntervalAction {
public:
    Move(double seconds, Path path) : IntervalAction(seconds), m_path(std::move(path)) {}

private:
    void onStart() override {
        // Both begin equal, so the first update counts as drift just what others have moved since
        // the start.
        m_start = m_lastSet = target().getPosition();
        m_drift = {};
    }

    void update(float progress) override {
        // Whatever moved the node since the last update is the gap between where it is and where
        // this action put it. If this action set x to 4 and another added 3, the drift is 3; when
        // the path then says 5, the node goes to 8.
        m_drift += target().getPosition() - m_lastSet;
        target().setPosition(m_path(m_start, progress) + m_drift);
        // Read back from the node, so that the next gap is measured against the position that it
        // really reports.
        m_lastSet = target().getPosition();
    }

    Path m_path;
    Vec2 m_start;
    Vec2 m_lastSet;
    Vec2 m_drift;
};

template <class Path>
Action* moveAlong(double seconds, Path path) {
    return make<Move<Path>>(seconds, std::move(path));
}

/// Like `mix`, but exactly `to` at the end: the game compares positions and scales with where it sent them.
Vec2 towards(Vec2 from, Vec2 to, float progress) {
    // Comparing with exactly 1 is enough, because `IntervalAction::advanceTo` passes a literal 1
    // at the end.
    return progress == 1 ? to : mix(from, to, progress);
}

// One parabola for each jump, 0 at both ends and `height` in the middle. With 2 jumps, progress
// 0.25 gives phase 0.5 and the full height, and progress 0.5 gives phase 0, back on the ground.
// Progress 1 also wraps to phase 0, so the hop leaves the end point exact.
Vec2 hop(float height, int jumps, float progress) {
    const float phase = std::fmod(progress * static_cast<float>(jumps), 1.0f);
    return {0, height * 4 * phase * (1 - phase)};
}

Vec2 scaleOf(const Node& node) {
    return {node.getScaleX(), node.getScaleY()};
}

Vec2 anglesOf(const Node& node) {
    return {node.getRotationSkewX(), node.getRotationSkewY()};
}

// Whole turns are first dropped from the starting angle, then the difference is brought within
// half a turn. From 350 to 10 it is 20, so halfway the angle is 360, and the last update sets 10
// rather than 370. A target of 720 from 90 turns by 630. Exactly 360 still counts as the short
// way, which from 0 is no turn at all.
float turnTowards(float from, float to, float progress) {
    if (progress == 1) return to;
    const float start = std::fmod(from, 360.0f);
    const float turn = std::abs(to) > 360 ? to - start : std::remainder(to - start, 360.0f);
    return start + turn * progress;
}

}  // namespace

Action* delay(double seconds) {
    // The base `update` does nothing, so the action just lets its time pass.
    return make<IntervalAction>(seconds);
}

Action* call(Callback callback) {
    return instant([callback = std::move(callback)](Node&) {
        if (callback) callback();
    });
}

Action* after(double seconds, Callback callback) {
    return sequence(delay(seconds), call(std::move(callback)));
}

Action* tween(double seconds, std::function<void(float)> update) {
    // `change` needs a starting value, so a constant 0 fills that place and is ignored. `update`
    // must hold a function, because it is called without a check.
    return change(
        seconds, [](Node&) { return 0; }, [update = std::move(update)](Node&, int, float t) { update(t); });
}

Action* moveTo(double seconds, Vec2 position) {
    return moveAlong(seconds, [=](Vec2 start, float t) { return towards(start, position, t); });
}

Action* moveBy(double seconds, Vec2 offset) {
    return moveAlong(seconds, [=](Vec2 start, float t) { return start + offset * t; });
}

Action* jumpTo(double seconds, Vec2 position, float height, int jumps) {
    return moveAlong(seconds, [=](Vec2 start, float t) { return towards(start, position, t) + hop(height, jumps, t); });
}

Action* jumpBy(double seconds, Vec2 offset, float height, int jumps) {
    return moveAlong(seconds, [=](Vec2 start, float t) { return start + offset * t + hop(height, jumps, t); });
}

Action* bezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    // The three points are positions here, not offsets; just the beginning of the curve comes from
    // the node.
    return moveAlong(seconds, [=](Vec2 start, float t) { return cubicBezier(start, control1, control2, end, t); });
}

Action* bezierBy(double seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return moveAlong(seconds, [=](Vec2 start, float t) { return start + cubicBezier({}, control1, control2, end, t); });
}

Action* place(Vec2 position) {
    return instant([=](Node& node) { node.setPosition(position); });
}

Action* scaleTo(double seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(double seconds, float x, float y) {
    return change(seconds, scaleOf, [=](Node& node, Vec2 from, float t) {
        const Vec2 scale = towards(from, {x, y}, t);
        node.setScale(scale.x, scale.y);
    });
}

Action* scaleBy(double seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

Action* scaleBy(double seconds, float x, float y) {
    // The factor itself grows from 1: a scale of 2 with `x` 3 is 2 * 2 = 4 halfway and 6 at the
    // end.
    return change(seconds, scaleOf,
                  [=](Node& node, Vec2 from, float t) { node.setScale(from.x * mix(1, x, t), from.y * mix(1, y, t)); });
}

Action* rotateTo(double seconds, float degrees) {
    return rotateTo(seconds, degrees, degrees);
}

Action* rotateTo(double seconds, float skewX, float skewY) {
    return change(seconds, anglesOf, [=](Node& node, Vec2 from, float t) {
        node.setRotationSkew(turnTowards(from.x, skewX, t), turnTowards(from.y, skewY, t));
    });
}

Action* rotateBy(double seconds, float degrees) {
    // Angles are not reduced here, so 720 degrees makes two full turns and leaves the node's angle
    // 720 higher.
    return change(seconds, anglesOf, [=](Node& node, Vec2 from, float t) {
        node.setRotationSkew(from.x + degrees * t, from.y + degrees * t);
    });
}

Action* fadeTo(double seconds, std::uint8_t opacity) {
    return change(seconds, &Node::getOpacity,
                  [=](Node& node, std::uint8_t from, float t) { node.setOpacity(toChannel(mix(from, opacity, t))); });
}

Action* fadeIn(double seconds) {
    return fadeTo(seconds, 255);
}

Action* fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

Action* tintTo(double seconds, Color3 color) {
    return change(seconds, &Node::getColor, [=](Node& node, Color3 from, float t) {
        node.setColor({toChannel(mix(from.r, color.r, t)), toChannel(mix(from.g, color.g, t)),
                       toChannel(mix(from.b, color.b, t))});
    });
}

Action* blink(double seconds, int times) {
    return change(seconds, &Node::isVisible, [=](Node& node, bool wasVisible, float t) {
        // Each cycle is hidden in its first half and visible in its second, even for a node that
        // began hidden. With 2 times, the node is hidden until progress 0.25, then shown until
        // 0.5.
        node.setVisible(t >= 1 ? wasVisible : std::fmod(t * static_cast<float>(times), 1.0f) > 0.5f);
    });
}

Action* show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action* hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action* removeSelf(bool cleanup) {
    // `ActionRunner::update` holds a reference to the target during the step, so the node outlives
    // its own removal.
    return instant([=](Node& node) { node.removeFromParent(cleanup); });
}

}  // namespace glim
