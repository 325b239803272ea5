#pragma once

#include <optional>

#include "engine/input/Touch.h"
#include "framework/touch/TouchOptions.h"

namespace glim {

/// Zooms and turns a node with a second finger. It borrows the node and its options.
class Pinch {
public:
    Pinch(Node& node, const PinchOptions& options, Vec2 firstFinger, const Touch& second);

    /// Other fingers than the second are ignored.
    void move(Vec2 firstFinger, const Touch& touch);

private:
    void anchorAt(Vec2 worldPoint);
    void zoom(float spread);
    void turnTo(float angle);

    Node& m_node;
    const PinchOptions& m_options;
    int m_secondFinger;
    std::optional<float> m_lastDistance;
    std::optional<float> m_lastAngle;
};

}  // namespace glim
