/*
 * Expresses position, scale and rotation of one node in the space of another by way of world
 * values, and lets a node follow another. Three helpers do the conversion and take a null space to
 * mean the world; the "From" getters measure the other node in this node's parent, the "In"
 * getters this node in the other. A follower uses the same helpers each time the scheduler calls
 * it.
 */
#include "framework/NodePlacement.h"

#include "bridge/Nodes.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Service.h"
#include "engine/scene/Node.h"

namespace glim {
namespace {

/// A space that is flattened along an axis shows nothing there, whatever the scale in it.
Vec2 scaleWithin(const Node* node, const Node* space) {
    const Vec2 own = QFUtils::getNodeToWorldScale(node);
    const Vec2 outer = space ? QFUtils::getNodeToWorldScale(space) : Vec2(1, 1);
    // A world scale of 6 in a space scaled by 3 gives 2; an outer scale of 0 would divide by zero,
    // so the node's own is taken.
    return {outer.x == 0 ? own.x : own.x / outer.x, outer.y == 0 ? own.y : own.y / outer.y};
}

Vec2 rotationWithin(const Node* node, const Node* space) {
    // The angles are simply subtracted, and the result is not wrapped into one turn.
    return QFUtils::getNodeToWorldRotationXY(node) - (space ? QFUtils::getNodeToWorldRotationXY(space) : Vec2());
}

Vec2 positionWithin(const Node* node, const Node* space) {
    return space ? space->convertToNodeSpace(node->getWorldPosition()) : node->getWorldPosition();
}

}  // namespace

/// Owns the timer of one following, so that it survives its node's clean-up and ends when it is dropped.
class NodeFollower : public Object {
public:
    NodeFollower(Node& node, Node& target, Vec2 offset, bool scales, bool turns)
        : m_node(node), m_target(&target), m_offset(offset), m_scales(scales), m_turns(turns) {
        service<Scheduler>().schedule(this, {}, {}, [this](float) { step(); });
    }

    Node* getTarget() const { return m_target; }
    // step uses the target without a check, so it relies on not being called while this is true.
    bool isSuspended() const override { return !m_target || !m_target->isRunning() || !m_node.isRunning(); }

private:
    void step() {
        const Node* space = m_node.getParent();
        // The parent is looked up on each step, so the node may change parents. The offset is
        // added in the parent's space: 10 under a parent scaled by 2 is 20 in the world.
        m_node.setPosition(positionWithin(m_target, space) + m_offset);
        if (m_scales) {
            const Vec2 scale = scaleWithin(m_target, space);
            m_node.setScale(scale.x, scale.y);
        }
        if (m_turns) {
            const Vec2 angles = rotationWithin(m_target, space);
            m_node.setRotationSkew(angles.x, angles.y);
        }
    }

    // A plain reference, so the follower must not outlive this node, whereas the target is held
    // weakly and may go first.
    Node& m_node;
    Weak<Node> m_target;
    Vec2 m_offset;
    bool m_scales;
    bool m_turns;
};

void NodePlacement::followNode(Node* target, Vec2 offset, bool followScale, bool followRotation) {
    // Assigning drops the previous follower, so a node follows one target at a time, and a null
    // target just ends the following.
    m_follower = target ? makeRef<NodeFollower>(m_node, *target, offset, followScale, followRotation) : nullptr;
}

Node* NodePlacement::getFollowingNode() const {
    return m_follower ? m_follower->getTarget() : nullptr;
}

Vec2 NodePlacement::getPositionWorld() const {
    return m_node.getWorldPosition();
}

void NodePlacement::setPositionWorld(Vec2 point) {
    if (m_node.getParent()) m_node.setWorldPosition(point);
}

void NodePlacement::setPositionFromNode(const Node* other) {
    if (other && other->getParent()) setPositionWorld(other->getWorldPosition());
}

Vec2 NodePlacement::getPositionFromNode(const Node* other) const {
    // The other node must not be null here, while getPositionInNode accepts null and then answers
    // in world coordinates.
    return positionWithin(other, m_node.getParent());
}

Vec2 NodePlacement::getPositionInNode(const Node* other) const {
    return positionWithin(&m_node, other);
}

Vec2 NodePlacement::getScaleFromNode(const Node* other) const {
    return scaleWithin(other, m_node.getParent());
}

Vec2 NodePlacement::getScaleInNode(const Node* other) const {
    return scaleWithin(&m_node, other);
}

Vec2 NodePlacement::getRotationFromNodeXY(const Node* other) const {
    return rotationWithin(other, m_node.getParent());
}

Vec2 NodePlacement::getRotationInNodeXY(const Node* other) const {
    return rotationWithin(&m_node, other);
}

}  // namespace glim
