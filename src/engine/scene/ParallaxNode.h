#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"

namespace glim {

/// Added to the position of every parallax node while it is drawn, so that a capture, which moves the scene, can
/// keep the layers where the player sees them.
void setVisitPositionOffset(Vec2 offset);

/// Moves each of its layers by its own share of the node's movement on the screen.
class ParallaxNode : public Node {
public:
    static ParallaxNode* create() { return make<ParallaxNode>(); }

    /// Adds a child that is seen at `offset` plus `ratio` times the summed positions of this node and its ancestors.
    void addLayer(Node* child, int localZ, Vec2 ratio, Vec2 offset);

    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    struct Plane {
        Weak<Node> node;
        Vec2 ratio;
        Vec2 offset;
    };

    Vec2 getScrollPosition() const;
    static void place(const Plane& plane, Vec2 scroll);

    std::vector<Plane> m_planes;
    std::optional<Vec2> m_lastScroll;
};

}  // namespace glim
