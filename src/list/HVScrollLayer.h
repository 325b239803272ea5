#pragma once

#include <vector>

#include "framework/QFLayer.h"

namespace glim {

/// A clipped strip of nodes side by side that is dragged sideways: between elastic ends or round an endless loop,
/// freely or by whole pages. It is anchored at its middle, and lets its touches through to what it shows.
class HVScrollLayer : public QFLayer {
public:
    /// `overscroll` is how far a drag may pull past the ends. A negative one also tucks that much of the row away
    /// behind each end. Null for an empty size.
    static HVScrollLayer* create(Size size, const std::vector<Node*>& nodes, bool loop, int overscroll);

    /// The width of all the nodes side by side.
    float getContentWidth() const { return m_contentWidth; }
    /// Where the first node is in the strip. Scrolling a new strip by this much brings the view back.
    float getScrollOffset() const;
    /// Moves the row from where it is. An elastic move may go past the ends, against growing resistance.
    void scrollWithOffset(float offset, float duration, bool elastic);
    /// Brings the neighbours of the node in view to its sides.
    void resetSubNodesPosition();

    void setPagingEnable(bool enable);
    /// Pages count from 1.
    int getCurrentPage() const { return m_currentPage; }
    /// A turn ignores touches and other moves until it is over.
    void turnToPage(int page);
    void turnToPrePage();
    void turnToNextPage();

    void update(float seconds) override;

protected:
    friend Factory;
    HVScrollLayer(Size size, bool loop, int overscroll);

    void addSubnodes(const std::vector<Node*>& nodes);

private:
    float width() const { return getContentSize().width; }
    int nodeCount() const { return static_cast<int>(m_subNodes.size()); }
    /// Any index is good: the nodes form a ring.
    Node& ringNode(int index) const;

    void scrollTouchEnd(const QFTouchEvent& event);
    void scrollContent(float offset, float duration, bool elastic);
    float boundedTarget(float offset, bool elastic) const;
    void scrollRing(float offset);
    void placePagesAroundCurrent();
    void placeRingAroundMiddle();
    void setTurningPage(bool turning);

    Ref<QFLayer> m_contentLayer;
    Ref<QFLayer> m_touchLayer;
    std::vector<Ref<Node>> m_subNodes;
    /// How much of the row lies hidden behind each end.
    float m_tuck;
    float m_overscroll;
    float m_contentWidth = 0;
    float m_inertiaRemaining = 0;
    float m_inertiaStep = 0;
    int m_currentPage = 1;
    int m_pageCount = 0;
    bool m_isLoop;
    bool m_pagingEnabled = false;
    bool m_isTurningPage = false;
};

}  // namespace glim
