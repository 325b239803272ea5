#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace glim {

class Node;
class NodeFollower;

/// Lines a framework node up with nodes that live elsewhere in the tree. Part of `QFBase`.
///
/// `...FromNode` gives the other node's quantity in the space of this node's parent; `...InNode` gives this node's
/// quantity in the other node's space.
class NodePlacement {
public:
    /// Keeps the node over `target`, plus `offset` in its parent's space, on every step in which both are on the stage.
    /// Null ends it, and so does the target's death.
    void followNode(Node* target, Vec2 offset = {}, bool followScale = false, bool followRotation = false);
    Node* getFollowingNode() const;

    Vec2 getPositionWorld() const;
    /// These two do nothing for a node without a parent.
    void setPositionWorld(Vec2 point);
    void setPositionFromNode(const Node* other);

    Vec2 getPositionFromNode(const Node* other) const;
    Vec2 getPositionInNode(const Node* other) const;
    Vec2 getScaleFromNode(const Node* other) const;
    Vec2 getScaleInNode(const Node* other) const;
    float getRotationFromNode(const Node* other) const { return getRotationFromNodeXY(other).x; }
    float getRotationInNode(const Node* other) const { return getRotationInNodeXY(other).x; }
    Vec2 getRotationFromNodeXY(const Node* other) const;
    Vec2 getRotationInNodeXY(const Node* other) const;

protected:
    explicit NodePlacement(Node& node) : m_node(node) {}
    ~NodePlacement() = default;

private:
    Node& m_node;
    Ref<NodeFollower> m_follower;
};

}  // namespace glim
