/*
 * Writes a key's stored numbers to a node, unchanged when the key is entered, or mixed with the
 * next key's while the track blends. Both ways end in one switch, which picks the setter and takes
 * as many of the three floats as the property needs.
 */
#include "engine/timeline/PropertyKeyframe.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace glim {
namespace {

constexpr float kFarthestZ = 1e9f;

}  // namespace

void PropertyKeyframe::onEnter(const KeyEntry& entry) const {
    if (entry.node) apply(*entry.node, m_value);
}

void PropertyKeyframe::blend(Node& node, const Keyframe& next, float progress) const {
    // Leaving here keeps the value written on entry until another key is entered.
    if (m_property == NodeProperty::Visibility || m_property == NodeProperty::ZOrder) return;
    const auto* goal = dynamic_cast<const PropertyKeyframe*>(&next);
    if (!goal || goal->m_property != m_property) return;

    Channels value;
    for (std::size_t i = 0; i < value.size(); ++i) value[i] = mix(m_value[i], goal->m_value[i], progress);
    apply(node, value);
}

void PropertyKeyframe::apply(Node& node, const Channels& value) const {
    const auto [a, b, c] = value;
    switch (m_property) {
        case NodeProperty::Position: return node.setPosition({a, b});
        case NodeProperty::Scale: return node.setScale(a, b);
        case NodeProperty::RotationSkew: return node.setRotationSkew(a, b);
        case NodeProperty::AnchorPoint: return node.setAnchorPoint({a, b});
        case NodeProperty::Color: return node.setColor({toChannel(a), toChannel(b), toChannel(c)});
        case NodeProperty::Opacity: return node.setOpacity(toChannel(a));
        case NodeProperty::Visibility: return node.setVisible(a != 0);
        // The clamp must come before the cast, because converting a float beyond the range of int
        // is undefined.
        case NodeProperty::ZOrder: return node.setLocalZOrder(static_cast<int>(std::clamp(a, -kFarthestZ, kFarthestZ)));
    }
}

}  // namespace glim
