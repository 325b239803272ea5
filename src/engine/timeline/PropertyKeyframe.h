#pragma once

#include <array>

#include "engine/core/Geometry.h"
#include "engine/timeline/Keyframe.h"

namespace glim {

enum class NodeProperty { Position, Scale, RotationSkew, AnchorPoint, Color, Opacity, Visibility, ZOrder };

/// A value of one of a node's own properties. Visibility and z-order change in steps; the others blend.
class PropertyKeyframe final : public Keyframe {
public:
    /// As many numbers as the property has: x and y; red, green and blue; or a single one.
    using Channels = std::array<float, 3>;

    PropertyKeyframe(NodeProperty property, Channels value) : m_property(property), m_value(value) {}
    std::unique_ptr<Keyframe> clone() const override { return std::make_unique<PropertyKeyframe>(*this); }

    NodeProperty getProperty() const { return m_property; }
    Vec2 getPoint() const { return {m_value[0], m_value[1]}; }
    void setPoint(Vec2 point) { m_value = {point.x, point.y}; }

    void onEnter(const KeyEntry& entry) const override;
    void blend(Node& node, const Keyframe& next, float progress) const override;

private:
    void apply(Node& node, const Channels& value) const;

    NodeProperty m_property;
    Channels m_value;
};

}  // namespace glim
