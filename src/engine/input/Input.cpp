/*
 * Routes fingers and released keys from the host to the listeners whose nodes can hear them. A
 * finger stays in `m_fingers` from `touchDown` until `lift` takes it out; the one-finger listeners
 * that claim it are remembered there, and its later phases go straight to them. Fingers that
 * nobody swallowed then go to the multi-touch listeners as a group. Callbacks may change these
 * lists in mid-dispatch, so the dispatch loops walk copies and look fingers and owners up again
 * instead of keeping pointers across a call.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace glim {

template <class Listener>
Listener* Input::add(std::vector<Ref<Listener>>& list, Node& owner, int priority) {
    // Listeners that have ended are swept out here, on the next add to the same list; until then
    // `hearingOwner` filters them out.
    std::erase_if(list, [](const Ref<Listener>& listener) {
        if (!listener->m_owner) keepForFrame(listener);
        return !listener->m_owner;
    });
    Listener* listener = list.emplace_back(makeRef<Listener>());
    listener->m_owner = &owner;
    listener->priority = priority;
    return listener;
}

template <class Listener>
std::vector<Ref<Listener>> Input::inDispatchOrder(const std::vector<Ref<Listener>>& list) {
    std::vector<Ref<Listener>> hearing;
    std::unordered_map<const Node*, int> drawIndex;
    for (const auto& listener : list) {
        if (!hearingOwner(*listener)) continue;
        hearing.push_back(listener);
        drawIndex[listener->m_owner.get()] = 0;
    }
    // The scene is walked only when there is an order to settle. Owners that the walk does not
    // meet keep index 0.
    if (Scene* scene = hearing.size() > 1 ? director().getRunningScene() : nullptr) {
        int count = 0;
        scene->forEachInDrawOrder([&](const Node& node) {
            if (const auto entry = drawIndex.find(&node); entry != drawIndex.end()) entry->second = ++count;
        });
    }
    // Sorts ascending, so z-order and draw index are negated to bring the front first: two nodes
    // drawn 1st and 2nd get -1 and -2, and the second hears first. Ties keep the order of adding.
    std::ranges::stable_sort(hearing, {}, [&](const Ref<Listener>& listener) {
        const Node* owner = listener->m_owner;
        return listener->priority != 0 ? std::tuple(listener->priority, 0.0f, 0)
                                       : std::tuple(0, -owner->getGlobalZOrder(), -drawIndex[owner]);
    });
    return hearing;
}

Ref<Node> Input::hearingOwner(const InputListener& listener) {
    Node* owner = listener.m_owner;
    return owner && !owner->isSuspended() ? owner : nullptr;
}

TouchListener* Input::addTouchListener(Node& owner, int priority) {
    return add(m_touchListeners, owner, priority);
}

MultiTouchListener* Input::addMultiTouchListener(Node& owner, int priority) {
    return add(m_multiTouchListeners, owner, priority);
}

KeyListener* Input::addKeyListener(Node& owner, int priority) {
    return add(m_keyListeners, owner, priority);
}

void Input::touchDown(int id, Vec2 location) {
    // An id that is still down is ended first, so its old claimants hear a cancel before the new
    // touch begins.
    touchCancel(id);
    const Touch touch{id, location, location, location};
    m_fingers.push_back({.touch = touch, .latest = location});
    for (const auto& listener : inDispatchOrder(m_touchListeners)) {
        const Ref<Node> owner = hearingOwner(*listener);
        // Copied, because the callback may replace or clear `onBegan` while it runs.
        const auto onBegan = listener->onBegan;
        const bool claims = owner && onBegan && onBegan(touch);
        Finger* finger = findFinger(id);
        if (!finger) {
            // The callback has cancelled the touch, before its own claim could be known.
            if (claims) notify(listener->onCancelled, touch);
            return;
        }
        if (!claims) continue;
        finger->claimants.push_back(listener);
        finger->swallowed = listener->swallows;
        if (finger->swallowed) break;
    }
    deliverUnswallowed({*findFinger(id)}, &MultiTouchListener::onBegan);
}

void Input::touchMove(int id, Vec2 location) {
    if (Finger* finger = findFinger(id)) finger->latest = location;
}

void Input::touchUp(int id) {
    lift(id, &TouchListener::onEnded, &MultiTouchListener::onEnded);
}

void Input::touchCancel(int id) {
    lift(id, &TouchListener::onCancelled, &MultiTouchListener::onCancelled);
}

// Takes the last finger anew each turn, because a callback may cancel others itself.
void Input::cancelAllTouches() {
    while (!m_fingers.empty()) touchCancel(m_fingers.back().touch.id);
}

void Input::keyReleased(Key key) {
    for (const auto& listener : inDispatchOrder(m_keyListeners)) {
        if (const Ref<Node> owner = hearingOwner(*listener)) notify(listener->onReleased, key);
    }
}

void Input::deliverMoves() {
    std::vector<Finger> moved;
    for (Finger& finger : m_fingers) {
        if (finger.latest == finger.touch.location) continue;
        // If x was 10 and moves to 12 and then 15 came in since the last step, this gives previous
        // 10 and location 15: one move of 5.
        finger.touch.previousLocation = std::exchange(finger.touch.location, finger.latest);
        moved.push_back(finger);
    }
    deliver(moved, &TouchListener::onMoved, &MultiTouchListener::onMoved);
}

Input::Finger* Input::findFinger(int id) {
    const auto found = std::ranges::find(m_fingers, id, [](const Finger& finger) { return finger.touch.id; });
    return found == m_fingers.end() ? nullptr : &*found;
}

bool Input::isStale(const Finger& finger, MultiHandler phase) {
    // Ends are exempt, because `lift` has already taken their finger out of `m_fingers`.
    return phase == &MultiTouchListener::onMoved && !findFinger(finger.touch.id);
}

void Input::lift(int id, SingleHandler single, MultiHandler multi) {
    // A waiting move goes out first, so listeners see the finger reach its last place before it
    // ends. This delivers the waiting moves of the other fingers too.
    if (const Finger* finger = findFinger(id); finger && finger->latest != finger->touch.location) deliverMoves();
    // Looked up again, because a callback for that move may have ended this finger.
    Finger* finger = findFinger(id);
    if (!finger) return;
    Finger lifted = std::move(*finger);
    // Erased before anyone is told, so a callback that cancels the same id finds nothing and the
    // end is not delivered twice.
    m_fingers.erase(m_fingers.begin() + (finger - m_fingers.data()));
    lifted.touch.previousLocation = lifted.touch.location;
    deliver({lifted}, single, multi);
}

void Input::deliver(const std::vector<Finger>& fingers, SingleHandler single, MultiHandler multi) {
    // A node that was paused while it held a finger still hears the end, or it would hold that finger for ever.
    const bool isEnd = single != &TouchListener::onMoved;
    for (const Finger& finger : fingers) {
        for (const auto& listener : finger.claimants) {
            if (isStale(finger, multi)) break;
            const Ref<Node> owner = isEnd ? listener->m_owner.lock() : hearingOwner(*listener);
            if (owner && owner->isRunning()) notify(listener.get()->*single, finger.touch);
        }
    }
    deliverUnswallowed(fingers, multi);
}

void Input::deliverUnswallowed(const std::vector<Finger>& fingers, MultiHandler handler) {
    std::vector<Touch> touches;
    for (const Finger& finger : fingers) {
        if (!finger.swallowed && !isStale(finger, handler)) touches.push_back(finger.touch);
    }
    if (touches.empty()) return;
    for (const auto& listener : inDispatchOrder(m_multiTouchListeners)) {
        if (const Ref<Node> owner = hearingOwner(*listener)) notify(listener.get()->*handler, touches);
    }
}

}  // namespace glim
