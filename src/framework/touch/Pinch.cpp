#include "framework/touch/Pinch.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace glim {
namespace {

/// How much of its size the node gains when the fingers part by the window's width.
constexpr float kZoomPerWindowWidth = 2;

}  // namespace

Pinch::Pinch(Node& node, const PinchOptions& options, Vec2 firstFinger, const Touch& second)
    : m_node(node), m_options(options), m_secondFinger(second.id) {
    if (options.anchorsBetweenFingers) anchorAt(mix(firstFinger, second.location, 0.5f));
}

void Pinch::anchorAt(Vec2 worldPoint) {
    const Size size = m_node.getContentSize();
    if (m_node.isIgnoreAnchorPointForPosition() || size.isEmpty()) return;
    const Vec2 local = m_node.convertToNodeSpace(worldPoint);
    m_node.setWorldPosition(worldPoint);
    m_node.setAnchorPoint({local.x / size.width, local.y / size.height});
}

void Pinch::move(Vec2 firstFinger, const Touch& touch) {
    const Vec2 span = touch.location - firstFinger;
    const float distance = span.length();
    if (touch.id != m_secondFinger || distance == 0) return;
    if (m_lastDistance) {
        if (m_options.zooms) zoom(distance - *m_lastDistance);
        if (m_options.rotates) turnTo(toDegrees(span.angle()));
    }
    m_lastDistance = distance;
}

void Pinch::zoom(float spread) {
    const float factor = 1 + kZoomPerWindowWidth * spread / visibleSize().width;
    // The sign stays the node's own, so that a mirrored node stays mirrored and no squeeze can flip one.
    const auto zoomed = [&](float scale) {
        const float size = std::max(std::abs(scale) * factor, m_options.minScale);
        return std::copysign(std::min(size, m_options.maxScale), scale);
    };
    m_node.setScale(zoomed(m_node.getScaleX()), zoomed(m_node.getScaleY()));
}

void Pinch::turnTo(float angle) {
    if (m_lastAngle) {
        // The fingers' angle runs counter-clockwise and the node's clockwise.
        const float rotation = std::fmod(m_node.getRotation() - (angle - *m_lastAngle), 360.0f);
        m_node.setRotation(rotation < 0 ? rotation + 360 : rotation);
    }
    m_lastAngle = angle;
}

}  // namespace glim
