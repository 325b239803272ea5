#pragma once

#include <memory>
#include <span>

#include "engine/core/Object.h"
#include "engine/input/Touch.h"
#include "framework/touch/TouchOptions.h"

namespace glim {

class MultiTouchListener;
class TouchListener;
class TouchTracker;

/// How a framework node answers fingers. Part of `QFBase`.
///
/// One accepted touch calls, in order: the touch-able veto; the will-move veto and the moving callback at each step of
/// a drag; then the click, the double click or the move-ended callback; and touch-ended last. Any of them may remove
/// the node, cancel the touch or replace itself.
class Touchable {
public:
    // Callbacks. An empty one clears.

    /// The node is clickable exactly while it has one of these two.
    void setOnClick(TouchCallback callback);
    void setOnDoubleClick(TouchCallback callback);
    /// The node can be dragged exactly while it has one of these three. The veto may rewrite the event's point.
    void setOnWillMoveTo(TouchVeto veto);
    void setOnMoving(TouchCallback callback);
    void setOnMoveEnded(TouchCallback callback);
    void setOnTouchAble(TouchVeto veto) { m_callbacks.touchAble = std::move(veto); }
    void setOnTouchEnded(TouchCallback callback) { m_callbacks.touchEnded = std::move(callback); }
    /// The system took the touch away. It then ends as if the finger had lifted, click and all.
    void setOnTouchCancelled(TouchCallback callback) { m_callbacks.touchCancelled = std::move(callback); }
    void setOnSelected(SelectedCallback callback) { m_callbacks.selected = std::move(callback); }
    const TouchCallback& getOnClick() const { return m_callbacks.click; }

    // Which touches the node takes

    void setClickAble(bool on);
    bool isClickAble() const { return m_touch.clickAble; }
    void setInvisibleTouchAble(bool on) { m_touch.whileHidden = on; }
    void setTouchSwallowsTouches(bool on);
    bool isTouchSwallowsTouches() const { return m_touch.swallows; }
    /// 0 is the node's place in the draw order. A node that already listens at 0 stays there.
    void setTouchPriority(int priority);
    int getTouchPriority() const { return m_touch.priority; }
    /// On by default: the node refuses a finger while another one holds any framework node.
    void setTouchOneNodeOnce(bool on) { m_touch.oneNodeAtATime = on; }
    bool getTouchOneNodeOnce() const { return m_touch.oneNodeAtATime; }
    void setDoubleClickSpeed(int64_t milliseconds) { m_touch.doubleClickMs = milliseconds; }
    int64_t getDoubleClickSpeed() const { return m_touch.doubleClickMs; }
    /// Whether a finger inside the touch area would reach the touch-able veto.
    bool takesTouches() const;

    // Where it takes them: its content rectangle, unless it is given another

    /// The rectangle is in the node's own space, or else in the world.
    void setCustomizeTouchRect(const Rect& rect, bool inNodeSpace);
    void cancelCustomizeTouchRect() { m_hitArea.custom = false; }
    bool hasCustomizeTouchRect() const { return m_hitArea.custom; }
    const Rect& getCustomizeTouchRect() const { return m_hitArea.rect; }
    /// A hole in the custom rectangle, in the same space.
    void setCustomizeHollowTouchRect(const Rect& rect);
    void cancelCustomizeHollowTouchRect() { m_hitArea.hollow = false; }
    const Rect& getCustomizeHollowTouchRect() const { return m_hitArea.hole; }
    virtual bool containsTouchLocation(const Touch& touch);
    /// The box around all that `containsTouchLocation` accepts.
    virtual Rect getTouchAreaInWorld();

    // Dragging

    void setMoveAble(bool on);
    bool isMoveAble() const { return m_drag.enabled; }
    void setHorizontalMove(bool on) { m_drag.horizontal = on; }
    bool getHorizontalMove() const { return m_drag.horizontal; }
    void setVerticalMove(bool on) { m_drag.vertical = on; }
    bool getVerticalMove() const { return m_drag.vertical; }
    /// On by default: each step is added to wherever the node is. Off: the node keeps its first offset from the finger.
    void setRelativeMove(bool on) { m_drag.relative = on; }
    /// Where a drag may put the position, in the parent's space. A zero size means anywhere.
    void setMoveAbleRect(const Rect& rect) { m_drag.area = rect; }
    const Rect& getMoveAbleRect() const { return m_drag.area; }

