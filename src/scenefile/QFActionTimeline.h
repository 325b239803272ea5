#pragma once

#include <functional>
#include <string_view>

#include "engine/io/Json.h"
#include "engine/timeline/Timeline.h"

namespace glim {

/// The action tag of the timelines that layouts play.
inline constexpr int kLayoutTimelineTag = 32019;

/// Visits everything below `node`, a child before its own children. It visits a nested layout, but does not look
/// inside.
void foreachNodeDescendant(Node* node, const std::function<void(Node&)>& visit);

/// A layout's timeline. When it starts on a node, each track finds the descendant that has its action tag: the last
/// one, if there are several.
class QFActionTimeline : public Timeline {
public:
    /// Reads "Animation" and "AnimationList"; null when the layout has no frames.
    static QFActionTimeline* createActionTimeline(Json layout);
    QFActionTimeline* clone() const override;

    /// From the next start on, every track drives this one node.
    void setAnimationTarget(Node* node) { m_animationTarget = node; }
    /// Finds the tracks' nodes below `node` and shows one frame, without running.
    void gotoFrame(Node* node, int frame);
    /// Stops all actions, of whatever kind, of the nodes below `node` that have a track here.
    void stopAllNodeAction(Node* node) const;
    /// Runs a copy on `layout`, in place of the one that the last call started.
    QFActionTimeline* runInnerCopy(Node& layout);

    /// In seconds: everything for the empty name, and 0 for an unknown one.
    float getAnimationDuration(std::string_view name) const;
    /// Drops the tracks whose keys all lie on one side of the animation and, if asked, all keys outside it.
    void removeOtherAnimationTimeline(std::string_view name, bool removeOutsideFrames);

    // These edit position keys only. The ones that speak of a track's node need a timeline that has started.

    void setPositionFrameRelative(const Node* node) { setPositionFrameOffset(node->getPosition()); }
    void setPositionFrameOffset(Vec2 offset);
    void setPositionFrameOffset(std::string_view nodeName, Vec2 offset);
    /// Each track begins where its node stands now.
    void setFirstKeyframePosition();
    void setLastKeyframePosition(Vec2 position);
    /// `index` counts each track's keys from 0.
    void setKeyframePosition(int index, Vec2 position);

protected:
    void onStart() override;

private:
    Weak<Node> m_animationTarget;
    Weak<Action> m_innerCopy;
};

}  // namespace glim
