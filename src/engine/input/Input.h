#pragma once

#include <vector>

#include "engine/input/Listeners.h"

namespace glim {

/// Delivers fingers and keys to listeners, as `service<Input>()`.
///
/// A callback may do anything: its listener, its node and the callable itself are kept alive until it returns.
class Input {
public:
    /// The listeners are made here and live until they are removed or `owner` is gone; set their callbacks next.
    TouchListener* addTouchListener(Node& owner, int priority = 0);
    MultiTouchListener* addMultiTouchListener(Node& owner, int priority = 0);
    KeyListener* addKeyListener(Node& owner, int priority = 0);

    // From the host, in world points.

    void touchDown(int id, Vec2 location);
    /// Waits for the next step, or for the finger's end: a finger moves at most once a step.
    void touchMove(int id, Vec2 location);
    void touchUp(int id);
    void touchCancel(int id);
    void cancelAllTouches();
    void keyReleased(Key key);

    /// For the engine, once a step.
    void deliverMoves();

private:
    struct Finger {
        Touch touch;
        Vec2 latest;
        std::vector<Ref<TouchListener>> claimants;
        bool swallowed = false;
    };
    using SingleHandler = std::function<void(const Touch&)> TouchListener::*;
    using MultiHandler = MultiTouchListener::Handler MultiTouchListener::*;

    template <class Listener>
    static Listener* add(std::vector<Ref<Listener>>& list, Node& owner, int priority);
    template <class Listener>
    static std::vector<Ref<Listener>> inDispatchOrder(const std::vector<Ref<Listener>>& list);
    static Ref<Node> hearingOwner(const InputListener& listener);

    Finger* findFinger(int id);
    /// True for the move of a finger that an earlier listener has cancelled.
    bool isStale(const Finger& finger, MultiHandler phase);
    void lift(int id, SingleHandler single, MultiHandler multi);
    void deliver(const std::vector<Finger>& fingers, SingleHandler single, MultiHandler multi);
    void deliverUnswallowed(const std::vector<Finger>& fingers, MultiHandler handler);

    std::vector<Ref<TouchListener>> m_touchListeners;
    std::vector<Ref<MultiTouchListener>> m_multiTouchListeners;
    std::vector<Ref<KeyListener>> m_keyListeners;
    std::vector<Finger> m_fingers;
};

}  // namespace glim
