#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/skeleton/Placement.h"

namespace glim {

class Node;
struct Bone;

struct BindNodeInfo {
    Weak<Node> node;
    const Bone* bone = nullptr;
    /// What is followed, in the bone's space: the bone itself, or one of its pictures.
    Placement point;
    /// In the skeleton's space.
    Vec2 offset;
    bool followRotation = false;
    float rotationOffset = 0;
    bool followScale = false;
    float scale = 1;
};

/// The nodes that ride on one skeleton's bones, wherever they are in the tree. A binding ends with its node.
class BoneBindings {
public:
    void add(BindNodeInfo binding) { m_bindings.push_back(std::move(binding)); }
    /// Removes the node's first binding.
    void remove(const Node* node);
    /// Places every bound node that has a parent. The placement of `root` is added to that of each bone.
    void update(const Node& skeletonNode, const Bone& root);

private:
    std::vector<BindNodeInfo> m_bindings;
};

}  // namespace glim
