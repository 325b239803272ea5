/*
 * Moves nodes along with the bones they are bound to, once for each update. Positions go from the
 * skeleton's space through the world into the parent's space. Rotation and scale are optional, and
 * are corrected by the totals over the ancestors of both sides, so that a node keeps the bone's
 * look under any parent.
 */
#include "framework/skeleton/BoneBindings.h"

#include <algorithm>

#include "bridge/Nodes.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/Skeleton.h"

namespace glim {
namespace {

/// The rotations summed, and the scales multiplied, over a node and all its ancestors.
struct Lineage {
    float rotation;
    Vec2 scale;

    explicit Lineage(const Node* node)
        : rotation(QFUtils::getNodeToWorldRotation(node)), scale(QFUtils::getNodeToWorldScale(node)) {}
};

void followLook(const BindNodeInfo& binding, const Placement& root, const Lineage& skeleton) {
    Node& node = *binding.node;
    const Placement bone = Placement::of(binding.bone->toSkeleton);
    const Lineage parent(node.getParent());

    if (binding.followRotation) {
        // Bones turn counter-clockwise and nodes clockwise, hence the minus. A bone at 30 with the
        // skeleton's total at 10 and the parent's at 25 gives -45, the other terms being 0.
        const float clockwise = -(bone.rotation + root.rotation + binding.point.rotation);
        node.setRotation(clockwise + binding.rotationOffset + skeleton.rotation - parent.rotation);
    }
    // A parent scaled to nothing on either axis would mean dividing by zero, so the node keeps its
    // scale.
    if (binding.followScale && parent.scale.x != 0 && parent.scale.y != 0) {
        const auto along = [&](float Vec2::*axis) {
            // A bone scale of 2 under a skeleton total of 0.5 and a parent total of 4 gives 0.25,
            // the other factors being 1.
            const float inSkeleton = bone.scale.*axis * root.scale.*axis * binding.point.scale.*axis;
            return inSkeleton * skeleton.scale.*axis / parent.scale.*axis * binding.scale;
        };
        node.setScale(along(&Vec2::x), along(&Vec2::y));
    }
}

}  // namespace

void BoneBindings::remove(const Node* node) {
    const auto found =
        std::ranges::find(m_bindings, node, [](const BindNodeInfo& binding) { return binding.node.get(); });
    if (found != m_bindings.end()) m_bindings.erase(found);
}

void BoneBindings::update(const Node& skeletonNode, const Bone& root) {
    // Dead nodes must go first, as the loop below dereferences each one.
    std::erase_if(m_bindings, [](const BindNodeInfo& binding) { return !binding.node; });
    if (m_bindings.empty()) return;

    const Transform toWorld = skeletonNode.getNodeToWorldTransform();
    const Lineage lineage(&skeletonNode);
    const Placement rootPlacement = Placement::of(root.toSkeleton);
    for (const BindNodeInfo& binding : m_bindings) {
        const Node* parent = binding.node->getParent();
        // The binding is kept, and takes effect once the node has a parent.
        if (!parent) continue;

        const Vec2 point =
            binding.bone->toSkeleton.apply(binding.point.position) + rootPlacement.position + binding.offset;
        // A child needs no way through the world, which is closed while the skeleton is scaled to nothing.
        binding.node->setPosition(parent == &skeletonNode ? point : parent->convertToNodeSpace(toWorld.apply(point)));
        if (binding.followRotation || binding.followScale) followLook(binding, rootPlacement, lineage);
    }
}

}  // namespace glim
