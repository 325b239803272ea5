#pragma once

#include <optional>

#include "list/QFScrollItem.h"
#include "list/SlidingLayer.h"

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

/// A row or column of framework nodes that slides behind a window, freely or by pages. The items are the list's
/// children, each tagged with its index.
class QFScrollLayer : public SlidingLayer {
public:
    using ListCallback = std::function<void(QFScrollLayer*)>;
    using PageCallback = std::function<void(Node* list, int newPage, int oldPage)>;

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
    /// The position that has scrolled just past the item.
    float getItemScrollPosition(int index) const;
    /// Measures the items again, and settles unless scrolling is paused.
    void refreshScrollContent();

    /// The later items make room after `delay`; then the node joins the list at the place that is returned.
    Vec2 insertItem(int index, QFScrollItem* item, float duration, ListCallback onDone = {}, float delay = 0);
    Vec2 addItem(QFScrollItem* item, float duration, ListCallback onDone = {}, float delay = 0);
    /// The later items close the gap. For something that is not in the list nothing happens, not even `onDone`.
    void removeItem(int index, float duration, bool removeNode, ListCallback onDone = {});
    void removeItem(const QFScrollItem* item, float duration, bool removeNode, ListCallback onDone = {});
    void removeItem(const Node* node, float duration, bool removeNode, ListCallback onDone = {});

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
    void setOnScrollStoped(ListCallback callback) { m_onScrollStoped = std::move(callback); }

    // Decoration

    /// Scrolls with the items, behind them.
    void setBackground(QFBase* background, float x, float y);
    /// The bar shows the current page, and is hidden when there is only one.
    void setPageChangedTrackbar(QFTrackBar* bar);
    QFTrackBar* getPageChangedTrackbar() const;

    void onEnter() override;

protected:
    explicit QFScrollLayer(ScrollAxis axis) : SlidingLayer(axis) {}

    void settle(float drag, int64_t milliseconds) override;
    void willRestAt(float position) override;
    void doEventScrollStoped() override { notify(m_onScrollStoped, this); }

    QFScrollItem::List m_items;
    /// Whether a click on an item selects it.
    bool m_selectable = false;

private:
    float scaleAlong() const { return m_axis.of(Vec2(getScaleX(), getScaleY())); }
    float slotOf(const QFScrollItem& item) const { return m_axis.of(item.getSlot()); }
    /// The length of the first `count` items with their spacing, in the parent's space.
    float lengthOfFirst(int count) const;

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

    float wrapOrClampPage(float page) const;
    void announcePage();

    float m_spacing = 0;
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
    bool m_firstPageLoaded = false;
};

}  // namespace glim
