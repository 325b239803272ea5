/*
 * Runs an item menu from the touch on an icon to the end of its dragged copy, and unlocks items
 * once they are ready. Loading a category gives each new item handlers that sort a touch into a
 * tap or a drag out. A locked item leads to an offer, while a usable one changes its selection or
 * gets a drag node, and the scene is told. The item list is held during a drag and must be
 * released by one of the methods that end it. A timer looks for items to unlock; waiting items are
 * handed over when the list comes to rest with their icons in view.
 */
#include "game/menus/ScrollBaseLayer.h"

#include "app/HVActionHelper.h"
#include "app/HVUtils.h"
#include "bridge/Strings.h"
#include "bridge/Time.h"
#include "config/ScrollCategoryConfig.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "game/menus/MenuCell.h"
#include "game/menus/MenuPanel.h"
#include "game/menus/UnlockDialogs.h"
#include "game/play/Staging.h"
#include "game/progress/DataManager.h"

namespace glim {
namespace {

constexpr int kMenuZ = 300;
constexpr int kDragNodeZ = 100;
constexpr double kRefreshInterval = 1;
constexpr float kDemoDelay = 0.5f;
/// After a category is loaded, waiting items are handed over when the demonstration's glide and this much more have
/// passed: the wait before a glide, or less when there was none.
constexpr float kAfterDemoSeconds = 0.5f;
constexpr float kAfterNoDemoSeconds = 0.3f;
/// A demonstration no longer than this counts as one that did not run.
constexpr float kShortestDemoSeconds = 0.1f;
constexpr float kReturnSeconds = 0.3f;

// A drag out goes this far towards the scene, at a slope above the ratio over the limit, and strays less than the
// limit.
constexpr float kDragOutRatio = 20;
constexpr float kDragOutCrossLimit = 50;
constexpr float kDragOutDistance = 10;

/// Several items may be unlocked in one moment.
void playSoundOnce(const std::string& id) {
    if (QFUtils::canClick(id, 500)) playSound(id);
}

}  // namespace

bool ScrollBaseLayer::init(int columns, Side side, Node* parent) {
    m_side = side;
    m_panel = MenuPanel::create(columns, side);
    if (!m_panel || !QFLayer::init()) return false;

    m_itemList = MenuItemList::create();
    m_itemList->setOnScrollStoped([this](QFScrollLayer* list) {
        // A list paused for a drag hands nothing over; that waits for a later stop or load.
        if (!list->isScrollPaused()) refreshWaitGetItems();
    });
    m_panel->mount(m_itemList, *m_panel->getItemsBoard());
    if (QFSprite* board = m_panel->getTabsBoard()) {
        m_categoryList = QFVScrollLayer::create();
        m_panel->mount(m_categoryList, *board);
    }

    addChild(m_panel);
    setContentSize(m_panel->getContentSize());
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(m_panel->getAnchorPoint());
    parent->addChild(this, kMenuZ);
    // The parent must come first, since a world position is converted through it.
    setWorldPosition({side == Side::Left ? 0 : visibleSize().width, m_panel->getLayoutY()});
    setIsRefresh(true, 0);
    return true;
}

void ScrollBaseLayer::show(bool animated, float wait) {
    m_panel->slideIn(animated, wait);
}

void ScrollBaseLayer::hide(bool animated, bool fully, float wait) {
    m_panel->slideOut(animated, fully, wait);
}

// The items

void ScrollBaseLayer::loadItemsWithCategory(const std::string& category) {
    m_itemList->loadCategory(category, [this](MenuItem* item) { listenTo(item); });
    const float demoSeconds = HVActionHelper::playScrollBarDemoAction(m_itemList, kDemoDelay, category);
    // A demonstration of 2 seconds gives 2.5, none gives 0.3.
    const float untilStill =
        demoSeconds + (demoSeconds > kShortestDemoSeconds ? kAfterDemoSeconds : kAfterNoDemoSeconds);
    HVUtils::delayExecuteWithNode(m_itemList, untilStill, [this] { refreshWaitGetItems(); });
}

bool ScrollBaseLayer::isIconVisible(const Node* node) const {
    return node->getWorldBoundingBox().intersects(m_itemList->getTouchAreaInWorld());
}

void ScrollBaseLayer::setItemIsSelected(const std::string& category, int number, bool selected) {
    m_itemList->select(category, number, selected);
}

void ScrollBaseLayer::removeScrollItem(const std::string& category, int number, bool animated, bool takeOut) {
    m_itemList->takeAway(category, number, animated, takeOut);
}

bool ScrollBaseLayer::insertScrollItem(const std::string& category, int number) {
    const bool isShown = m_itemList->putBack(category, number, [this](QFScrollLayer*) { resumeLists(); });
    // The callback is not called in this case, so the lists would otherwise stay paused.
    if (!isShown) resumeLists();
    return isShown;
}

void ScrollBaseLayer::pauseLists() {
    m_itemList->pauseScroll();
    if (m_categoryList) m_categoryList->pauseScroll();
}

void ScrollBaseLayer::resumeLists() {
    m_itemList->resumeScroll();
    if (m_categoryList) m_categoryList->resumeScroll();
}

// Locked items

void ScrollBaseLayer::offer(const MenuItem& item) {
    Node& scene = *getParent();
    // A dialog may outlive the menu, so its callback holds the menu weakly.
    const Weak<ScrollBaseLayer> menu = this;
    switch (item.getRow().unlockType) {
        case ScrollItemsConfig::kStars:
            return UnlockDialogs::offerForStars(scene, item, [menu] {
                if (menu) menu->refreshItems();
            });
        case ScrollItemsConfig::kPet:
            return UnlockDialogs::offerPetGame(scene, item, [menu] {
                if (menu) menu->setEnabled(false);
            });
        default: return UnlockDialogs::explainGift(scene, item);
    }
}

void ScrollBaseLayer::setIsRefresh(bool on, float wait) {
    // Whatever is running ends first, so a repeated call restarts the timer instead of adding one,
    // and switching off needs nothing more.
    unschedule("refreshItems");
    if (on)
        schedule("refreshItems", Timing{.interval = kRefreshInterval, .delay = wait},
                 [this](float) { refreshItems(); });
}

void ScrollBaseLayer::refreshItems() {
    // The copied list holds references, so the cells survive even if an unlock makes the scene
    // load another category.
    for (MenuCell* cell : m_itemList->listedCells()) {
        if (cell->isReadyToUnlock()) unlock(*cell);
    }
}

void ScrollBaseLayer::unlock(MenuCell& cell) {
    playSoundOnce("Common:014");
    cell.unlock([this, &cell] {
        if (!isIconVisible(&cell)) return;
        playEffectAt("particles/unlockend.plist", this, worldPointOf(&cell));
        playSoundOnce("Common:012");
    });
    if (isIconVisible(&cell)) playEffectAt("particles/unlock.plist", this, worldPointOf(&cell));
    // The tap that led to the offer is now carried out. It must follow the cell's unlocking, as a
    // locked item would only bring the offer up again.
    if (m_lastClicked.get() == cell.getItem()) clickedItem(cell.getItem(), nullptr);
}

void ScrollBaseLayer::refreshWaitGetItems() {
    for (MenuCell* cell : m_itemList->listedCells()) {
        const std::string& key = cell->getItem()->getRow().ownershipKey();
        // Items outside the window keep waiting, so the unlocking happens in view; the call below
        // starts it without waiting for the timer.
        if (!key.empty() && isIconVisible(cell) && DataManager::isWaitItemGetted(key)) DataManager::setItemGetted(key);
    }
    refreshItems();
}

// Taps

void ScrollBaseLayer::listenTo(MenuItem* item) {
    item->noClickMoveEffect();
    // The list behind the item must get the touch too.
    item->setTouchSwallowsTouches(false);
    item->setOnTouchAble([this, item](Node*, QFTouchEvent* event) { return itemTouchAble(item, event); });
    item->setOnTouchEnded([this, item](Node*, QFTouchEvent* event) { itemTouchEnd(item, event); });
    item->setOnWillMoveTo([this, item](Node*, QFTouchEvent* event) {
        if (!item->isCancel()) itemWillMoveTo(item, event);
        return false;
    });
}

bool ScrollBaseLayer::itemTouchAble(MenuItem* item, QFTouchEvent* event) {
    // No touch starts on items about to be replaced, while a drag holds the list, or while this
    // item's copy is still out.
    if (m_itemList->isStale() || m_itemList->isScrollPaused() || !item->isShown() || item->getDragNode()) return false;
    // Items scrolled past the window's edge still have an area, so the window is checked as well.
    if (!m_itemList->containsTouchLocation(*event->touch)) return false;
    notify(onItemTouchBegan, item, event);
    return true;
}

void ScrollBaseLayer::itemTouchEnd(MenuItem* item, QFTouchEvent* event) {
    if (event->isClick() && item->isEnabled() && QFUtils::canClick("fast_click", 300)) clickedItem(item, event);
    if (!item->isLocked()) notify(onItemTouchEnded, item, event);
}

void ScrollBaseLayer::clickedItem(MenuItem* item, QFTouchEvent* event) {
    // Kept before the lock is checked, since a locked item is the one that unlock will look for.
    m_lastClicked = item;
    if (item->isLocked()) return offer(*item);
    if (!item->isCancel()) {
        playSound("Common:018");
        // Only an already chosen item of a deselectOnTap category is switched off; every other tap
        // selects.
        setItemIsSelected(item->getCategory(), item->getNumber(),
                          !(item->isChosen() && item->getCategoryRow().deselectOnTap));
        HVActionHelper::playBounceAction(item);
    }
    notify(onItemClicked, item, event);
}

// Dragging out

bool ScrollBaseLayer::isDragOut(const QFTouchEvent* event) const {
    // A wobbly tap stays a tap, and never is a drag as well.
    if (event->isClick()) return false;
    return m_side == Side::Left ? event->isDragOutRight(kDragOutRatio, kDragOutCrossLimit, kDragOutDistance)
                                : event->isDragOutLeft(kDragOutRatio, kDragOutCrossLimit, kDragOutDistance);
}

void ScrollBaseLayer::itemWillMoveTo(MenuItem* item, QFTouchEvent* event) {
    if (item->isLocked()) {
        if (!isDragOut(event)) return;
        // A drag out of a locked item counts as a tap. Both touches are then cancelled, so the
        // offer is made once and the list does not follow the finger.
        clickedItem(item, event);
        item->cancelThisTouch();
        m_itemList->cancelThisTouch();
        m_itemList->updateScrollPosition(0, 0);
        return;
    }
    if (onItemWillMoveTo && onItemWillMoveTo(item, event)) return;

    if (Node* node = item->getDragNode()) {
        // Moving by steps keeps the offset from the finger that the node was given at the start.
        node->setWorldPosition(node->getWorldPosition() + event->offsetFromLast);
    } else if (isDragOut(event)) {
        if (beginDragOut(item, event)) {
            playSound("Common:005");
        } else {
            // With the touch left alive, the next move would try to make the node again.
            item->cancelThisTouch();
        }
    }
}

void ScrollBaseLayer::holdItemList() {
    m_itemList->pauseScroll();
    m_itemList->updateScrollPosition(0, 0);
}

Node* ScrollBaseLayer::createDragoutNode(MenuItem* item) {
    Node* node = item->createNode();
    if (!node) return nullptr;
    // The node has no parent yet; the position is in the space of the menu, to which beginDragOut
    // adds it.
    node->setPosition(convertToNodeSpace(worldPointOf(item)));
    // Its home is the icon, as it is made, so that a copy sent back shrinks onto its icon.
    convertToQFBase(node)->saveCurrentProperties();
    return node;
}

Node* ScrollBaseLayer::beginDragOut(MenuItem* item, const QFTouchEvent* event) {
    Node* node = createDragoutNode(item);
    if (!node) return nullptr;
    holdItemList();
    item->setDragNode(node);
    addChild(node, kDragNodeZ);

    const ScrollItemsConfig& row = item->getRow();
    Vec2 offset;
    QFUtils::parsePositionString(row.offset, offset.x, offset.y);
    node->setPosition(fingerIn(this, event) + offset);
    node->setScale(0.01f);
    node->setOpacity(0);
    node->runAction(spawn(scaleTo(kGripSeconds, row.scale), fadeIn(kGripSeconds)), kGrowTag);

    if (item->getCategoryRow().removeOnDragOut) {
        // The item is hidden without closing its gap, so the list does not shift during the drag.
        removeScrollItem(item->getCategory(), item->getNumber(), true, false);
    } else {
        setItemIsSelected(item->getCategory(), item->getNumber(), true);
    }
    return node;
}

// The ends of a drag

Node* ScrollBaseLayer::takeDragNode(MenuItem* item) {
    Node* node = item->getDragNode();
    item->setDragNode(nullptr);
    // The category list is not touched: after pauseLists it waits for insertScrollItem.
    m_itemList->resumeScroll();
    return node;
}

void ScrollBaseLayer::resumeScroll(MenuItem* item) {
    // The node is removed while the item still links to it, as takeDragNode clears that link. With
    // no node the list is still released.
    if (Node* node = item->getDragNode()) node->removeFromParent();
    takeDragNode(item);
}

void ScrollBaseLayer::sendBack(MenuItem* item) {
    // The reference keeps the item alive through the flight, even if its category is replaced. An
    // item hidden by the drag stays away until insertScrollItem.
    HVActionHelper::restoreNodeToSavedProperty(item->getDragNode(), kReturnSeconds,
                                               [this, item = Ref(item)] { resumeScroll(item); });
}

void ScrollBaseLayer::deliver(MenuItem* item, Vec2 worldPoint, float seconds, std::uint8_t opacity,
                              Callback onArrival) {
    Node* node = item->getDragNode();
    if (!node) return;
    // The node may have been given another parent, so the target is converted through the one it
    // has.
    Action* flight =
        spawn(moveTo(seconds, node->getParent()->convertToNodeSpace(worldPoint)), fadeTo(seconds, opacity));
    // The arrival callback runs while the item still has its node, which resumeScroll then
    // removes.
    node->runAction(sequence(flight, glim::hide(), call(std::move(onArrival)),
                             call([this, item = Ref(item)] { resumeScroll(item); })));
}

}  // namespace glim
