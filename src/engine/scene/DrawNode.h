#pragma once

#include <vector>

#include "engine/scene/Visual.h"

namespace glim {

/// Keeps lines, in its own space, and shows them until it is cleared.
class DrawNode : public Visual {
public:
    static DrawNode* create() { return make<DrawNode>(); }

    void drawLine(Vec2 from, Vec2 to, Color4F color, float width = 1);
    void clear() { m_quads.clear(); }
    int getLineCount() const { return static_cast<int>(m_quads.size()); }

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    std::vector<Quad> m_quads;
};

}  // namespace glim
