#pragma once

#include <vector>

#include "engine/models/Node3D.h"

namespace glim {

/// Keeps lines in space, and shows them a point wide until it is cleared.
class DrawNode3D : public Node3D {
public:
    static DrawNode3D* create() { return make<DrawNode3D>(); }

    void drawLine(glm::vec3 from, glm::vec3 to, Color4F color);
    /// The twelve edges of a box.
    void drawCube(const Box3D::Corners& corners, Color4F color);
    void clear() { m_lines.clear(); }
    int getLineCount() const { return static_cast<int>(m_lines.size()); }

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Line {
        glm::vec3 from;
        glm::vec3 to;
        Color4 color;
    };

    std::vector<Line> m_lines;
};

}  // namespace glim
