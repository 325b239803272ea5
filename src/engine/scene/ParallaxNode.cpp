/*
 * Shifts layers so that they follow the scroll by their own ratio. Before drawing, visit adds up
 * the positions along the ancestors plus the global drawing offset, and places the layers again if
 * that sum differs from the last one used.
 */
#include "engine/scene/ParallaxNode.h"

#include "engine/core/Service.h"

namespace glim {
namespace {

struct DrawingOffset {
    Vec2 value;
};

}  // namespace

void setVisitPositionOffset(Vec2 offset) {
    service<DrawingOffset>().value = offset;
}

void ParallaxNode::addLayer(Node* child, int localZ, Vec2 ratio, Vec2 offset) {
    if (!child) return;
    std::erase_if(m_planes, [child](const Plane& plane) { return !plane.node || plane.node.get() == child; });
    m_planes.push_back({child, ratio, offset});
    place(m_planes.back(), getScrollPosition());
    addChild(child, localZ);
}

void ParallaxNode::visit(Renderer& renderer, const Transform& parentToWorld) {
    const Vec2 scroll = getScrollPosition();
    if (scroll != m_lastScroll) {
        m_lastScroll = scroll;
        for (const Plane& plane : m_planes) {
            // An entry outlives the child's stay here, and a child that now has another parent
            // must not be moved.
            if (plane.node && plane.node->getParent() == this) place(plane, scroll);
        }
    }
    Node::visit(renderer, parentToWorld);
}

Vec2 ParallaxNode::getScrollPosition() const {
    Vec2 sum = service<DrawingOffset>().value;
    for (const Node* node = this; node; node = node->getParent()) sum += node->getPosition();
    return sum;
}

void ParallaxNode::place(const Plane& plane, Vec2 scroll) {
    // The parent already carries the layer by the full scroll, so that is taken off: scroll 100,
    // ratio 0.25 and offset 10 set -65, seen at 35.
    plane.node->setPosition(Vec2(scroll.x * plane.ratio.x, scroll.y * plane.ratio.y) - scroll + plane.offset);
}

}  // namespace glim
