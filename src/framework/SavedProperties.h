#pragma once

#include <cstdint>

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"

namespace glim {

class Node;

/// The home state of a framework node: what it is sent back to after being dragged, hidden or faded. Part of `QFBase`.
class SavedProperties {
public:
    // Reading the node as it is now.

    void saveCurrentProperties();
    void saveCurrentPosition();
    void saveCurrentScale();
    void saveCurrentRotation();
    void saveCurrentZOrder();
    /// Only the whole part is kept.
    void saveCurrentGlobalZOrder();
    void saveCurrentVisible();
    void saveCurrentOpacity();
    void saveCurrentEnabled(bool withChildren);

    // Going home. A duration of 0 or less means at once.

    void restoreSavedPosition(float duration = 0);
    /// Sets the enabled state before the delay and again on arrival, so that a piece cannot be caught on its way.
    void restoreSavedPosition(float duration, bool enabledAtStart, bool enabledAtEnd, bool withChildren,
                              float delay = 0, Callback onArrival = {});
    void restoreSavedScale(float duration = 0);
    void restoreSavedRotation(float duration = 0);
    void restoreSavedOpacity(float duration = 0);
    void restoreSavedZOrder();
    void restoreSavedGlobalZOrder();
    void restoreSavedVisible();
    void restoreSavedEnabled(bool withChildren);

    // The stored values. Setting one never changes the node.

    Vec2 getSavedPosition() const { return m_savedPosition; }
    void setSavedPosition(Vec2 position) { m_savedPosition = position; }
    float getSavedScale() const { return m_savedScale.x; }
    float getSavedScaleX() const { return m_savedScale.x; }
    float getSavedScaleY() const { return m_savedScale.y; }
    void setSavedScaleX(float x) { m_savedScale.x = x; }
    void setSavedScaleY(float y) { m_savedScale.y = y; }
    float getSavedRotation() const { return m_savedRotation; }
    void setSavedRotation(float degrees) { m_savedRotation = degrees; }
    int getSavedZOrder() const { return m_savedZ; }
    void setSavedZOrder(int z) { m_savedZ = z; }
    int getSavedGlobalZOrder() const { return m_savedGlobalZ; }
    void setSavedGlobalZOrder(int z) { m_savedGlobalZ = z; }
    bool getSavedVisible() const { return m_savedVisible; }
    void setSavedVisible(bool visible) { m_savedVisible = visible; }
    std::uint8_t getSavedOpacity() const { return m_savedOpacity; }
    void setSavedOpacity(std::uint8_t opacity) { m_savedOpacity = opacity; }
    bool getSavedEnabled() const { return m_savedEnabled; }
    /// `withChildren` reaches one level down only.
    void setSavedEnabled(bool enabled, bool withChildren);

protected:
    explicit SavedProperties(Node& node) : m_node(node) {}
    ~SavedProperties() = default;

private:
    Node& m_node;
    Vec2 m_savedPosition;
    Vec2 m_savedScale{1, 1};
    float m_savedRotation = 0;
    int m_savedZ = 0;
    int m_savedGlobalZ = 0;
    std::uint8_t m_savedOpacity = 255;
    bool m_savedVisible = true;
    bool m_savedEnabled = true;
};

}  // namespace glim