    // Two fingers. Turning either on also makes the node clickable.

    void setZoomAble(bool on, bool anchorAtTouchesCenter);
    bool isZoomAble() const { return m_pinch.zooms; }
    void setRotateAble(bool on, bool anchorAtTouchesCenter);
    bool isRotateAble() const { return m_pinch.rotates; }
    void setZoomMinScale(float scale) { m_pinch.minScale = scale; }
    float getZoomMinScale() const { return m_pinch.minScale; }
    void setZoomMaxScale(float scale) { m_pinch.maxScale = scale; }
    float getZoomMaxScale() const { return m_pinch.maxScale; }

    // The touch that the node holds

    bool isClick() const;
    void setIsClick(bool isClick);
    /// Drops it: nothing more of it reaches the node, not even its end.
    void cancelThisTouch(const Touch* touch = nullptr);
    /// Ends it on the next step, as if the finger had lifted where `touch` is.
    void endThisTouch(const Touch* touch);
    /// Forgets it, and frees the other framework nodes for other fingers.
    void resetVariable();
    QFTouchEvent newTouchEvent(const Touch& touch);
    /// The finger that holds a framework node, or -1.
    static int globalMovingTouchId();

    // Listeners. Unless told otherwise, they come and go as the node enters and leaves the stage.

    void setAutoRegisterTouchEventListener(bool on, bool withChildren);
    void autoAddTouchEventListener();
    void addTouchEventListener(bool oneFinger, bool twoFingers);
    void removeTouchEventListener();

    // What the listeners call. Overrides call these in turn.

    virtual bool touchBegan(const Touch& touch);
    virtual void touchMoved(const Touch& touch);
    virtual void touchEnded(const Touch& touch);
    virtual void touchCancelled(const Touch& touch);
    virtual void touchesBegan(std::span<const Touch> touches);
    virtual void touchesMoved(std::span<const Touch> touches);
    virtual void touchesEnded(std::span<const Touch> touches);
    virtual void touchesCancelled(std::span<const Touch> touches);

    // One hook for each callback. Overrides call these to reach it.

    virtual bool doEventTouchAble(Node* node, QFTouchEvent* event);
    virtual bool doEventWillMoveTo(Node* node, QFTouchEvent* event);
    virtual void doEventMoving(Node* node, QFTouchEvent* event);
    virtual void doEventClick(Node* node, QFTouchEvent* event);
    virtual void doEventDblClick(Node* node, QFTouchEvent* event);
    virtual void doEventMoveEnded(Node* node, QFTouchEvent* event);
    virtual void doEventTouchEnded(Node* node, QFTouchEvent* event);
    virtual void doEventTouchCancelled(Node* node, QFTouchEvent* event);
    virtual void doEventSelected(Node* node, bool selected);

protected:
    explicit Touchable(QFBase& owner);
    ~Touchable();

    /// For the node class, before the engine's own entering and leaving.
    void doOnEnter() { autoAddTouchEventListener(); }
    void doOnExit();

    bool isCustomizeTouchRectInNode() const { return m_hitArea.inNodeSpace; }
    /// What a clone takes over; its callbacks and switches only `withHandlers`.
    void copyTouchSettings(const Touchable& from, bool withHandlers);

private:
    friend class TouchTracker;

    void listenIfRunning();
    void updateClickAble();
    void updateMoveAble();

    QFBase& m_owner;
    TouchOptions m_touch;
    DragOptions m_drag;
    PinchOptions m_pinch;
    HitArea m_hitArea;
    TouchCallbacks m_callbacks;
    std::unique_ptr<TouchTracker> m_tracker;
    Weak<TouchListener> m_oneFingerListener;
    Weak<MultiTouchListener> m_twoFingerListener;
};

}  // namespace glim
