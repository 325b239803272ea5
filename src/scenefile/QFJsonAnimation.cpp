/*
 * Turns one animation entry into a stored action per node, then plays, stops and queries those
 * actions. The constructor looks the nodes up by name, so the layout must have registered them
 * before. Each node's key frames become one sequence of steps, and the action's tag ties later
 * calls to what is running on the node.
 */
#include "scenefile/QFJsonAnimation.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "scenefile/QFLayerJson.h"

namespace glim {
namespace {

constexpr float kDefaultSecondsPerFrame = 0.1f;

/// The file's numbers are those of `Ease` as far as elastic in; after that they skip three curves.
Ease easeOf(int tweenType) {
    constexpr int kSkipped = static_cast<int>(Ease::BackOut) - static_cast<int>(Ease::ElasticOut);
    // The limit is in the file's numbering, hence lowered by the skipped curves. Without it the
    // cast below could give a value past the end of `Ease`.
    if (tweenType < 0 || tweenType > static_cast<int>(Ease::BounceInOut) - kSkipped) return Ease::Linear;
    return static_cast<Ease>(tweenType > static_cast<int>(Ease::ElasticIn) ? tweenType + kSkipped : tweenType);
}

/// The step that ends at `frame`.
Action* readJsonNodeAnimationFrame(LayoutJson frame, Vec2 origin, double seconds) {
    const Vec2 position(frame.number("positionx"), frame.number("positiony"));
    return ease(easeOf(frame.integer("tweenType")),
                spawn(moveTo(seconds, origin + position), rotateTo(seconds, frame.number("rotation")),
                      scaleTo(seconds, frame.number("scalex", 1), frame.number("scaley", 1)),
                      fadeTo(seconds, frame.channel("opacity"))));
}

}  // namespace

QFJsonAnimation::QFJsonAnimation(LayoutJson animation, const QFLayerJson& layout) : m_loop(animation.flag("loop")) {
    const float secondsPerFrame = animation.number("unittime", kDefaultSecondsPerFrame);
    for (const LayoutJson part : animation["actionnodelist"]) {
        // `findSub` asks quietly, so a part that is unnamed or names no living node is dropped
        // without a log line.
        Node* node = part.hasText("name") ? layout.findSub(part.text("name")) : nullptr;
        if (node) readJsonNodeAnimation(part, *node, secondsPerFrame);
    }
}

void QFJsonAnimation::readJsonNodeAnimation(LayoutJson part, Node& node, float secondsPerFrame) {
    // The same offset that `QFLayerJson1x::readChildren` adds to a child's position. Without it an
    // animated node would jump away from its place in the layout.
    const Vec2 origin = node.getParent() ? node.getParent()->getAnchorPointInPoints() : Vec2();
    std::vector<Action*> steps;
    double lastTime = 0;
    for (const LayoutJson frame : part["actionframelist"]) {
        // Frame ids count from the start of the animation, while a step needs its own length. At
        // 0.1 seconds per frame, the ids 0, 5 and 15 give steps of 0, 0.5 and 1 second, and a
        // duration of 1.5.
        const double time = static_cast<double>(frame.integer("frameid")) * secondsPerFrame;
        steps.push_back(readJsonNodeAnimationFrame(frame, origin, time - lastTime));
        lastTime = time;
    }
    if (steps.empty()) return;

    Action* action = m_loop ? repeatForever(sequence(steps)) : sequence(steps);
    m_parts.push_back({&node, action->setTag(part.integer("ActionTag"))});
    // A looping animation counts a single pass.
    m_duration = std::max(m_duration, static_cast<float>(lastTime));
}

void QFJsonAnimation::Part::stop() const {
    // Its own action first: an older one may have the same tag.
    if (node) node->stopAction(action->isRunning() ? action.get() : node->getActionByTag(action->getTag()));
}

void QFJsonAnimation::playAnimation(bool stopAll) const {
    for (const Part& part : m_parts) {
        if (!part.node) continue;
        if (stopAll) part.node->stopAllActions();
        // Needed even without `stopAll`: the stored action is used again, so its last run has to
        // end before it is started anew.
        part.stop();
        part.node->runAction(part.action);
    }
}

void QFJsonAnimation::stopAnimation() const {
    for (const Part& part : m_parts) part.stop();
}

// One node still running an action with its part's tag is enough; parts may end at different
// times.
bool QFJsonAnimation::isAnimationPlaying() const {
    return std::ranges::any_of(
        m_parts, [](const Part& part) { return part.node && part.node->getActionByTag(part.action->getTag()); });
}

}  // namespace glim
