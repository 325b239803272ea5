#pragma once

#include <optional>

#include "engine/core/Easing.h"
#include "framework/QFLayer.h"
#include "list/QFScrollItem.h"
#include "list/ScrollAxis.h"

namespace glim {

class QFTrackBar;

struct ScrollListOptions {
    /// The scroll rectangle when absent.
    std::optional<Rect> touchRect;
    /// Loads and shows only the visible page and its two neighbours.
    bool lazyLoad = false;
    /// The items' press look; 255 with white means none.
    std::uint8_t effectOpacity = 255;
    Color3 effectColor = kWhite;
    bool clickable = false;
    /// Gives each item that is a layer its slot as its touch area.
    bool clipItemTouch = false;
    bool clip = true;
    float spacing = 0;
    float startMargin = 0;
};

/// A row or column of framework nodes that is dragged and flung behind a fixed window.
///
/// The window, or scroll rectangle, is in the parent's space. The items are the list's children, each tagged with its
/// index, and scrolling moves the list itself: a "position" is the list's own coordinate along its axis.
class QFScrollLayer : public QFLayer {
public:
    using ListCallback = std::function<void(QFScrollLayer*)>;
    using PageCallback = std::function<void(Node* list, int newPage, int oldPage)>;

    /// The tag of the action that settles the list or turns its page.
    static constexpr int kScrollActionTag = 3101;
    /// The tag of the nodes in the protected node that `lockLayerJsonBackground` keeps in place.
    static constexpr int kBackgroundTag = 32020;

    struct PageItems {
        /// -1 when the page has none.
        int first = -1;
        int last = -1;
        /// The position that puts the first one at the window's start.
        std::optional<float> position;
    };

    // Setting up; either may be called again.

    /// Replaces all children by the items, laid out from the window's start.
    void initWithItems(QFScrollItem::List items, const Rect& scrollRect, const ScrollListOptions& options = {});
    /// Makes items of the children where they stand; the window is the list's own bounding box.
    void initWithSubNodes(bool clip);
    /// The items' pressed picture, for the next `initWithItems`.
    void setSpriteItemSelectedSuffix(std::string_view separator, std::string_view suffix);
    /// In a page view every release settles on a page.
    void setPaging(bool on) { m_isPaging = on; }
    bool isHScrollbox() const { return m_axis.horizontal; }

    // Items

    const QFScrollItem::List& getItems() const { return m_items; }
    int getItemCount() const { return static_cast<int>(m_items.size()); }
    /// Null for an index that has none.
    QFScrollItem* getItem(int index) const;
    QFScrollItem* getItem(const Node* node) const { return getItem(getItemIndex(node)); }
    int getItemIndex(const Node* node) const { return node->getTag(); }
    float getSpacing() const { return m_spacing; }
    /// Hears the clicks on items that fall inside the touch rectangle.
    void setOnItemClick(TouchCallback callback) { m_onItemClick = std::move(callback); }
    /// An index without an item only clears the selection.
    void setSelectedItem(int index);
    int getSelectedItem() const { return m_selectedItem; }
    int getPreSelectedItem() const { return m_preSelectedItem; }

    /// The later items make room after `delay`; then the node joins the list at the place that is returned.
    Vec2 insertItem(int index, QFScrollItem* item, float duration, ListCallback onDone = {}, float delay = 0);
    Vec2 addItem(QFScrollItem* item, float duration, ListCallback onDone = {}, float delay = 0);
    /// The later items close the gap. For something that is not in the list nothing happens, not even `onDone`.
    void removeItem(int index, float duration, bool removeNode, ListCallback onDone = {});
    void removeItem(const QFScrollItem* item, float duration, bool removeNode, ListCallback onDone = {});
    void removeItem(const Node* node, float duration, bool removeNode, ListCallback onDone = {});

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
    /// The position that has scrolled just past the item.
    float getItemScrollPosition(int index) const;
    /// Extra room to scroll before the first item and after the last.
    void setScrollFirstLastSpace(float first, float last);
    void setScrollContentLength(float length) { m_contentLength = length; }
    /// Measures the items again, and settles unless scrolling is paused.
    void refreshScrollContent();
    /// Hard limits in place of the rubber band, around the range as it is now.
    void setLimitScroll(bool limit, float extraAtMax = 0, float extraAtMin = 0);

    // Scrolling

    /// Settles as after a drag of that length and time; (0, 0) only brings the list back into its range.
    void updateScrollPosition(float drag, int64_t milliseconds);
    void setOnScrollStoped(ListCallback callback) { m_onScrollStoped = std::move(callback); }
    void pauseScroll();
    /// Takes effect a moment later.
    void resumeScroll();
    bool isScrollPaused() const { return m_scrollPaused; }
    /// While this is off the list cannot be dragged, pages change at once, and paging wraps round.
    void setIsPageScrollAni(bool on);
    bool getIsPageScrollAni() const { return m_isPageScrollAni; }

