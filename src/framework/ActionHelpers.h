#pragma once

#include <cstdint>

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace glim {

class Node;

/// Everyday animations of a framework node. Part of `QFBase`. Times are in seconds.
///
/// Colours, opacities and fades reach the children of a node that does not cascade them: framework children pass them
/// on in turn, plain ones do not.
class ActionHelpers {
public:
    void setOpacityAndChildren(std::uint8_t opacity);
    void setColorAndChildren(Color3 color);

    void runActionMoveTo(float duration, Vec2 to, float delay = 0);
    /// Hides the node at `offset` from where it stands, and brings it back from there.
    void runActionMoveIn(float duration, Vec2 offset, float delay = 0);
    /// Slides the node away by `offset`, and leaves it hidden where it stood.
    void runActionMoveOut(float duration, Vec2 offset, float delay = 0);

    void runActionDelay(float delay, Callback callback);
    void runActionDelayRemoveSelf(float delay);
    /// The first call comes after one interval.
    void runActionRepeat(float interval, unsigned times, Callback callback);
    void runActionRepeatForever(float interval, Callback callback);

    /// Opacities for `runActionFadeTo` that start from 0 and end at each node's own.
    static constexpr int kCurrentOpacity = -1;
    static constexpr int kSavedOpacity = -2;

    /// Every level fades; the depth only says how many levels below the node are shown or hidden as well.
    void runActionFadeTo(float duration, int opacity, float delay = 0, bool show = false, int showDepth = 0,
                         bool stopActions = false);
    void runActionFadeIn(float duration, float delay = 0, bool show = true, int showDepth = 0,
                         bool stopActions = false);
    void runActionFadeInCurrentOpacity(float duration, float delay = 0, bool show = true, int showDepth = 0,
                                       bool stopActions = false);
    void runActionFadeInSavedOpacity(float duration, float delay = 0, bool show = true, int showDepth = 0,
                                     bool stopActions = false);
    void runActionFadeOut(float duration, float delay = 0, bool hide = true, int hideDepth = 0,
                          bool stopActions = false);

protected:
    explicit ActionHelpers(Node& node) : m_node(node) {}
    ~ActionHelpers() = default;

private:
    Node& m_node;
};

}  // namespace glim
