/*
 * Builds a timeline from a layout's JSON and ties its tracks to nodes when it starts. With an
 * animation target set, all tracks go to that target; otherwise each goes to the descendant whose
 * action tag it carries. The methods that edit position keys change the tracks in place, and those
 * that ask a track for its node pass over tracks that have none yet.
 */
#include "scenefile/QFActionTimeline.h"

#include <algorithm>

#include "engine/timeline/PropertyKeyframe.h"
#include "scenefile/LayoutSetters.h"
#include "scenefile/QFLayerJson.h"
#include "scenefile/TrackReader.h"

namespace glim {
namespace {

bool drives(const Track& track, int actionTag) {
    // 0 stands for no tag; without this test, nodes and tracks that both lack one would match.
    return actionTag != 0 && track.getNodeTag() == actionTag;
}

// The pointers are borrowed from the track and hold only while it keeps its keys.
std::vector<PropertyKeyframe*> positionKeysOf(const Track& track) {
    std::vector<PropertyKeyframe*> keys;
    for (const auto& key : track.getKeyframes()) {
        auto* property = dynamic_cast<PropertyKeyframe*>(key.get());
        if (property && property->getProperty() == NodeProperty::Position) keys.push_back(property);
    }
    return keys;
}

void shiftPositions(const Track& track, Vec2 offset) {
    for (PropertyKeyframe* key : positionKeysOf(track)) key->setPoint(key->getPoint() + offset);
}

}  // namespace

void foreachNodeDescendant(Node* node, const std::function<void(Node&)>& visit) {
    // Walks a copy of the child list that holds references, so `visit` may add or remove children.
    for (const Ref<Node>& child : Node::Children(node->getChildren())) {
        visit(*child);
        // A nested layout is visited itself, but its descendants are not: their tags belong to
        // that layout, and could equal tags of this one.
        if (!dynamic_cast<QFLayerJson*>(child.get())) foreachNodeDescendant(child, visit);
    }
}

QFActionTimeline* QFActionTimeline::createActionTimeline(Json layout) {
    const LayoutJson animation = layout["Animation"];
    // An absent "Duration" reads as 0, so a layout without an animation gives null.
    if (animation.integer("Duration") < 1) return nullptr;

    auto* timeline = make<QFActionTimeline>();
    timeline->setFrameCount(animation.integer("Duration"));
    timeline->setTimeSpeed(animation.number("Speed", 1));
    for (const LayoutJson range : layout["AnimationList"]) {
        timeline->addAnimation(range.text("Name"), {range.integer("StartIndex"), range.integer("EndIndex")});
    }
    for (const LayoutJson track : animation["Timelines"]) timeline->addTrack(readTrack(track));
    return timeline;
}

QFActionTimeline* QFActionTimeline::clone() const {
    auto* copy = make<QFActionTimeline>();
    copyInto(*copy);
    return copy;
}

void QFActionTimeline::onStart() {
    Timeline::onStart();
    // A target that was set and has since been destroyed counts too: the tracks are then bound to
    // nothing instead of falling back to the tags.
    if (m_animationTarget || m_animationTarget.expired()) {
        for (Track& track : getTracks()) track.bind(m_animationTarget);
        return;
    }
    foreachNodeDescendant(&target(), [this](Node& node) {
        const int tag = actionTagOf(node);
        // No early exit, since several tracks may drive one node, such as one for position and one
        // for scale.
        for (Track& track : getTracks()) {
            if (drives(track, tag)) track.bind(&node);
        }
    });
}

void QFActionTimeline::gotoFrame(Node* node, int frame) {
    // Starting binds the tracks, which has to happen before a frame can be shown on the nodes.
    start(*node, *this);
    pauseAt(frame);
}

void QFActionTimeline::stopAllNodeAction(Node* node) const {
    foreachNodeDescendant(node, [this](Node& descendant) {
        const auto hasTag = [tag = actionTagOf(descendant)](const Track& track) { return drives(track, tag); };
        // Stops everything that runs on such a node, not just what this timeline began.
        if (std::ranges::any_of(getTracks(), hasTag)) descendant.stopAllActions();
    });
}

QFActionTimeline* QFActionTimeline::runInnerCopy(Node& layout) {
    // Ends the copy of an earlier call, so that two copies do not drive the same nodes.
    layout.stopAction(m_innerCopy);
    QFActionTimeline* copy = clone();
    m_innerCopy = layout.runAction(copy);
    return copy;
}

float QFActionTimeline::getAnimationDuration(std::string_view name) const {
    // An empty name means the whole timeline, from 0 to its frame count; an unknown one is
    // measured as a default FrameRange.
    const FrameRange range = name.empty() ? FrameRange{0, getFrameCount()} : findAnimation(name).value_or(FrameRange());
    return static_cast<float>(secondsOf(range));
}

void QFActionTimeline::removeOtherAnimationTimeline(std::string_view name, bool removeOutsideFrames) {
    const auto range = findAnimation(name);
    // An unknown name must leave the timeline whole; otherwise a misspelling would empty it.
    if (!range) return;
    // Tracks that lie wholly outside go first; those that remain may still have keys on both sides
    // of the range.
    std::erase_if(getTracks(), [&](const Track& track) { return track.liesOutside(*range); });
    if (!removeOutsideFrames) return;
    for (Track& track : getTracks()) track.removeKeysOutside(*range);
}

void QFActionTimeline::setPositionFrameOffset(Vec2 offset) {
    // The offset is added to what the keys hold now, so two calls with (10, 0) move them by 20.
    for (const Track& track : getTracks()) shiftPositions(track, offset);
}

void QFActionTimeline::setPositionFrameOffset(std::string_view nodeName, Vec2 offset) {
    for (const Track& track : getTracks()) {
        // The name is that of the bound node, so this finds nothing before the tracks are bound.
        if (track.getNode() && track.getNode()->getName() == nodeName) shiftPositions(track, offset);
    }
}

void QFActionTimeline::setFirstKeyframePosition() {
    for (const Track& track : getTracks()) {
        const auto keys = positionKeysOf(track);
        // Lets the movement begin where the node stands at this moment; a track without a node
        // keeps its first key.
        if (!keys.empty() && track.getNode()) keys.front()->setPoint(track.getNode()->getPosition());
    }
}

void QFActionTimeline::setLastKeyframePosition(Vec2 position) {
    for (const Track& track : getTracks()) {
        const auto keys = positionKeysOf(track);
        if (!keys.empty()) keys.back()->setPoint(position);
    }
}

void QFActionTimeline::setKeyframePosition(int index, Vec2 position) {
    for (const Track& track : getTracks()) {
        const auto keys = positionKeysOf(track);
        // The index counts only the position keys of each track. With index 2, a track of two such
        // keys is passed over and one of three has its last key changed.
        if (index >= 0 && index < std::ssize(keys)) keys[index]->setPoint(position);
    }
}

}  // namespace glim
