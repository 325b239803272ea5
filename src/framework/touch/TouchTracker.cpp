/*
 * Follows one finger at a time for a framework node and turns it into clicks, drags and pinches.
 * An accepted finger is claimed by begin(), fed through move(), and let go in release(), which
 * end() and both ways of cancelling also reach. All trackers share one finger lock, so a node can
 * refuse a finger while another one holds some node. Callbacks run in the middle of these steps
 * and may cancel the touch, so the code asks follows() again after the vetoes.
 */
#include "framework/touch/TouchTracker.h"

#include <algorithm>

#include "bridge/Time.h"
#include "engine/core/Service.h"
#include "framework/QFBase.h"

namespace glim {
namespace {

/// Small hands rest on the screen: only one finger at a time gets to hold framework nodes.
struct FingerLock {
    int finger = TouchTracker::kNoFinger;
};

}  // namespace

int TouchTracker::holdingFinger() {
    return service<FingerLock>().finger;
}

Node& TouchTracker::node() const {
    return *m_owner.nodeInstance();
}

// Without a parent the last point is used again, so a relative drag step comes out as zero.
Vec2 TouchTracker::inParent(const Touch& touch) const {
    const Node* parent = node().getParent();
    return parent ? parent->convertToNodeSpace(touch.location) : m_path.last().inParent;
}

// The same finger may hold several nodes, as the lock only refuses a different one. A tracker that
// already has a finger takes no second one here.
bool TouchTracker::accepts(const Touch& touch) const {
    const bool lockedOut = m_owner.getTouchOneNodeOnce() && holdingFinger() != kNoFinger && holdingFinger() != touch.id;
    return m_owner.takesTouches() && !lockedOut && m_finger == kNoFinger && m_owner.containsTouchLocation(touch);
}

bool TouchTracker::begin(const Touch& touch) {
    if (!accepts(touch)) return false;
    const bool sharedWithAnotherNode = std::exchange(service<FingerLock>().finger, touch.id) == touch.id;
    m_finger = touch.id;
    m_isClick = true;
    m_startPosition = node().getPosition();
    m_path.start({touch.location, inParent(touch)});

    QFTouchEvent event = describe(touch);
    if (!m_owner.doEventTouchAble(&node(), &event)) {
        // A refusal must not free the finger while a node in front still holds it.
        if (sharedWithAnotherNode) m_finger = kNoFinger;
        release();
        return false;
    }
    // The veto may have cancelled the touch, and then the look must stay off.
    if (follows(touch)) showPressLook(true);
    return true;
}

void TouchTracker::move(const Touch& touch) {
    if (!follows(touch)) return;
    if (!m_pinch) {
        m_isClick = m_isClick && !m_hadSecondFinger && m_path.isWithinClickRadius(touch.location);
        if (m_owner.isMoveAble()) {
            dragStep(touch);
        } else if (!m_isClick) {
            showPressLook(false);
        }
    }
    // This comes after dragStep(), which measures from the last point; advancing first would make
    // each relative step zero. It also runs during a pinch, which reads the first finger from
    // here.
    m_path.advance({touch.location, inParent(touch)});
}

void TouchTracker::dragStep(const Touch& touch) {
    QFTouchEvent event = describe(touch);
    m_path.noteDirection(touch.location);
    if (m_owner.getHorizontalMove() || m_owner.getVerticalMove()) {
        event.point = proposePosition(event.point);
        const bool allowed = m_owner.doEventWillMoveTo(&node(), &event);
        // The veto may have cancelled the touch or switched dragging off. If it rewrote the point,
        // the node goes there.
        if (!allowed || !m_owner.isMoveAble() || !follows(touch)) return;
        node().setPosition(event.point);
    }
    m_owner.doEventMoving(&node(), &event);
}

// With the drag begun at node 40 and finger 100, the finger now at 130 after 120, and the node at
// 50, a relative drag gives 50 + 10 = 60, and otherwise 40 + 30 = 70.
Vec2 TouchTracker::proposePosition(Vec2 fingerInParent) const {
    const DragOptions& drag = m_owner.m_drag;
    const Vec2 from = drag.relative ? node().getPosition() : m_startPosition;
    const Vec2 step = fingerInParent - (drag.relative ? m_path.last() : m_path.first()).inParent;
    const Vec2 position = from + Vec2(drag.horizontal ? step.x : 0, drag.vertical ? step.y : 0);
    return drag.area.size() == Size() ? position : drag.area.clamp(position);
}

void TouchTracker::end(const Touch& touch) {
    if (!follows(touch)) return;
    showPressLook(false);
    QFTouchEvent event = describe(touch);
    if (m_owner.isClickAble() && m_isClick) {
        if (!m_hadSecondFinger && m_owner.isEnabled()) deliverClick(event);
    } else if (m_owner.isMoveAble()) {
        m_owner.doEventMoveEnded(&node(), &event);
    }
    release();
    // The finger is already free here, but isClick() still answers for this touch, because
    // release() leaves it alone.
    m_owner.doEventTouchEnded(&node(), &event);
}

// A first click is delivered at once, without waiting for a second. At a limit of 250, clicks at
// 1000, 1200 and 1400 ms give a click and two double clicks, as each one restarts the time. A
// clock that ran backwards gives a plain click.
void TouchTracker::deliverClick(QFTouchEvent& event) {
    const int64_t now = QFUtils::millisecond();
    const int64_t sinceLast = now - std::exchange(m_lastClickTime, now);
    if (m_owner.m_callbacks.doubleClick && sinceLast >= 0 && sinceLast <= m_owner.getDoubleClickSpeed()) {
        m_owner.doEventDblClick(&node(), &event);
    } else {
        m_owner.doEventClick(&node(), &event);
    }
}

void TouchTracker::beginPinch(std::span<const Touch> touches) {
    // One held touch gets at most one pinch, since m_hadSecondFinger stays set until release().
    if (m_finger == kNoFinger || m_hadSecondFinger || !(m_owner.isZoomAble() || m_owner.isRotateAble())) return;
    const auto second = std::ranges::find_if(touches, [this](const Touch& touch) { return touch.id != m_finger; });
    if (second == touches.end()) return;
    m_hadSecondFinger = true;
    m_isClick = false;
    m_pinch.emplace(node(), m_owner.m_pinch, m_path.last().inWorld, *second);
}

void TouchTracker::movePinch(std::span<const Touch> touches) {
    if (!m_pinch || m_endPending) return;
    for (const Touch& touch : touches) m_pinch->move(m_path.last().inWorld, touch);
}

void TouchTracker::cancel() {
    showPressLook(false);
    release();
}

void TouchTracker::abandon() {
    if (m_finger != kNoFinger && m_owner.isPressLookShown()) showPressLook(false);
    release();
}

void TouchTracker::endOnNextStep(const Touch& touch) {
    if (!follows(touch)) return;
    // Makes follows() false, so moves and lifts before the next step are ignored. The step clears
    // it again so that end() accepts the touch, and a release() in between turns the step into
    // nothing.
    m_endPending = true;
    node().scheduleOnce({}, 0, [this, touch] {
        if (std::exchange(m_endPending, false)) m_owner.touchEnded(touch);
    });
}

void TouchTracker::release() {
    // The destructor comes through here too, so the lock may be gone. A finger that is not this
    // tracker's stays locked.
    if (auto* lock = existingService<FingerLock>(); lock && lock->finger == m_finger) lock->finger = kNoFinger;
    m_finger = kNoFinger;
    m_hadSecondFinger = false;
    m_endPending = false;
    m_pinch.reset();
}

QFTouchEvent TouchTracker::describe(const Touch& touch) {
    QFTouchEvent event = m_path.describe({touch.location, inParent(touch)});
    // The event points at the caller's touch and must not outlive it.
    event.touch = &touch;
    event.owner = &m_owner;
    return event;
}

// A selected node keeps its look when the finger lifts.
void TouchTracker::showPressLook(bool pressed) {
    // A callback may have switched touches off since the look was put on.
    if (m_owner.hasPressLook() || m_owner.isPressLookShown()) m_owner.setEffect(pressed || m_owner.isSelected());
}

}  // namespace glim
