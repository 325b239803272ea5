/*
 * Keeps the touch settings and callbacks of a framework node and connects them to the engine's
 * touch input. Listeners call the virtual touch methods, which pass the touch to the tracker; the
 * tracker reads the settings and calls back through the doEvent hooks. Listeners are added once
 * the node runs and something needs them, and switching a feature off leaves them in place,
 * because takesTouches() is asked for each new finger. The state of the current touch lives in the
 * tracker, not here.
 */
#include "framework/touch/Touchable.h"

#include "bridge/JavaProtocol.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "framework/QFBase.h"
#include "framework/touch/TouchTracker.h"

namespace glim {
namespace {

/// The veto is called through a copy, so that it may replace itself.
bool allows(const TouchVeto& veto, Node* node, QFTouchEvent* event) {
    // Without a veto everything is allowed.
    return !veto || TouchVeto{veto}(node, event);
}

template <class Listener>
void dismiss(Weak<Listener>& listener) {
    // The listener may already be gone, so it is checked before it is removed.
    if (listener) listener->remove();
    listener.reset();
}

}  // namespace

Touchable::Touchable(QFBase& owner) : m_owner(owner), m_tracker(std::make_unique<TouchTracker>(owner)) {}

// Defined here because the header only declares TouchTracker, and the unique pointer needs the
// whole type to delete it.
Touchable::~Touchable() = default;

// Without handlers only a custom rectangle, the relative drag and touching while hidden are taken
// over. With them, the callbacks are replaced as a whole, except that the node keeps its own
// touch-cancelled callback.
void Touchable::copyTouchSettings(const Touchable& from, bool withHandlers) {
    if (from.m_hitArea.custom) setCustomizeTouchRect(from.m_hitArea.rect, from.m_hitArea.inNodeSpace);
    m_drag.relative = from.m_drag.relative;
    m_touch.whileHidden = from.m_touch.whileHidden;
    if (!withHandlers) return;

    TouchCallback ownCancelled = std::move(m_callbacks.touchCancelled);
    m_callbacks = from.m_callbacks;
    m_callbacks.touchCancelled = std::move(ownCancelled);
    // The switches are copied rather than worked out from the callbacks, so a node made clickable
    // without a click callback passes that on.
    m_touch.clickAble = from.m_touch.clickAble;
    m_touch.priority = from.m_touch.priority;
    setTouchSwallowsTouches(from.m_touch.swallows);
    m_drag.enabled = from.m_drag.enabled;
    m_drag.horizontal = from.m_drag.horizontal;
    m_drag.vertical = from.m_drag.vertical;
    m_pinch.zooms = from.m_pinch.zooms;
    m_pinch.rotates = from.m_pinch.rotates;
    m_pinch.minScale = from.m_pinch.minScale;
    m_pinch.maxScale = from.m_pinch.maxScale;
    // The flags above were written directly, so listening has to start here. It comes after the
    // priority, which a new listener takes when it is added.
    listenIfRunning();
}

// Callbacks and switches

void Touchable::setOnClick(TouchCallback callback) {
    m_callbacks.click = std::move(callback);
    updateClickAble();
}

void Touchable::setOnDoubleClick(TouchCallback callback) {
    m_callbacks.doubleClick = std::move(callback);
    updateClickAble();
}

void Touchable::setOnWillMoveTo(TouchVeto veto) {
    m_callbacks.willMoveTo = std::move(veto);
    updateMoveAble();
}

void Touchable::setOnMoving(TouchCallback callback) {
    m_callbacks.moving = std::move(callback);
    updateMoveAble();
}

void Touchable::setOnMoveEnded(TouchCallback callback) {
    m_callbacks.moveEnded = std::move(callback);
    updateMoveAble();
}

// This overrides an earlier setClickAble(). Clearing the last click callback also ends the
// clickability that setZoomAble() or setRotateAble() switched on, so set the callbacks first and
// the switches afterwards.
void Touchable::updateClickAble() {
    setClickAble(m_callbacks.click || m_callbacks.doubleClick);
}

// As with clicks, a later change of one of the three callbacks overrides setMoveAble().
void Touchable::updateMoveAble() {
    setMoveAble(m_callbacks.willMoveTo || m_callbacks.moving || m_callbacks.moveEnded);
}

// Switching off keeps the listener; takesTouches() then refuses new fingers unless the node can be
// dragged.
void Touchable::setClickAble(bool on) {
    m_touch.clickAble = on;
    if (on) listenIfRunning();
}

void Touchable::setMoveAble(bool on) {
    m_drag.enabled = on;
    if (on) listenIfRunning();
}

// A pinch needs a first finger that the node already holds, hence the clickability. The zoom flag
// is set before it, so that a running node gets its two-finger listener in the same call. The
// anchor choice is shared with setRotateAble(), and the later call wins.
void Touchable::setZoomAble(bool on, bool anchorAtTouchesCenter) {
    m_pinch.zooms = on;
    m_pinch.anchorsBetweenFingers = anchorAtTouchesCenter;
    if (on) setClickAble(true);
}

void Touchable::setRotateAble(bool on, bool anchorAtTouchesCenter) {
    m_pinch.rotates = on;
    m_pinch.anchorsBetweenFingers = anchorAtTouchesCenter;
    if (on) setClickAble(true);
}

void Touchable::setTouchSwallowsTouches(bool on) {
    m_touch.swallows = on;
    // A listener copies this setting when it is added, so a live one has to be told.
    if (m_oneFingerListener) m_oneFingerListener->swallows = on;
}

void Touchable::setTouchPriority(int priority) {
    // Returns before storing, so the getter keeps telling the truth: a node listening at 0 that is
    // given 5 still reports 0. A node listening at 5 can move to 7, or to 0, where it then stays.
    if (m_touch.priority == 0 && (m_oneFingerListener || m_twoFingerListener)) return;
    m_touch.priority = priority;
    if (m_oneFingerListener) m_oneFingerListener->priority = priority;
    if (m_twoFingerListener) m_twoFingerListener->priority = priority;
}

bool Touchable::takesTouches() const {
    return (m_touch.clickAble || m_drag.enabled) && m_owner.isEnabled() &&
           (m_touch.whileHidden || m_owner.nodeInstance()->isShown());
}

// The touch area

void Touchable::setCustomizeTouchRect(const Rect& rect, bool inNodeSpace) {
    m_hitArea.custom = true;
    m_hitArea.rect = rect;
    m_hitArea.inNodeSpace = inNodeSpace;
}

// The hole counts only while a custom rectangle is set, and is read in the space chosen for that
// rectangle.
void Touchable::setCustomizeHollowTouchRect(const Rect& rect) {
    m_hitArea.hollow = true;
    m_hitArea.hole = rect;
}

// With a custom rectangle from 0 to 100 on both axes and a hole from 40 to 60, a finger at (50,
// 50) is refused and one at (10, 10) accepted.
bool Touchable::containsTouchLocation(const Touch& touch) {
    const Vec2 local = m_owner.nodeInstance()->convertToNodeSpace(touch.location);
    if (!m_hitArea.custom) return m_owner.getContentRectInNode().contains(local);
    const Vec2 point = m_hitArea.inNodeSpace ? local : touch.location;
    return m_hitArea.rect.contains(point) && !(m_hitArea.hollow && m_hitArea.hole.contains(point));
}

// The hole is left out, since the outer box stays the same with or without it.
Rect Touchable::getTouchAreaInWorld() {
    if (!m_hitArea.custom) return m_owner.getContentRectInWorld();
    if (!m_hitArea.inNodeSpace) return m_hitArea.rect;
    return m_owner.nodeInstance()->getNodeToWorldTransform().apply(m_hitArea.rect);
}

// Listeners

void Touchable::setAutoRegisterTouchEventListener(bool on, bool withChildren) {
    m_touch.registersItself = on;
    if (!withChildren) return;
    for (QFBase* child : frameworkChildren(*m_owner.nodeInstance())) child->setAutoRegisterTouchEventListener(on, true);
}

// A node that is not running yet gets its listeners from doOnEnter() instead.
void Touchable::listenIfRunning() {
    if (m_owner.nodeInstance()->isRunning()) autoAddTouchEventListener();
}

void Touchable::autoAddTouchEventListener() {
    if (!m_touch.registersItself) return;
    addTouchEventListener(m_touch.clickAble || m_drag.enabled, m_pinch.zooms || m_pinch.rotates);
}

// Adds what is missing and removes nothing, so repeated calls do not double a listener.
void Touchable::addTouchEventListener(bool oneFinger, bool twoFingers) {
    Node& node = *m_owner.nodeInstance();
    if (oneFinger && !m_oneFingerListener) {
        m_oneFingerListener = service<Input>().addTouchListener(node, m_touch.priority);
        m_oneFingerListener->swallows = m_touch.swallows;
        // The listeners call the virtual methods and not the tracker, so that overrides see each
        // touch.
        m_oneFingerListener->onBegan = [this](const Touch& touch) { return touchBegan(touch); };
        m_oneFingerListener->onMoved = [this](const Touch& touch) { touchMoved(touch); };
        m_oneFingerListener->onEnded = [this](const Touch& touch) { touchEnded(touch); };
        m_oneFingerListener->onCancelled = [this](const Touch& touch) { touchCancelled(touch); };
    }
    if (twoFingers && !m_twoFingerListener) {
        m_twoFingerListener = service<Input>().addMultiTouchListener(node, m_touch.priority);
        m_twoFingerListener->onBegan = [this](auto touches) { touchesBegan(touches); };
        m_twoFingerListener->onMoved = [this](auto touches) { touchesMoved(touches); };
        m_twoFingerListener->onEnded = [this](auto touches) { touchesEnded(touches); };
        m_twoFingerListener->onCancelled = [this](auto touches) { touchesCancelled(touches); };
    }
}

void Touchable::removeTouchEventListener() {
    // Without a listener the node would never hear its finger lift.
    m_tracker->abandon();
    dismiss(m_oneFingerListener);
    dismiss(m_twoFingerListener);
}

void Touchable::doOnExit() {
    if (m_touch.registersItself) removeTouchEventListener();
}

// The touch that the node holds

bool Touchable::touchBegan(const Touch& touch) {
    return m_tracker->begin(touch);
}

void Touchable::touchMoved(const Touch& touch) {
    m_tracker->move(touch);
}

void Touchable::touchEnded(const Touch& touch) {
    m_tracker->end(touch);
}

// The callback runs before the end. If it calls cancelThisTouch(), the tracker no longer follows
// the finger, and touchEnded() then brings neither a click nor a touch-ended callback.
void Touchable::touchCancelled(const Touch& touch) {
    logLine(kLogTag, "touchCancelled: touch cancelled");
    QFTouchEvent event = newTouchEvent(touch);
    doEventTouchCancelled(m_owner.nodeInstance(), &event);
    touchEnded(touch);
}

void Touchable::touchesBegan(std::span<const Touch> touches) {
    m_tracker->beginPinch(touches);
}

void Touchable::touchesMoved(std::span<const Touch> touches) {
    m_tracker->movePinch(touches);
}

// The pinch ends whichever finger of the listener lifted. If the first one stays down, it can drag
// again, but the touch can no longer become a click.
void Touchable::touchesEnded(std::span<const Touch> /*touches*/) {
    m_tracker->endPinch();
}

void Touchable::touchesCancelled(std::span<const Touch> touches) {
    logLine(kLogTag, "touchesCancelled: touches cancelled");
    touchesEnded(touches);
}

bool Touchable::isClick() const {
    return m_tracker->isClick();
}

// Passing false before the finger lifts suppresses the click; a draggable node then gets its
// move-ended callback instead.
void Touchable::setIsClick(bool isClick) {
    m_tracker->setIsClick(isClick);
}

// The argument is not compared: whichever touch the node holds is dropped.
void Touchable::cancelThisTouch(const Touch* /*touch*/) {
    m_tracker->cancel();
}

// Null does nothing, and neither does a finger that the node does not hold.
void Touchable::endThisTouch(const Touch* touch) {
    if (touch) m_tracker->endOnNextStep(*touch);
}

void Touchable::resetVariable() {
    m_tracker->release();
}

QFTouchEvent Touchable::newTouchEvent(const Touch& touch) {
    return m_tracker->describe(touch);
}

int Touchable::globalMovingTouchId() {
    return TouchTracker::holdingFinger();
}

// Hooks

bool Touchable::doEventTouchAble(Node* node, QFTouchEvent* event) {
    // A refusal makes the tracker let go of the finger, and touchBegan() then returns false.
    return allows(m_callbacks.touchAble, node, event);
}

// The tracker reads the event's point after this returns, so a new point written by an override
// counts as well.
bool Touchable::doEventWillMoveTo(Node* node, QFTouchEvent* event) {
    return allows(m_callbacks.willMoveTo, node, event);
}

void Touchable::doEventMoving(Node* node, QFTouchEvent* event) {
    notify(m_callbacks.moving, node, event);
}

void Touchable::doEventClick(Node* node, QFTouchEvent* event) {
    notify(m_callbacks.click, node, event);
}

void Touchable::doEventDblClick(Node* node, QFTouchEvent* event) {
    notify(m_callbacks.doubleClick, node, event);
}

void Touchable::doEventMoveEnded(Node* node, QFTouchEvent* event) {
    notify(m_callbacks.moveEnded, node, event);
}

// Runs after the finger was let go, so cancelling the touch from here comes too late to change it.
void Touchable::doEventTouchEnded(Node* node, QFTouchEvent* event) {
    notify(m_callbacks.touchEnded, node, event);
}

void Touchable::doEventTouchCancelled(Node* node, QFTouchEvent* event) {
    notify(m_callbacks.touchCancelled, node, event);
}

void Touchable::doEventSelected(Node* node, bool selected) {
    notify(m_callbacks.selected, node, selected);
}

}  // namespace glim
