#pragma once

#include <deque>
#include <optional>

#include "engine/scene/Node.h"

namespace glim {

class QFSkeletonAnimation;

/// Where one step takes a segment, in the caterpillar's space.
struct BugPath {
    Vec2 position;
    /// Without one the segment keeps its rotation.
    std::optional<float> rotation;
};

/// One segment of the caterpillar. The head walks a straight line, and each of the others is pulled along by the one
/// in front of it, like a link of a chain.
class CaterpillarBody : public Node {
public:
    static constexpr int kHeadId = 0;

    /// Null when its picture or the head's skeleton cannot be had.
    static CaterpillarBody* CreateBodyWithId(int id) { return makeWithInit<CaterpillarBody>(id); }

    /// Null for all but the head.
    QFSkeletonAnimation* getSkeleton() const { return m_skeleton; }
    /// Hangs `next` behind this segment, to its left. The two must share a parent for as long as they live.
    void BindNextBody(CaterpillarBody* next);

    /// For the head: sets out for a point of the parent's space, and comes to rest a little short of it.
    void MoveToPoint(Vec2 target);
    void stopMove() { unscheduleUpdate(); }
    void update(float seconds) override;

private:
    friend struct Factory;
    using Node::init;
    using Path = std::deque<BugPath>;

    bool init(int id);
    /// Mirrors the picture about the line of travel while that leads left.
    void keepFeetDown();
    // Each of these goes on down the chain.
    void SetPath(const Path& leaderPath);
    void MoveWithPath();

    QFSkeletonAnimation* m_skeleton = nullptr;
    CaterpillarBody* m_follower = nullptr;
    /// How far this segment stays behind the one in front.
    float m_followDistance = 0;
    Path m_path;
};

}  // namespace glim
