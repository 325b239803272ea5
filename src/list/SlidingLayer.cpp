/*
 * Drags, flings and settles a layer along one axis by moving the layer itself behind a window
 * fixed in its parent. A touch stops any running scroll, moves follow the finger with a rubber
 * band past the ends, and the release goes through `updateScrollPosition` to `settle`. That picks
 * a resting place inside the range, tells the subclass through `willRestAt`, and then animates or
 * reports the stop at once. The range is computed afresh from the first page position, content
 * length, window and extra spaces, so those must be current before anything settles.
 */
#include "list/SlidingLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "list/Fling.h"

namespace glim {
namespace {

/// This far beyond an end, the layer follows the finger at half speed.
constexpr float kRubberBand = 50;
constexpr float kOvershoot = 50;
constexpr double kOvershootSeconds = 0.1;
constexpr double kGlideSeconds = 0.3;
constexpr double kSettleSeconds = 0.2;
constexpr double kResumeDelay = 0.1;
// Stands for no limit across the axis, where the move rectangle still needs some extent.
constexpr float kUnlimited = 10000;

}  // namespace

SlidingLayer::SlidingLayer(ScrollAxis axis) : m_axis(axis) {
    setMoveAble(true);
    setMoveEffect(false);
    setRelativeMove(false);
    setScrollAllowed(true);
}

// The window and the range

void SlidingLayer::setScrollRect(const Rect& rect) {
    m_scrollRect = rect;
    if (isClipAreaEnabled()) setClipArea(rect, true);
    setCustomizeTouchRect(rect, true);
    updateScrollPosition(0, 0);
}

void SlidingLayer::resetScrollRectWithBoundingBox() {
    // Must come first: `setScrollRect` settles at once, against a range measured from this
    // position.
    m_firstPagePosition = getPosition();
    setScrollRect(getBoundingBox());
}

float SlidingLayer::startPosition() const {
    return m_axis.of(m_firstPagePosition) - m_axis.forward() * m_firstSpace;
}

// With a horizontal list at 100, a window of 300, content of 800 and a last space of 20, travel is
// 520 and the end is -420. Content shorter than the window leaves only the last space to travel.
float SlidingLayer::endPosition() const {
    const float travel = std::max(m_contentLength - windowLength(), 0.0f) + m_lastSpace;
    return m_axis.of(m_firstPagePosition) + m_axis.forward() * travel;
}

float SlidingLayer::nearestInRange(float position) const {
    return position < getMinPosition() ? getMinPosition() : std::min(position, getMaxPosition());
}

void SlidingLayer::setScrollFirstLastSpace(float first, float last) {
    m_firstSpace = first;
    m_lastSpace = last;
    updateScrollPosition(0, 0);
}

void SlidingLayer::setLimitScroll(bool limit, float extraAtMax, float extraAtMin) {
    m_limitScroll = limit;
    // The rectangle is a snapshot, so call this again after the range changes. For a range of -420
    // to 100 with 30 extra at the minimum, a horizontal layer may move between -450 and 100.
    const Vec2 low = m_axis.with({-kUnlimited, -kUnlimited}, getMinPosition() - extraAtMin);
    const Vec2 high = m_axis.with({kUnlimited, kUnlimited}, getMaxPosition() + extraAtMax);
    setMoveAbleRect(limit ? Rect(low.x, low.y, high.x - low.x, high.y - low.y) : Rect());
}

// Touches. The touch rectangle is a window that stands still in the parent while the layer moves behind it.

Transform SlidingLayer::parentToWorld() const {
    return getParent() ? getParent()->getNodeToWorldTransform() : Transform();
}

bool SlidingLayer::containsTouchLocation(const Touch& touch) {
    if (!hasCustomizeTouchRect()) return QFLayer::containsTouchLocation(touch);
    return getTouchRect().contains(isCustomizeTouchRectInNode() ? inParent(touch) : touch.location);
}

Rect SlidingLayer::getTouchAreaInWorld() {
    if (hasCustomizeTouchRect() && isCustomizeTouchRectInNode()) return parentToWorld().apply(getTouchRect());
    return QFLayer::getTouchAreaInWorld();
}

bool SlidingLayer::doEventTouchAble(Node* node, QFTouchEvent* event) {
    stopActionByTag(kScrollActionTag);
    m_lastTouchPoint = inParent(*event->touch);
    return QFLayer::doEventTouchAble(node, event);
}

bool SlidingLayer::doEventWillMoveTo(Node* node, QFTouchEvent* event) {
    const Vec2 finger = inParent(*event->touch);
    // Measured in the parent's space, because the layer's own space moves with the finger. The
    // last point is updated inside the range too, so the first step beyond an end is not a jump.
    const float step = m_axis.of(finger - std::exchange(m_lastTouchPoint, finger));
    const float beyond = std::abs(position() - nearestInRange(position()));
    if (beyond > 0 && !m_limitScroll) {
        // A step of 10 moves the layer 5 when it is 50 beyond the end, and 2.5 when it is 150
        // beyond.
        event->point = m_axis.with(event->point, position() + step * kRubberBand / (beyond + kRubberBand));
    }
    return QFLayer::doEventWillMoveTo(node, event);
}

void SlidingLayer::doEventMoveEnded(Node* node, QFTouchEvent* event) {
    QFLayer::doEventMoveEnded(node, event);
    if (isEnabled() && !m_scrollPaused) updateScrollPosition(m_axis.of(event->offset), event->elapsedTime);
}

void SlidingLayer::pauseScroll() {
    setScrollAllowed(false);
}

void SlidingLayer::resumeScroll() {
    scheduleOnce("resumeScroll", kResumeDelay, [this] { setScrollAllowed(true); });
}

void SlidingLayer::setScrollAllowed(bool allowed) {
    m_scrollPaused = !allowed;
    setHorizontalMove(allowed && m_axis.horizontal);
    setVerticalMove(allowed && !m_axis.horizontal);
    QFBase::setEnabled(allowed, false);
}

void SlidingLayer::setIsPageScrollAni(bool on) {
    m_isPageScrollAni = on;
    setMoveAble(on);
}

// Settling

void SlidingLayer::updateScrollPosition(float drag, int64_t milliseconds) {
    if (m_isPageScrollAni) settle(drag, milliseconds);
}

// A layer at -400 whose range ends at -420, flung by -100, aims at -500 and rests at -420. It
// first overshoots to -470, then glides back.
void SlidingLayer::settle(float drag, int64_t milliseconds) {
    const std::optional<float> fling = flingDistance(drag, milliseconds);
    const float aim = position() + fling.value_or(0);
    const float rest = nearestInRange(aim);
    willRestAt(rest);

    if (fling) {
        const bool bounces = aim != rest && !m_limitScroll;
        const float beyond = rest + std::copysign(kOvershoot, aim - rest);
        runScroll(sequence(bounces ? moveAlong(beyond, kOvershootSeconds, Ease::SineIn) : nullptr,
                           moveAlong(rest, kGlideSeconds)));
    } else if (aim != rest) {
        runScroll(moveAlong(rest, kSettleSeconds));
    } else {
        // Nothing has to move, so the stop is reported before this call returns.
        doEventScrollStoped();
    }
}

Action* SlidingLayer::moveAlong(float position, double seconds, Ease curve) const {
    return ease(curve, moveTo(seconds, m_axis.with(getPosition(), position)));
}

void SlidingLayer::runScroll(Action* move) {
    stopActionByTag(kScrollActionTag);
    // The report is part of the tagged sequence, so a scroll that is stopped early does not send
    // it.
    runAction(sequence(move, call([this] { doEventScrollStoped(); })), kScrollActionTag);
}

void SlidingLayer::glideTo(float position) {
    runScroll(moveAlong(position, kGlideSeconds));
}

// Does not report that scrolling has stopped, unlike `glideTo`.
void SlidingLayer::jumpTo(float position) {
    // Moves stack, so a glide that went on would carry the layer off its new place.
    stopActionByTag(kScrollActionTag);
    setPosition(m_axis.with(getPosition(), position));
}

// A layout's background

void SlidingLayer::lockLayerJsonBackground() {
    if (hasProtectedNode()) scheduleUpdate();
}

void SlidingLayer::update(float /*seconds*/) {
    if (!hasProtectedNode()) return;
    // The window's centre is converted into the layer's space each frame, which cancels the
    // layer's own movement.
    const Vec2 middle = getNodeToParentTransform().inverse().apply(m_scrollRect.center());
    for (Node* child : getProtectedNode()->getChildren()) {
        if (child->getTag() == kBackgroundTag) child->setPosition(middle);
    }
}

}  // namespace glim
