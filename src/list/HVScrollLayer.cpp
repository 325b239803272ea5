/*
 * Turns sideways drags into movement of a row of nodes, in one of two ways. A bounded row, or one
 * in pages, moves by shifting the content layer under the clip; a free loop leaves that layer
 * alone and moves the nodes themselves, bringing them round from one side to the other as it goes.
 * The touch layer on top reports drags to scrollWithOffset and the release to scrollTouchEnd,
 * which picks a page turn, a fling or a snap back. While a page turns, both touches and moves are
 * shut out.
 */
#include "list/HVScrollLayer.h"

#include <algorithm>
#include <cmath>

#include "bridge/Nodes.h"
#include "engine/actions/Actions.h"
#include "list/Fling.h"

namespace glim {
namespace {

/// This far beyond an end, the row follows the finger at half speed.
constexpr float kRubberBand = 8;
constexpr float kLongestFling = 500;
constexpr float kFlingSeconds = 0.4f;
constexpr float kSnapBackSeconds = 0.2f;
constexpr float kAtOnceSeconds = 0.01f;
constexpr float kStepsPerSecond = 60;
/// In strip widths: how far beyond its sides a loop is kept filled, and so how far it may move in one go.
constexpr float kLoopMargin = 0.3f;

constexpr double kLoopTurnSeconds = 0.2;
constexpr double kBoundedTurnSeconds = 0.3;
constexpr float kPageCountTolerance = 10;

// On a page 300 wide, 60 in 150 ms is a flick and 200 in half a second a swipe, while a drag of
// any length in time turns the page once it passes 120.
bool turnsPage(float distance, int64_t milliseconds, float pageWidth) {
    const bool flick = distance > 50 && milliseconds < 200;
    const bool swipe = distance > 150 && milliseconds < 1000;
    const bool haul = distance > 0.4f * pageWidth;
    return flick || swipe || haul;
}

float widthOf(const Node& node) {
    return node.getContentSize().width * node.getScaleX();
}

}  // namespace

HVScrollLayer* HVScrollLayer::create(Size size, const std::vector<Node*>& nodes, bool loop, int overscroll) {
    if (size.isEmpty()) return nullptr;
    // A loop has no ends to pull past, so its overscroll, and with it the tuck, is dropped.
    HVScrollLayer* strip = make<HVScrollLayer>(size, loop, loop ? 0 : overscroll);
    strip->addSubnodes(nodes);
    return strip;
}

HVScrollLayer::HVScrollLayer(Size size, bool loop, int overscroll)
    : m_contentLayer(QFLayer::create()),
      m_touchLayer(QFLayer::create()),
      m_tuck(static_cast<float>(std::max(-overscroll, 0))),
      m_overscroll(static_cast<float>(std::abs(overscroll))),
      m_isLoop(loop) {
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(kAnchorCenter);
    for (Node* layer : std::initializer_list<Node*>{this, m_contentLayer, m_touchLayer}) layer->setContentSize(size);
    setClipArea(getSelfRectInNode(), false);
    addChild(m_contentLayer);
    addChild(m_touchLayer);

    m_touchLayer->setTouchSwallowsTouches(false);
    m_touchLayer->setCustomizeTouchRect(getSelfRectInNode(), true);
    m_touchLayer->setOnTouchAble([this](Node*, QFTouchEvent*) {
        unscheduleUpdate();
        return true;
    });
    m_touchLayer->setOnWillMoveTo([this](Node*, QFTouchEvent* event) {
        scrollWithOffset(event->offsetFromLast.x, 0, m_overscroll > 0);
        return false;
    });
    m_touchLayer->setOnTouchEnded([this](Node*, QFTouchEvent* event) { scrollTouchEnd(*event); });
}

// Three nodes of 100 with a tuck of 20 run from -20 to 280 and give a content width of 260. In a
// strip of 200 the row can then go to -60, which leaves 20 hidden on the right as well.
void HVScrollLayer::addSubnodes(const std::vector<Node*>& nodes) {
    float x = -m_tuck;
    for (Node* node : nodes) {
        if (!node) continue;
        m_subNodes.emplace_back(node);
        QFUtils::moveToParent(*node, *m_contentLayer, 0);
        node->setIgnoreAnchorPointForPosition(false);
        // The loop code relies on this anchor: a node's x is its left edge.
        node->setAnchorPoint({0, 0.5f});
        node->setPosition({x, getContentSize().height / 2});
        x = node->getBoundingBox().right();
    }
    m_contentWidth = x - m_tuck;
    if (m_isLoop) resetSubNodesPosition();
}

float HVScrollLayer::getScrollOffset() const {
    return m_subNodes.empty() ? 0 : convertToNodeSpace(m_subNodes.front()->getWorldPosition()).x;
}

// Scrolling

void HVScrollLayer::scrollTouchEnd(const QFTouchEvent& event) {
    if (m_pagingEnabled) {
        const float drag = event.offsetInParent.x;
        const int turn = turnsPage(std::abs(drag), event.elapsedTime, width()) ? (drag < 0 ? 1 : -1) : 0;
        // A drag that is too weak asks for the current page again, which slides the row back into
        // place.
        turnToPage(m_currentPage + turn);
    } else if (const auto fling = flingDistance(event.offset.x, event.elapsedTime)) {
        scrollWithOffset(std::clamp(*fling, -kLongestFling, kLongestFling), kFlingSeconds, false);
    } else if (m_overscroll > 0) {
        // A move by nothing without elasticity allows no slack, so it pulls the row back to the
        // end it was dragged past.
        scrollWithOffset(0, kSnapBackSeconds, false);
    }
}

void HVScrollLayer::scrollWithOffset(float offset, float duration, bool elastic) {
    if (m_isTurningPage) return;
    if (!m_isLoop || m_pagingEnabled) return scrollContent(offset, duration, elastic);
    if (duration <= kAtOnceSeconds) return scrollRing(offset);
    // An offset of 300 over 0.4 seconds becomes 24 updates of 12.5 each. Touching the strip
    // unschedules them.
    m_inertiaRemaining = std::abs(offset);
    m_inertiaStep = offset / (duration * kStepsPerSecond);
    scheduleUpdate();
}

void HVScrollLayer::scrollContent(float offset, float duration, bool elastic) {
    const float x = m_isLoop ? m_contentLayer->getPositionX() + offset : boundedTarget(offset, elastic);
    const Vec2 target(x, m_contentLayer->getPositionY());
    m_contentLayer->stopAllActions();
    if (duration > kAtOnceSeconds) {
        m_contentLayer->runAction(ease(Ease::SineOut, moveTo(duration, target)));
    } else {
        m_contentLayer->setPosition(target);
    }
}

float HVScrollLayer::boundedTarget(float offset, bool elastic) const {
    const float from = m_contentLayer->getPositionX();
    const float lowest = width() - m_contentWidth;
    float target = from + offset;
    // The further past the end, the smaller the step: a drag of 4 that would end 24 beyond it
    // moves only 4 * 8 / (24 + 8) = 1.
    if (elastic && target < lowest) target = from + offset * kRubberBand / (lowest - target + kRubberBand);
    if (elastic && target > 0) target = from + offset * kRubberBand / (target + kRubberBand);
    const float slack = elastic ? m_overscroll : 0;
    // The lower bound wins, so a row that is narrower than the strip rests at its right side.
    return std::max(lowest - slack, std::min(target, slack));
}

// The loop

void HVScrollLayer::update(float /*seconds*/) {
    m_inertiaRemaining -= std::abs(m_inertiaStep);
    scrollRing(m_inertiaStep);
    if (m_inertiaRemaining <= 0) unscheduleUpdate();
}

// Moves the ring in pieces no longer than the filled margin, refilling the sides after each, so
// that a long move can't run off the placed nodes. In a strip of 300 an offset of 200 goes as 90,
// 90 and 20.
void HVScrollLayer::scrollRing(float offset) {
    const float longestPiece = kLoopMargin * width();
    const int pieces = static_cast<int>(std::ceil(std::abs(offset) / longestPiece));
    for (int i = 0; i < pieces; ++i) {
        const float left = std::abs(offset) - static_cast<float>(i) * longestPiece;
        const float piece = std::copysign(std::min(left, longestPiece), offset);
        for (Node* node : m_subNodes) node->setPositionX(node->getPositionX() + piece);
        resetSubNodesPosition();
    }
}

Node& HVScrollLayer::ringNode(int index) const {
    // The remainder of a negative index is negative in C++, hence the added count: of 5 nodes, -1
    // becomes 4. The ring must not be empty.
    return *m_subNodes[(index % nodeCount() + nodeCount()) % nodeCount()];
}

void HVScrollLayer::resetSubNodesPosition() {
    if (m_subNodes.empty()) return;
    if (m_pagingEnabled) {
        placePagesAroundCurrent();
    } else {
        placeRingAroundMiddle();
    }
}

// Keeps the node under the strip's middle where it is and lines up the others against it, first
// leftwards, then rightwards. In a short ring the same node may be wanted on both sides, and the
// right one wins as it is placed last.
void HVScrollLayer::placeRingAroundMiddle() {
    const auto inView = std::ranges::find_if(
        m_subNodes, [this](const Node* node) { return node->getBoundingBox().contains(getContentSize().center()); });
    if (inView == m_subNodes.end()) return;
    const int middle = static_cast<int>(inView - m_subNodes.begin());
    const Rect box = (*inView)->getBoundingBox();
    const float margin = kLoopMargin * width();

    float left = box.left();
    for (int i = 1; i < nodeCount() && left > -margin; ++i) {
        left -= widthOf(ringNode(middle - i));
        ringNode(middle - i).setPositionX(left);
    }
    float right = box.right();
    for (int i = 1; i < nodeCount() && right < width() + margin; ++i) {
        ringNode(middle + i).setPositionX(right);
        right += widthOf(ringNode(middle + i));
    }
}

// Pages

void HVScrollLayer::placePagesAroundCurrent() {
    // After a turn the layer is one page off. Setting it back while the new current page's node
    // moves to 0 leaves the picture unchanged.
    m_contentLayer->setPosition({0, 0});
    for (Node* node : m_subNodes) node->setVisible(false);
    // In a short ring one node has several of these places; the last one given holds.
    for (const int side : {1, -1, 0}) {
        Node& node = ringNode(m_currentPage - 1 + side);
        node.setPositionX(static_cast<float>(side) * width());
        node.setVisible(true);
    }
}

void HVScrollLayer::setPagingEnable(bool enable) {
    m_pagingEnabled = enable;
    // The tolerance forgives a row that is slightly short: 895 in a strip of 300 still makes 3
    // pages.
    m_pageCount = static_cast<int>((m_contentWidth + kPageCountTolerance) / width());
}

void HVScrollLayer::turnToPrePage() {
    if (m_isLoop || m_currentPage > 1) turnToPage(m_currentPage - 1);
}

void HVScrollLayer::turnToNextPage() {
    if (m_isLoop || m_currentPage < m_pageCount) turnToPage(m_currentPage + 1);
}

void HVScrollLayer::turnToPage(int page) {
    if (m_isTurningPage) return;
    // At least 1, so that the clamp below has its bounds in order even before pages have been
    // counted.
    const int lastPage = std::max(m_pageCount, 1);
    // A loop always has its current page at 0, so it slides by one page at most.
    const int pagesLeft = m_isLoop ? std::clamp(page - m_currentPage, -1, 1) : std::clamp(page, 1, lastPage) - 1;
    // In a loop of 3, page 4 slides one page to the left and becomes page 1; page 0 becomes page
    // 3.
    m_currentPage = !m_isLoop ? pagesLeft + 1 : page < 1 ? lastPage : page > lastPage ? 1 : page;

    setTurningPage(true);
    const Vec2 target(static_cast<float>(-pagesLeft) * width(), m_contentLayer->getPositionY());
    Action* slide = ease(Ease::SineInOut, moveTo(m_isLoop ? kLoopTurnSeconds : kBoundedTurnSeconds, target));
    m_contentLayer->stopAllActions();
    m_contentLayer->runAction(sequence(slide, call([this] {
                                           // The nodes are put round the new page before touches
                                           // are let in again.
                                           if (m_isLoop) resetSubNodesPosition();
                                           setTurningPage(false);
                                       })));
}

void HVScrollLayer::setTurningPage(bool turning) {
    m_isTurningPage = turning;
    m_touchLayer->setEnabled(!turning);
}

}  // namespace glim
