#pragma once

#include <vector>

#include "engine/models/Sprite3D.h"

namespace glim {

/// Keeps lines in space, and shows them a point wide until it is cleared. Where a line passes behind the faces of the
/// model that it belongs to, those hide it, as a depth test would.
class DrawNode3D : public Node3D {
public:
    DrawNode3D() { ensureCapacity(kFirstCapacity); }
    static DrawNode3D* create() { return make<DrawNode3D>(); }

    void drawLine(glm::vec3 from, glm::vec3 to, Color4F color);
    /// The twelve edges of a box.
    void drawCube(const Box3D::Corners& corners, Color4F color);
    void clear() { m_bufferCount = 0; }
    int getLineCount() const { return m_bufferCount / 2; }
    /// Makes room for `count` more ends of lines, at least doubling the room when it grows.
    void ensureCapacity(int count);
    int getBufferCapacity() const { return m_bufferCapacity; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    static constexpr int kFirstCapacity = 512;

    std::vector<Sprite3D::Stretch> getHiddenStretches(const Camera::Sighting& from, const Camera::Sighting& to) const;

    /// One end of a line.
    struct LineVertex {
        glm::vec3 position;
        Color4 color;
    };

    std::vector<LineVertex> m_buffer;
    int m_bufferCapacity = 0;
    int m_bufferCount = 0;
};

}  // namespace glim
