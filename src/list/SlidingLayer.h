#pragma once

#include "engine/core/Easing.h"
#include "framework/QFLayer.h"
#include "list/ScrollAxis.h"

namespace glim {

/// A layer that is dragged and flung along one axis behind a fixed window, and springs back from beyond its ends.
///
/// The window, or scroll rectangle, is in the parent's space. Scrolling moves the layer itself: a "position" is its own
/// coordinate along the axis.
class SlidingLayer : public QFLayer {
public:
    /// The tag of the action that settles the layer or turns its page.
    static constexpr int kScrollActionTag = 3101;
    /// The tag of the nodes in the protected node that `lockLayerJsonBackground` keeps in place.
    static constexpr int kBackgroundTag = 32020;

    bool isHScrollbox() const { return m_axis.horizontal; }
    /// Keeps a layout's background in the middle of the window.
    void lockLayerJsonBackground();

    // The window and the range

    const Rect& getScrollRect() const { return m_scrollRect; }
    const Rect& getTouchRect() const { return getCustomizeTouchRect(); }
    /// Also becomes the touch rectangle, and the clip if there is one.
    void setScrollRect(const Rect& rect);
    void resetScrollRectWithBoundingBox();
    float getMinPosition() const { return m_axis.horizontal ? endPosition() : startPosition(); }
    float getMaxPosition() const { return m_axis.horizontal ? startPosition() : endPosition(); }
    Vec2 getFirstPagePosition() const { return m_firstPagePosition; }
    Vec2 getLastPagePosition() const { return m_axis.with(getPosition(), endPosition()); }
    /// Extra room to scroll before the content and after it.
    void setScrollFirstLastSpace(float first, float last);
    void setScrollContentLength(float length) { m_contentLength = length; }
    /// Hard limits in place of the rubber band, around the range as it is now.
    void setLimitScroll(bool limit, float extraAtMax = 0, float extraAtMin = 0);

    // Scrolling

    /// Settles as after a drag of that length and time; (0, 0) only brings the layer back into its range.
    void updateScrollPosition(float drag, int64_t milliseconds);
    void pauseScroll();
    /// Takes effect a moment later.
    void resumeScroll();
    bool isScrollPaused() const { return m_scrollPaused; }
    /// While this is off the layer cannot be dragged; a list's pages then change at once, and wrap round.
    void setIsPageScrollAni(bool on);
    bool getIsPageScrollAni() const { return m_isPageScrollAni; }

    void update(float seconds) override;
    bool containsTouchLocation(const Touch& touch) override;
    Rect getTouchAreaInWorld() override;
    bool doEventTouchAble(Node* node, QFTouchEvent* event) override;
    bool doEventWillMoveTo(Node* node, QFTouchEvent* event) override;
    void doEventMoveEnded(Node* node, QFTouchEvent* event) override;

protected:
    explicit SlidingLayer(ScrollAxis axis);

    /// Flies on after a fling, and comes back into the range.
    virtual void settle(float drag, int64_t milliseconds);
    /// Called before the layer starts to move there.
    virtual void willRestAt(float position) = 0;
    virtual void doEventScrollStoped() = 0;

    float position() const { return m_axis.of(getPosition()); }
    /// The positions that show the start of the content and its end.
    float startPosition() const;
    float endPosition() const;
    float windowLength() const { return m_axis.of(m_scrollRect.size()); }
    Vec2 inParent(const Touch& touch) const { return parentToWorld().inverse().apply(touch.location); }
    void jumpTo(float position);
    /// Takes a moment, and then reports that scrolling has stopped.
    void glideTo(float position);

    const ScrollAxis m_axis;
    Rect m_scrollRect;
    Vec2 m_firstPagePosition;
    /// In the parent's space.
    float m_contentLength = 0;

private:
    float nearestInRange(float position) const;
    Transform parentToWorld() const;
    void setScrollAllowed(bool allowed);
    Action* moveAlong(float position, double seconds, Ease curve = Ease::SineOut) const;
    void runScroll(Action* move);

    Vec2 m_lastTouchPoint;
    float m_firstSpace = 0;
    float m_lastSpace = 0;
    bool m_isPageScrollAni = true;
    bool m_scrollPaused = false;
    bool m_limitScroll = false;
};

}  // namespace glim
