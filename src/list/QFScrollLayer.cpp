// How a scroll list moves. What it holds is in QFScrollLayerItems.cpp.

#include "list/QFScrollLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "framework/QFTrackBar.h"
#include "list/Fling.h"

namespace glim {
namespace {

/// This far beyond an end, the list follows the finger at half speed.
constexpr float kRubberBand = 50;
constexpr float kOvershoot = 50;
constexpr double kOvershootSeconds = 0.1;
constexpr double kGlideSeconds = 0.3;
constexpr double kSettleSeconds = 0.2;
constexpr double kResumeDelay = 0.1;
constexpr float kPageTurnDrag = 100;
/// Content that spills less than this share of a window over the last page makes no new one.
constexpr float kPageTolerance = 0.05f;
constexpr float kUnlimited = 10000;

}  // namespace

QFScrollLayer::QFScrollLayer(ScrollAxis axis) : m_axis(axis) {
    setMoveAble(true);
    setMoveEffect(false);
    setRelativeMove(false);
    setScrollAllowed(true);
}

void QFScrollLayer::onEnter() {
    QFLayer::onEnter();
    loadFirstPageOnce(true, false);
}

// The window and the range

void QFScrollLayer::setScrollRect(const Rect& rect) {
    m_scrollRect = rect;
    if (isClipAreaEnabled()) setClipArea(rect, true);
    setCustomizeTouchRect(rect, true);
    updateScrollPosition(0, 0);
}

void QFScrollLayer::resetScrollRectWithBoundingBox() {
    m_firstPagePosition = getPosition();
    setScrollRect(getBoundingBox());
}

float QFScrollLayer::startPosition() const {
    return m_axis.of(m_firstPagePosition) - m_axis.forward() * m_firstSpace;
}

float QFScrollLayer::endPosition() const {
    const float travel = std::max(m_contentLength - windowLength(), 0.0f) + m_lastSpace;
    return m_axis.of(m_firstPagePosition) + m_axis.forward() * travel;
}

float QFScrollLayer::nearestInRange(float position) const {
    return position < getMinPosition() ? getMinPosition() : std::min(position, getMaxPosition());
}

float QFScrollLayer::lengthOfFirst(int count) const {
    float length = 0;
    for (int i = 0; i < std::min(count, getItemCount()); ++i) length += slotOf(*m_items[i]) + m_spacing;
    return length * scaleAlong();
}

float QFScrollLayer::getItemScrollPosition(int index) const {
    const float length = lengthOfFirst(index + 1);
    return m_axis.horizontal ? -std::max(length, getMinPosition()) : std::min(length, getMaxPosition());
}

void QFScrollLayer::setScrollFirstLastSpace(float first, float last) {
    m_firstSpace = first;
    m_lastSpace = last;
    updateScrollPosition(0, 0);
}

void QFScrollLayer::refreshScrollContent() {
    m_contentLength = lengthOfFirst(getItemCount());
    if (!m_scrollPaused) updateScrollPosition(0, 0);
}

void QFScrollLayer::setLimitScroll(bool limit, float extraAtMax, float extraAtMin) {
    m_limitScroll = limit;
    const Vec2 low = m_axis.with({-kUnlimited, -kUnlimited}, getMinPosition() - extraAtMin);
    const Vec2 high = m_axis.with({kUnlimited, kUnlimited}, getMaxPosition() + extraAtMax);
    setMoveAbleRect(limit ? Rect(low.x, low.y, high.x - low.x, high.y - low.y) : Rect());
}

// Touches. The touch rectangle is a window that stands still in the parent while the list moves behind it.

Transform QFScrollLayer::parentToWorld() const {
    return getParent() ? getParent()->getNodeToWorldTransform() : Transform();
}

bool QFScrollLayer::containsTouchLocation(const Touch& touch) {
    if (!hasCustomizeTouchRect()) return QFLayer::containsTouchLocation(touch);
    return getTouchRect().contains(isCustomizeTouchRectInNode() ? inParent(touch) : touch.location);
}

Rect QFScrollLayer::getTouchAreaInWorld() {
    if (hasCustomizeTouchRect() && isCustomizeTouchRectInNode()) return parentToWorld().apply(getTouchRect());
    return QFLayer::getTouchAreaInWorld();
}

bool QFScrollLayer::doEventTouchAble(Node* node, QFTouchEvent* event) {
    stopActionByTag(kScrollActionTag);
    m_lastTouchPoint = inParent(*event->touch);
    return QFLayer::doEventTouchAble(node, event);
}

bool QFScrollLayer::doEventWillMoveTo(Node* node, QFTouchEvent* event) {
    const Vec2 finger = inParent(*event->touch);
    const float step = m_axis.of(finger - std::exchange(m_lastTouchPoint, finger));
    const float beyond = std::abs(position() - nearestInRange(position()));
    if (beyond > 0 && !m_limitScroll) {
        event->point = m_axis.with(event->point, position() + step * kRubberBand / (beyond + kRubberBand));
    }
    return QFLayer::doEventWillMoveTo(node, event);
}

void QFScrollLayer::doEventMoveEnded(Node* node, QFTouchEvent* event) {
    QFLayer::doEventMoveEnded(node, event);
    if (isEnabled() && !m_scrollPaused) updateScrollPosition(m_axis.of(event->offset), event->elapsedTime);
}

void QFScrollLayer::pauseScroll() {
    setScrollAllowed(false);
}

void QFScrollLayer::resumeScroll() {
    scheduleOnce("resumeScroll", kResumeDelay, [this] { setScrollAllowed(true); });
}

void QFScrollLayer::setScrollAllowed(bool allowed) {
    m_scrollPaused = !allowed;
    setHorizontalMove(allowed && m_axis.horizontal);
    setVerticalMove(allowed && !m_axis.horizontal);
    QFBase::setEnabled(allowed, false);
}

void QFScrollLayer::setIsPageScrollAni(bool on) {
    m_isPageScrollAni = on;
    setMoveAble(on);
}

// Settling

void QFScrollLayer::updateScrollPosition(float drag, int64_t milliseconds) {
    if (!m_isPageScrollAni) return;
    if (m_isPaging) return turnPageAfter(drag);

    const std::optional<float> fling = flingDistance(drag, milliseconds);
    const float aim = position() + fling.value_or(0);
    const float rest = nearestInRange(aim);
    if (m_lazyLoad) lazyLoadPage(getPageFromPosition(rest), true);

    if (fling) {
        const bool bounces = aim != rest && !m_limitScroll;
        const float beyond = rest + std::copysign(kOvershoot, aim - rest);
        runScroll(sequence(bounces ? glideTo(beyond, kOvershootSeconds, Ease::SineIn) : nullptr,
                           glideTo(rest, kGlideSeconds)));
    } else if (aim != rest) {
        runScroll(glideTo(rest, kSettleSeconds));
    } else {
        doEventScrollStoped();
    }
}

Action* QFScrollLayer::glideTo(float position, double seconds, Ease curve) const {
    return ease(curve, moveTo(seconds, m_axis.with(getPosition(), position)));
}

void QFScrollLayer::runScroll(Action* move) {
    stopActionByTag(kScrollActionTag);
    runAction(sequence(move, call([this] { doEventScrollStoped(); })), kScrollActionTag);
}

void QFScrollLayer::doEventScrollStoped() {
    notify(m_onScrollStoped, this);
}

// Pages

void QFScrollLayer::resetPages() {
    const float windows = windowLength() > 0 ? m_contentLength / windowLength() : 0;
    m_pageCount = std::floor(windows) + (windows - std::floor(windows) > kPageTolerance ? 1.0f : 0.0f);
    m_currentPage = m_previousPage = 0;
    m_firstPageLoaded = false;
}

QFScrollLayer::PageItems QFScrollLayer::getPageItems(float page) const {
    const float pageStart = windowLength() * page;
    const float pageEnd = pageStart + windowLength() - 1;
    PageItems found;
    float withSpacing = 0;
    float withoutSpacing = 0;
    for (int i = 0; i < getItemCount(); ++i) {
        const float slot = slotOf(*m_items[i]) * scaleAlong();
        withoutSpacing += slot;
        if (!found.position && withoutSpacing - pageStart > slot / 2) {
            found.first = i;
            found.position = m_axis.of(m_firstPagePosition) + m_axis.forward() * withSpacing;
        }
        withSpacing += slot + m_spacing * scaleAlong();
        found.last = i;
        if (withSpacing >= pageEnd) break;
    }
    return found;
}

float QFScrollLayer::getPageFromPosition(float position) const {
    if (windowLength() <= 0) return 0;
    const float page = m_axis.forward() * (position - m_axis.of(m_firstPagePosition)) / windowLength();
    return page >= m_pageCount ? m_pageCount - 1 : page;
}

float QFScrollLayer::getCurrentPage() const {
    return m_isPaging ? m_currentPage : getPageFromPosition(position());
}

void QFScrollLayer::turnPageAfter(float drag) {
    const float turn = std::abs(drag) > kPageTurnDrag ? std::copysign(1.0f, drag * m_axis.forward()) : 0;
    showPage(m_currentPage + turn, true, true);
}

float QFScrollLayer::wrapOrClampPage(float page) const {
    const float last = std::max(m_pageCount - 1, 0.0f);
    if (page < 0) return m_isPageScrollAni ? 0 : last;
    if (page >= m_pageCount) return m_isPageScrollAni ? last : 0;
    return page;
}

void QFScrollLayer::showPage(float page, bool async, bool animated) {
    m_currentPage = wrapOrClampPage(page);
    const float target = getPageItems(m_currentPage).position.value_or(position());
    if (m_lazyLoad) lazyLoadPage(m_currentPage, async);
    if (animated && m_isPageScrollAni) {
        runScroll(glideTo(target, kGlideSeconds));
    } else {
        jumpTo(target);
        doEventScrollStoped();
    }
    m_firstPageLoaded = true;
    announcePage();
}

void QFScrollLayer::jumpTo(float position) {
    // Moves stack, so a glide that went on would carry the list off its new place.
    stopActionByTag(kScrollActionTag);
    setPosition(m_axis.with(getPosition(), position));
}

void QFScrollLayer::announcePage() {
    const float before = std::exchange(m_previousPage, m_currentPage);
    if (before == m_currentPage) return;
    if (m_pageChangedTrackbar) m_pageChangedTrackbar->setSelectIndex(static_cast<int>(m_currentPage));
    notify(m_onPageChange, this, static_cast<int>(m_currentPage), static_cast<int>(before));
}

void QFScrollLayer::loadFirstPageOnce(bool async, bool animated) {
    if (!m_firstPageLoaded) showPage(m_currentPage, async, animated);
}

void QFScrollLayer::showPageAndHideOther(float page) {
    showPage(page, m_lazyLoad, false);
    const PageItems shown = getPageItems(m_currentPage);
    for (int i = 0; i < getItemCount(); ++i) {
        if (i < shown.first || i > shown.last) m_items[i]->getContentNode()->setVisible(false);
    }
}

void QFScrollLayer::showLast(bool async, bool animated) {
    if (m_isPaging) return showPage(m_pageCount - 1, async, animated);
    jumpTo(endPosition());
    updateScrollPosition(0, 0);
}

void QFScrollLayer::lazyLoadPage(float page, bool async) {
    const int first = getPageItems(page > 0 ? page - 1 : page).first;
    const int last = getPageItems(page < m_pageCount - 1 ? page + 1 : page).last;
    for (int i = 0; i < getItemCount(); ++i) {
        const bool near = i >= first && i <= last;
        if (near) m_items[i]->getContentBase()->loadSpriteTexture(async);
        m_items[i]->getContentNode()->setVisible(near);
    }
}

void QFScrollLayer::setPageChangedTrackbar(QFTrackBar* bar) {
    m_pageChangedTrackbar = bar;
    if (!bar) return;
    bar->setCount(static_cast<int>(m_pageCount));
    bar->setSelectIndex(static_cast<int>(m_currentPage));
    bar->setVisible(m_pageCount > 1);
}

QFTrackBar* QFScrollLayer::getPageChangedTrackbar() const {
    return m_pageChangedTrackbar;
}

}  // namespace glim
