/*
 * Stores lines as pairs of ends and, on each draw, projects them through the camera and renders
 * them as thin quads. The drawing methods only fill the buffer; m_bufferCount says how much of it
 * is in use, and clearing resets that count but keeps the storage. What the parent model hides
 * comes back as stretches of a line from 0 to 1, and draw fills the gaps between them.
 */
#include "framework/DrawNode3D.h"

#include <algorithm>
#include <span>

#include "engine/graphics/Renderer.h"

namespace glim {

void DrawNode3D::ensureCapacity(int count) {
    if (m_bufferCapacity >= m_bufferCount + count) return;
    // With 512 ends in use and room for 512, asking for 2 more adds 512 and makes 1024.
    m_bufferCapacity += std::max(m_bufferCapacity, count);
    m_buffer.resize(static_cast<std::size_t>(m_bufferCapacity));
}

void DrawNode3D::drawLine(glm::vec3 from, glm::vec3 to, Color4F color) {
    // The writes below index into the buffer and do not grow it, so the room must be there first.
    ensureCapacity(2);
    m_buffer[static_cast<std::size_t>(m_bufferCount++)] = {from, toBytes(color)};
    m_buffer[static_cast<std::size_t>(m_bufferCount++)] = {to, toBytes(color)};
}

void DrawNode3D::drawCube(const Box3D::Corners& corners, Color4F color) {
    constexpr size_t kFaceCorners = 4;
    for (size_t i = 0; i < kFaceCorners; ++i) {
        const size_t next = (i + 1) % kFaceCorners;
        drawLine(corners[i], corners[next], color);
        drawLine(corners[kFaceCorners + i], corners[kFaceCorners + next], color);
        // With eight corners this joins 0 to 7, 1 to 6, 2 to 5 and 3 to 4, so the corners of the
        // second face must run in mirrored order.
        drawLine(corners[i], corners[corners.size() - 1 - i], color);
    }
}

std::vector<Sprite3D::Stretch> DrawNode3D::getHiddenStretches(const Camera::Sighting& from,
                                                              const Camera::Sighting& to) const {
    const auto* model = dynamic_cast<const Sprite3D*>(getParent());
    return model ? model->getHiddenStretches(from, to) : std::vector<Sprite3D::Stretch>();
}

void DrawNode3D::draw(Renderer& renderer, const Transform& toWorld) {
    const Camera* camera = findCamera();
    if (!camera) return;
    const glm::mat4 matrix = getNodeToWorldMatrix();
    const Transform transform = getSightingTransform(toWorld);

    const std::span<const LineVertex> ends(m_buffer.data(), static_cast<std::size_t>(m_bufferCount));
    for (std::size_t end = 0; end < ends.size(); end += 2) {
        const LineVertex& start = ends[end];
        const auto from = camera->project(matrix * glm::vec4(start.position, 1));
        const auto to = camera->project(matrix * glm::vec4(ends[end + 1].position, 1));
        // A line is left out whole when either end has no projection.
        if (!from || !to) continue;
        const Vec2 way = to->point - from->point;
        const Transform along = Transform::translation(from->point) * Transform::rotation(way.angle());
        const auto drawStretch = [&](float low, float high) {
            if (high <= low) return;
            // The box lies along the line's own x axis, and starting at -0.5 centres its width on
            // it.
            const Rect box{way.length() * low, -0.5f, way.length() * (high - low), 1};
            renderer.drawQuad(getMaterial(nullptr), makeQuad(box, start.color), transform * along);
        };
        float shownFrom = 0;
        for (const auto& [low, high] : getHiddenStretches(*from, *to)) {
            drawStretch(shownFrom, low);
            shownFrom = high;
        }
        drawStretch(shownFrom, 1);
    }
}

}  // namespace glim
