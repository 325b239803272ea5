#pragma once

#include <functional>
#include <span>

#include "engine/core/Object.h"
#include "engine/input/Touch.h"

namespace glim {

class Node;

enum class Key { Back, Menu };

/// What all input listeners share: they hear only while their node is on the stage, hidden or not, and end with it.
class InputListener : public Object {
public:
    /// 0 takes the node's place in the draw order, front first. Negative priorities come before all of those and
    /// positive ones after, the lowest first.
    int priority = 0;

    /// Ends the listener for good, even in the middle of a dispatch.
    void remove() { m_owner.reset(); }

private:
    friend class Input;

    Weak<Node> m_owner;
};

/// Hears one finger at a time. Only a listener that claims a touch, by answering true to its beginning, hears the rest.
class TouchListener : public InputListener {
public:
    /// Keeps the touches that it claims from the listeners behind it.
    bool swallows = false;
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
};

/// Hears all the fingers that changed together and that nobody swallowed, after the one-finger listeners.
class MultiTouchListener : public InputListener {
public:
    using Handler = std::function<void(std::span<const Touch>)>;

    Handler onBegan;
    Handler onMoved;
    Handler onEnded;
    Handler onCancelled;
};

class KeyListener : public InputListener {
public:
    std::function<void(Key)> onReleased;
};

}  // namespace glim
