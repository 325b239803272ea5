#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/input/Touch.h"
#include "framework/QFTouchEvent.h"
#include "framework/touch/FingerPath.h"
#include "framework/touch/Pinch.h"

namespace glim {

/// Follows the one touch that a framework node holds, and turns it into the node's clicks, drags and pinches.
class TouchTracker {
public:
    static constexpr int kNoFinger = -1;

    explicit TouchTracker(QFBase& owner) : m_owner(owner) {}
    ~TouchTracker() { release(); }

    /// True when the node claims the touch.
    bool begin(const Touch& touch);
    void move(const Touch& touch);
    void end(const Touch& touch);

    void beginPinch(std::span<const Touch> touches);
    void movePinch(std::span<const Touch> touches);
    void endPinch() { m_pinch.reset(); }

    /// Takes the press look off and lets go.
    void cancel();
    /// The same, but only when there is a touch to let go of.
    void abandon();
    void endOnNextStep(const Touch& touch);
    /// Lets go, and leaves the look as it is.
    void release();

    QFTouchEvent describe(const Touch& touch);
    bool isClick() const { return m_isClick; }
    void setIsClick(bool isClick) { m_isClick = isClick; }

    /// The finger that holds any framework node.
    static int holdingFinger();

private:
    Node& node() const;
    bool accepts(const Touch& touch) const;
    bool follows(const Touch& touch) const { return touch.id == m_finger && !m_endPending; }
    Vec2 inParent(const Touch& touch) const;
    void dragStep(const Touch& touch);
    Vec2 proposePosition(Vec2 fingerInParent) const;
    void deliverClick(QFTouchEvent& event);
    void showPressLook(bool pressed);

    QFBase& m_owner;
    FingerPath m_path;
    std::optional<Pinch> m_pinch;
    Vec2 m_startPosition;
    int64_t m_lastClickTime = 0;
    int m_finger = kNoFinger;
    bool m_isClick = false;
    bool m_hadSecondFinger = false;
    bool m_endPending = false;
};

}  // namespace glim
