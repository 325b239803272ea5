/*
 * Pushes its content box as a clip, visits itself and its children through Node, then pops it, so
 * that later siblings draw unclipped.
 */
#include "engine/scene/ClipNode.h"

#include "engine/graphics/Renderer.h"

namespace glim {

ClipNode* ClipNode::create(Size size) {
    auto* node = make<ClipNode>();
    node->setContentSize(size);
    return node;
}

void ClipNode::visit(Renderer& renderer, const Transform& parentToWorld) {
    renderer.pushClip(getLocalBounds(), parentToWorld * getNodeToParentTransform(), getGlobalZOrder());
    Node::visit(renderer, parentToWorld);
    renderer.popClip();
}

}  // namespace glim
