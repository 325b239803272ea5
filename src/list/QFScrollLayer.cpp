/*
 * Keeps a row or column of items and shows it as a sliding list, freely or page by page. Items are
 * either laid out here one after another or taken over from children that already have places;
 * both ways end in resetPages, which needs the content length to be known. showPage is where page
 * changes meet: it finds the target through getPageItems, loads pictures if loading is lazy, moves
 * the list and reports the change. Insertions and removals alter m_items at once, while nodes
 * slide over time and the length is updated at the end.
 */
#include "list/QFScrollLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "framework/QFTrackBar.h"
#include "list/PlacedItems.h"

namespace glim {
namespace {

constexpr int kBackgroundZ = -1000;
constexpr float kPageTurnDrag = 100;
/// Content that spills less than this share of a window over the last page makes no new one.
constexpr float kPageTolerance = 0.05f;

}  // namespace

void QFScrollLayer::onEnter() {
    SlidingLayer::onEnter();
    loadFirstPageOnce(true, false);
}

float QFScrollLayer::lengthOfFirst(int count) const {
    float length = 0;
    // The spacing behind the last slot counts too: three slots of 100 with a spacing of 10 make
    // 330 before scaling.
    for (int i = 0; i < std::min(count, getItemCount()); ++i) length += slotOf(*m_items[i]) + m_spacing;
    return length * scaleAlong();
}

float QFScrollLayer::getItemScrollPosition(int index) const {
    const float length = lengthOfFirst(index + 1);
    return m_axis.horizontal ? -std::max(length, getMinPosition()) : std::min(length, getMaxPosition());
}

void QFScrollLayer::refreshScrollContent() {
    m_contentLength = lengthOfFirst(getItemCount());
    if (!isScrollPaused()) updateScrollPosition(0, 0);
}

void QFScrollLayer::resetItems(QFScrollItem::List items, const Rect& scrollRect, const Rect& touchRect) {
    m_items = std::move(items);
    // With the nulls gone, the rest of the code can use every item unchecked.
    std::erase_if(m_items, [](const QFScrollItem* item) { return !item; });
    m_scrollRect = scrollRect;
    setCustomizeTouchRect(touchRect, true);
    // Neither value is the index of an item, so the first selection has nothing to deselect.
    m_selectedItem = -1;
    m_preSelectedItem = -2;
}

void QFScrollLayer::enlist(QFScrollItem& item, int index) {
    item.getContentNode()->setTag(index);
    // The item hears a touch first and lets it through, so that a drag that starts on it scrolls the list.
    item.getContentBase()->setTouchSwallowsTouches(false);
    if (getTouchPriority() != 0) item.getContentBase()->setTouchPriority(getTouchPriority() - 1);
}

// Items that are laid out here

void QFScrollLayer::initWithItems(QFScrollItem::List items, const Rect& scrollRect, const ScrollListOptions& options) {
    m_fromSubNodes = false;
    m_lazyLoad = options.lazyLoad;
    m_spacing = std::max(options.spacing, 0.0f);
    resetItems(std::move(items), scrollRect, options.touchRect.value_or(scrollRect));
    // The items in m_items hold references to their nodes, so a node that was already a child here
    // outlives this and can be added again.
    removeAllChildren();
    m_background.reset();
    if (m_items.empty()) return;
    if (options.clip) setClipArea(m_scrollRect, true);

    float start = options.startMargin;
    for (int i = 0; i < getItemCount(); ++i) {
        QFScrollItem& item = *m_items[i];
        enlist(item, i);
        // The item is placed before dressItem and addChild; start moves on by slot and spacing, so
        // slots of 100 with a spacing of 10 begin 110 apart.
        placeItem(item, start, options.clipItemTouch);
        dressItem(*item.getContentBase(), options);
        addChild(item.getContentNode());
        start += slotOf(item) + m_spacing;
    }
    m_contentLength = lengthOfFirst(getItemCount());
    resetPages();
}

// Puts a node into the slot that begins at start, leaving its position across the list alone. With
// spacing, its anchor is moved to the leading edge, left or top, and it sits right at the slot's
// start. Otherwise its own anchor decides: one in the middle puts it half a slot further on.
void QFScrollLayer::placeItem(QFScrollItem& item, float start, bool slotIsTouchArea) {
    Node& node = *item.getContentNode();
    const float leadingAnchor = m_axis.horizontal ? 0 : 1;
    if (m_spacing > 0) node.setAnchorPoint(m_axis.with(node.getAnchorPoint(), leadingAnchor));
    const float intoSlot = slotOf(item) * m_axis.forward() * (leadingAnchor - m_axis.of(node.getAnchorPoint()));
    const Vec2 place = Vec2(m_scrollRect.left(), m_scrollRect.top()) + m_axis.later(start + intoSlot);
    node.setPosition(m_axis.with(node.getPosition(), m_axis.of(place)));
    item.getContentBase()->saveCurrentProperties();

    if (!slotIsTouchArea || nodeQFInstanceType(&node) != QFInstanceType::Layer) return;
    const Vec2 origin = m_axis.with(getTouchRect().origin() - node.getPosition(), -intoSlot);
    // Along the list the area is as long as the slot; across it, it is as wide as the list's own
    // touch area.
    const Vec2 size = m_axis.with(getTouchRect().size().toVec2(), slotOf(item));
    item.getContentBase()->setCustomizeTouchRect({origin, {size.x, size.y}}, true);
}

void QFScrollLayer::dressItem(QFBase& item, const ScrollListOptions& options) {
    if (options.effectOpacity == 255 && options.effectColor == kWhite) {
        item.noClickMoveEffect();
    } else {
        item.setEffectOpacity(options.effectOpacity);
        item.setEffectColor(options.effectColor);
    }
    if (m_itemPressedPicture) item.setSelectedSpriteSuffix(m_itemPressedPicture.separator, m_itemPressedPicture.suffix);

    item.setClickAble(false);
    // A selectable list needs the clicks even if the options don't ask for them. As this is read
    // here, selection has to be switched on before the items are set.
    if (!options.clickable && !m_selectable) return;
    // The item may be held elsewhere and outlive the list, so the handler keeps only a weak
    // reference.
    item.setOnClick([list = Weak(this)](Node* node, QFTouchEvent* event) {
        if (list) list->onItemClick(node, event);
    });
}

void QFScrollLayer::setSpriteItemSelectedSuffix(std::string_view separator, std::string_view suffix) {
    m_itemPressedPicture = {std::string(separator), std::string(suffix)};
}

// Items that a layout has placed

void QFScrollLayer::initWithSubNodes(bool clip) {
    m_fromSubNodes = true;
    Children placed = getChildren();
    // The background is a child as well, but must not become an item.
    std::erase_if(placed, [this](const Node* child) { return child == m_background.get(); });
    resetItems(itemsFromPlacedNodes(std::move(placed), m_axis, getContentSize()), getBoundingBox(), getBoundingBox());
    if (clip) setClipArea(m_scrollRect, true);

    m_contentLength = 0;
    for (int i = 0; i < getItemCount(); ++i) {
        enlist(*m_items[i], i);
        const Rect box = m_items[i]->getContentNode()->getBoundingBox();
        const float end = m_axis.horizontal ? box.right() * scaleAlong() : windowLength() - box.bottom() * scaleAlong();
        // The furthest end counts, whatever the order: in an unscaled window of 400, a bottom edge
        // at -200 makes the content 600 long.
        m_contentLength = std::max(m_contentLength, end);
    }
    // The list stays where the layout put it, and pages are measured from there.
    m_firstPagePosition = getPosition();
    resetPages();
}

// Clicks and the selection

QFScrollItem* QFScrollLayer::getItem(int index) const {
    return index >= 0 && index < getItemCount() ? m_items[index].get() : nullptr;
}

void QFScrollLayer::onItemClick(Node* node, QFTouchEvent* event) {
    // An item that has scrolled out of the window is clipped away, but would still take touches.
    if (event && !getTouchRect().contains(inParent(*event->touch))) return;
    if (m_selectable) setSelectedItem(getItemIndex(node));
    notify(m_onItemClick, node, event);
}

void QFScrollLayer::setSelectedItem(int index) {
    m_preSelectedItem = m_selectedItem;
    // The old item is released first, so choosing the same one again leaves it selected. An index
    // outside the list just clears the selection.
    if (const QFScrollItem* item = getItem(m_preSelectedItem)) item->getContentBase()->setIsSelected(false);
    m_selectedItem = index;
    if (const QFScrollItem* item = getItem(index)) item->getContentBase()->setIsSelected(true);
}

// Insertion and removal

Vec2 QFScrollLayer::addItem(QFScrollItem* item, float duration, ListCallback onDone, float delay) {
    return insertItem(getItemCount(), item, duration, std::move(onDone), delay);
}

// Gives the item its place in m_items at once and slides the later ones aside, but its node joins
// only after delay and duration, when the gap is open. The returned position is where it will land
// if the list doesn't change meanwhile.
Vec2 QFScrollLayer::insertItem(int index, QFScrollItem* item, float duration, ListCallback onDone, float delay) {
    if (!item) return {};
    index = std::clamp(index, 0, getItemCount());
    m_items.emplace(m_items.begin() + index, item);
    item->getContentNode()->setTag(index);
    slideItemsFrom(index + 1, slotOf(*item), duration, delay);

    scheduleOnce({}, delay + duration, [this, item = Ref(item), onDone = std::move(onDone)] {
        // Other changes may have moved its place meanwhile, or taken it out again.
        if (const int now = indexOf(item); now >= 0) {
            Node* node = item->getContentNode();
            if (node->getParent() != this) addChild(node);
            node->setPosition(placeForInserted(now));
            item->getContentBase()->saveCurrentPosition();
        }
        finishChange(onDone);
    });
    return placeForInserted(index);
}

Vec2 QFScrollLayer::placeForInserted(int index) const {
    const QFScrollItem& item = *m_items[index];
    const float half = m_axis.of(item.getContentBase()->getContentScaleSize()) / 2;
    // The first and the last item lie flush with the list's ends; the others in the middle of their slots.
    float distance = index == 0 ? half : index == getItemCount() - 1 ? slotOf(item) - half : slotOf(item) / 2;
    for (int i = 0; i < index; ++i) distance += slotOf(*m_items[i]);

    const Rect frame = m_fromSubNodes ? getSelfRectInNode() : m_scrollRect;
    const Vec2 place = Vec2(frame.left(), frame.top()) + m_axis.later(distance);
    return m_axis.with(item.getContentNode()->getPosition(), m_axis.of(place));
}

int QFScrollLayer::indexOf(const QFScrollItem* item) const {
    const auto found = std::ranges::find_if(m_items, [item](const QFScrollItem* other) { return other == item; });
    return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

void QFScrollLayer::removeItem(const QFScrollItem* item, float duration, bool removeNode, ListCallback onDone) {
    removeItem(indexOf(item), duration, removeNode, std::move(onDone));
}

void QFScrollLayer::removeItem(const Node* node, float duration, bool removeNode, ListCallback onDone) {
    if (node) removeItem(getItemIndex(node), duration, removeNode, std::move(onDone));
}

void QFScrollLayer::removeItem(int index, float duration, bool removeNode, ListCallback onDone) {
    // This reference keeps the item alive after the erase. An index that matches nothing, such as
    // the -1 from indexOf, ends here without calling onDone.
    const Ref<QFScrollItem> item = getItem(index);
    if (!item) return;
    m_items.erase(m_items.begin() + index);
    slideItemsFrom(index, -(slotOf(*item) + m_spacing), duration, 0);
    if (removeNode) item->getContentNode()->removeFromParent();
    scheduleOnce({}, duration, [this, onDone = std::move(onDone)] { finishChange(onDone); });
}

void QFScrollLayer::slideItemsFrom(int index, float distance, float duration, float delay) {
    for (int i = index; i < getItemCount(); ++i) {
        QFBase* content = m_items[i]->getContentBase();
        Node* node = content->nodeInstance();
        // Tags follow the indices straight away, even for nodes that have yet to join.
        node->setTag(i);
        // One that has yet to join the list finds its place when it does.
        if (node->getParent() != this) continue;
        node->runAction(sequence(glim::delay(delay), moveBy(duration, m_axis.later(distance)),
                                 call([content] { content->saveCurrentPosition(); })));
    }
}

void QFScrollLayer::finishChange(const ListCallback& onDone) {
    // The length is brought up to date first, so the callback sees the changed list.
    refreshScrollContent();
    notify(onDone, this);
}

// Pages

void QFScrollLayer::resetPages() {
    const float windows = windowLength() > 0 ? m_contentLength / windowLength() : 0;
    // In a window of 500, content of 1020 spills over by 0.04 and stays at 2 pages, while 1030
    // spills by 0.06 and gets a third.
    m_pageCount = std::floor(windows) + (windows - std::floor(windows) > kPageTolerance ? 1.0f : 0.0f);
    m_currentPage = m_previousPage = 0;
    m_firstPageLoaded = false;
}

// A page starts with the first item that has more than half its slot beyond the page's start. With
// a window of 300 and slots of 100 without spacing, page 1 holds items 3 to 5. Past the last item
// the position stays empty, and showPage then keeps the list where it is.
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
    // The result may be a fraction, such as 1.5 halfway between two pages. Only the upper end is
    // limited here.
    return page >= m_pageCount ? m_pageCount - 1 : page;
}

float QFScrollLayer::getCurrentPage() const {
    return m_isPaging ? m_currentPage : getPageFromPosition(position());
}

void QFScrollLayer::willRestAt(float position) {
    if (m_lazyLoad) lazyLoadPage(getPageFromPosition(position), true);
}

void QFScrollLayer::settle(float drag, int64_t milliseconds) {
    if (!m_isPaging) return SlidingLayer::settle(drag, milliseconds);
    // A drag of 100 or less gives 0, and showPage then brings the current page back.
    const float turn = std::abs(drag) > kPageTurnDrag ? std::copysign(1.0f, drag * m_axis.forward()) : 0;
    showPage(m_currentPage + turn, true, true);
}

// With animated turns the ends hold; without them the pages go round, so that of three, page -1 is
// 2 and page 3 is 0.
float QFScrollLayer::wrapOrClampPage(float page) const {
    const float last = std::max(m_pageCount - 1, 0.0f);
    if (page < 0) return getIsPageScrollAni() ? 0 : last;
    if (page >= m_pageCount) return getIsPageScrollAni() ? last : 0;
    return page;
}

void QFScrollLayer::showPage(float page, bool async, bool animated) {
    m_currentPage = wrapOrClampPage(page);
    const float target = getPageItems(m_currentPage).position.value_or(position());
    if (m_lazyLoad) lazyLoadPage(m_currentPage, async);
    if (animated && getIsPageScrollAni()) {
        glideTo(target);
    } else {
        jumpTo(target);
        // A jump has no glide that could come to rest, so the stop is reported by hand.
        doEventScrollStoped();
    }
    m_firstPageLoaded = true;
    announcePage();
}

void QFScrollLayer::announcePage() {
    // The previous page is updated before anyone is told, so a listener that turns the page again
    // compares against the right one.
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
    // Done after showPage, because lazy loading makes the neighbouring pages visible too.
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
    // One page on either side is loaded ahead: with three items to a page, page 1 loads items 0 to
    // 8 and hides the rest. At the ends the page itself stands in for the neighbour it lacks.
    const int first = getPageItems(page > 0 ? page - 1 : page).first;
    const int last = getPageItems(page < m_pageCount - 1 ? page + 1 : page).last;
    for (int i = 0; i < getItemCount(); ++i) {
        const bool near = i >= first && i <= last;
        if (near) m_items[i]->getContentBase()->loadSpriteTexture(async);
        m_items[i]->getContentNode()->setVisible(near);
    }
}

// Decoration

void QFScrollLayer::setBackground(QFBase* background, float x, float y) {
    // The old background goes even if the new one is null. initWithItems drops it as well, so set
    // it after the items.
    removeChild(m_background);
    m_background = background ? background->nodeInstance() : nullptr;
    if (!m_background) return;
    m_background->setPosition({x, y});
    addChild(m_background, kBackgroundZ);
}

void QFScrollLayer::setPageChangedTrackbar(QFTrackBar* bar) {
    m_pageChangedTrackbar = bar;
    if (!bar) return;
    // The count is read only now, so the bar has to be attached after the items are set.
    bar->setCount(static_cast<int>(m_pageCount));
    bar->setSelectIndex(static_cast<int>(m_currentPage));
    bar->setVisible(m_pageCount > 1);
}

QFTrackBar* QFScrollLayer::getPageChangedTrackbar() const {
    return m_pageChangedTrackbar;
}

}  // namespace glim