    // Pages, each as long as the window. `async` is how a lazy list loads their pictures.

    void showPage(float page, bool async, bool animated);
    void showCurrPage(bool animated) { showPage(m_currentPage, true, animated); }
    void showNextPage() { showPage(m_currentPage + 1, true, true); }
    void showPrevPage() { showPage(m_currentPage - 1, true, true); }
    void showPageAndHideOther(float page);
    void showLast(bool async, bool animated);
    void loadFirstPageOnce(bool async, bool animated);
    void setFirstPageLoaded(bool loaded) { m_firstPageLoaded = loaded; }
    void lazyLoadPage(float page, bool async);
    float getPageCount() const { return m_pageCount; }
    /// Fractional unless the list is a page view.
    float getCurrentPage() const;
    float getPageFromPosition(float position) const;
    PageItems getPageItems(float page) const;
    QFScrollItem* getCurrentPageFirstItem() const { return getItem(getPageItems(getCurrentPage()).first); }
    void setOnPageChange(PageCallback callback) { m_onPageChange = std::move(callback); }

    // Decoration

    /// Scrolls with the items, behind them.
    void setBackground(QFBase* background, float x, float y);
    /// Keeps a layout's background in the middle of the window.
    void lockLayerJsonBackground();
    /// The bar shows the current page, and is hidden when there is only one.
    void setPageChangedTrackbar(QFTrackBar* bar);
    QFTrackBar* getPageChangedTrackbar() const;

    void onEnter() override;
    void update(float seconds) override;
    bool containsTouchLocation(const Touch& touch) override;
    Rect getTouchAreaInWorld() override;
    bool doEventTouchAble(Node* node, QFTouchEvent* event) override;
    bool doEventWillMoveTo(Node* node, QFTouchEvent* event) override;
    void doEventMoveEnded(Node* node, QFTouchEvent* event) override;

protected:
    explicit QFScrollLayer(ScrollAxis axis);

    virtual void doEventScrollStoped();

    QFScrollItem::List m_items;
    /// Whether a click on an item selects it.
    bool m_selectable = false;

private:
    float position() const { return m_axis.of(getPosition()); }
    /// The positions that show the first item and the last.
    float startPosition() const;
    float endPosition() const;
    float nearestInRange(float position) const;
    float windowLength() const { return m_axis.of(m_scrollRect.size()); }
    float scaleAlong() const { return m_axis.of(Vec2(getScaleX(), getScaleY())); }
    float slotOf(const QFScrollItem& item) const { return m_axis.of(item.getSlot()); }
    /// The length of the first `count` items with their spacing, in the parent's space.
    float lengthOfFirst(int count) const;
    Transform parentToWorld() const;
    Vec2 inParent(const Touch& touch) const { return parentToWorld().inverse().apply(touch.location); }

    void resetItems(QFScrollItem::List items, const Rect& scrollRect, const Rect& touchRect);
    void resetPages();
    void enlist(QFScrollItem& item, int index);
    void placeItem(QFScrollItem& item, float start, bool slotIsTouchArea);
    void dressItem(QFBase& item, const ScrollListOptions& options);
    void onItemClick(Node* node, QFTouchEvent* event);
    int indexOf(const QFScrollItem* item) const;
    Vec2 placeForInserted(int index) const;
    void slideItemsFrom(int index, float distance, float duration, float delay);
    void finishChange(const ListCallback& onDone);

    void setScrollAllowed(bool allowed);
    void turnPageAfter(float drag);
    Action* glideTo(float position, double seconds, Ease curve = Ease::SineOut) const;
    void jumpTo(float position);
    void runScroll(Action* move);
    float wrapOrClampPage(float page) const;
    void announcePage();

    ScrollAxis m_axis;
    Rect m_scrollRect;
    Vec2 m_firstPagePosition;
    Vec2 m_lastTouchPoint;
    /// In the parent's space.
    float m_contentLength = 0;
    float m_spacing = 0;
    float m_firstSpace = 0;
    float m_lastSpace = 0;
    float m_pageCount = 0;
    float m_currentPage = 0;
    float m_previousPage = 0;
    int m_selectedItem = -1;
    int m_preSelectedItem = -2;
    PictureVariant m_itemPressedPicture;
    Weak<QFTrackBar> m_pageChangedTrackbar;
    Weak<Node> m_background;
    TouchCallback m_onItemClick;
    PageCallback m_onPageChange;
    ListCallback m_onScrollStoped;
    bool m_lazyLoad = false;
    bool m_fromSubNodes = false;
    bool m_isPaging = false;
    bool m_isPageScrollAni = true;
    bool m_firstPageLoaded = false;
    bool m_scrollPaused = false;
    bool m_limitScroll = false;
};

}  // namespace glim
