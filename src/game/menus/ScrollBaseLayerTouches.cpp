// How an item menu answers taps and drags. What it holds is in ScrollBaseLayer.cpp.

#include "app/HVActionHelper.h"
#include "bridge/Strings.h"
#include "bridge/Time.h"
#include "config/ConfigDataTemplate.h"
#include "config/ScrollCategoryConfig.h"
#include "engine/input/Touch.h"
#include "game/menus/MenuCell.h"
#include "game/menus/ScrollBaseLayer.h"
#include "game/model/Model.h"
#include "game/play/Staging.h"

namespace glim {
namespace {

constexpr int kDragNodeZ = 100;
constexpr float kReturnSeconds = 0.3f;

// A drag out goes this far towards the scene, at a slope above the ratio over the limit, and strays less than the
// limit.
constexpr float kDragOutRatio = 20;
// With a ratio of 20 over a limit of 50, the slope has to exceed 0.4.
constexpr float kDragOutCrossLimit = 50;
constexpr float kDragOutDistance = 10;

// An item whose parent is not a MenuCell, or that has no parent, counts as unlocked.
bool isLocked(const MenuItem& item) {
    const auto* cell = dynamic_cast<const MenuCell*>(item.getParent());
    return cell && cell->isLocked();
}

/// A menu makes items only of categories that have a row.
const ScrollCategoryConfig& categoryOf(const MenuItem& item) {
    return *ConfigDataTemplate<ScrollCategoryConfig>::getRow(item.getCategory());
}

// An empty `param` leaves the skin as it is, and an animation name of two characters or fewer
// starts nothing.
void pose(QFSkeletonAnimation& skeleton, const ScrollItemsConfig& row) {
    if (!row.param.empty()) skeleton.setSkin(row.param);
    if (row.animation.size() > 2) skeleton.playAnimation(row.animation, true);
}

// A type other than picture or skeleton is built as a Model, without a placeholder and in its
// saved clothes. The node has no parent yet, and a null result means that there is nothing to
// drag.
Node* createNodeOf(const ScrollItemsConfig& row) {
    if (row.type == ScrollItemsConfig::kPicture) return QFSprite::create(row.icon);
    if (row.type == ScrollItemsConfig::kSkeleton) {
        auto* skeleton = QFSkeletonAnimation::createWithFile(row.icon);
        if (skeleton) pose(*skeleton, row);
        return skeleton;
    }
    Model* model = Model::create(nullptr, row.model, true);
    if (!model) return nullptr;
    pose(*model->m_skeleton, row);
    model->hideWanSlot();
    return model;
}

}  // namespace

void ScrollBaseLayer::listenTo(MenuItem* item) {
    item->noClickMoveEffect();
    // The list behind the item must get the touch too.
    item->setTouchSwallowsTouches(false);
    // The callbacks hold plain pointers to the menu and the item, so both must be alive whenever a
    // touch arrives.
    item->setOnTouchAble([this, item](Node*, QFTouchEvent* event) { return itemTouchAble(item, event); });
    item->setOnTouchEnded([this, item](Node*, QFTouchEvent* event) { itemTouchEnd(item, event); });
    item->setOnWillMoveTo([this, item](Node*, QFTouchEvent* event) {
        if (!item->isCancel()) itemWillMoveTo(item, event);
        return false;
    });
}

// Taps

bool ScrollBaseLayer::itemTouchAble(MenuItem* item, QFTouchEvent* event) {
    // A drag node that is still set means that a drag or its flight has not ended. The item
    // refuses new touches until takeDragNode clears it, so one item cannot have two nodes out.
    if (m_itemsAreStale || m_itemList->isScrollPaused() || !item->isShown() || item->getDragNode()) return false;
    if (!m_itemList->containsTouchLocation(*event->touch)) return false;
    notify(onItemTouchBegan, item, event);
    return true;
}

void ScrollBaseLayer::itemTouchEnd(MenuItem* item, QFTouchEvent* event) {
    // The limiter is asked last, so drags and taps on disabled items do not reach it. Its key is
    // the same for all items, so quick taps on two neighbours count against each other.
    if (event->isClick() && item->isEnabled() && QFUtils::canClick("fast_click", 300)) clickedItem(item, event);
    if (!isLocked(*item)) notify(onItemTouchEnded, item, event);
}

void ScrollBaseLayer::clickedItem(MenuItem* item, QFTouchEvent* event) {
    m_lastClicked = item;
    // A locked item is remembered as the last clicked, but it is neither selected nor reported
    // through onItemClicked.
    if (isLocked(*item)) return offer(*item);
    if (!item->isCancel()) {
        playSound("Common:018");
        // Tapping a chosen item gives !(true && true) = false when its category has
        // `deselectOnTap`, and so deselects it. Without that flag the result is true and it stays
        // chosen.
        setItemIsSelected(item->getCategory(), item->getNumber(),
                          !(item->isChosen() && categoryOf(*item).deselectOnTap));
        HVActionHelper::playBounceAction(item);
    }
    notify(onItemClicked, item, event);
}

// Dragging out

bool ScrollBaseLayer::isDragOut(const QFTouchEvent* event) const {
    // A wobbly tap stays a tap, and never is a drag as well.
    if (event->isClick()) return false;
    // The scene lies to the right of a left menu and to the left of a right one.
    return m_side == Side::Left ? event->isDragOutRight(kDragOutRatio, kDragOutCrossLimit, kDragOutDistance)
                                : event->isDragOutLeft(kDragOutRatio, kDragOutCrossLimit, kDragOutDistance);
}

void ScrollBaseLayer::itemWillMoveTo(MenuItem* item, QFTouchEvent* event) {
    if (isLocked(*item)) {
        // Dragging a locked item out counts as a tap and brings up the offer. Both touches are
        // then cancelled, because the list follows the same finger and a further move would bring
        // the offer again.
        if (!isDragOut(event)) return;
        clickedItem(item, event);
        item->cancelThisTouch();
        m_itemList->cancelThisTouch();
        m_itemList->updateScrollPosition(0, 0);
        return;
    }
    // A listener that returns true has dealt with the move itself, and nothing is dragged here.
    if (onItemWillMoveTo && onItemWillMoveTo(item, event)) return;

    if (Node* node = item->getDragNode()) {
        node->setWorldPosition(node->getWorldPosition() + event->offsetFromLast);
    } else if (isDragOut(event) && !beginDragOut(item, event)) {
        // Without a node the touch is given up, or the next moves would try to create one again.
        item->cancelThisTouch();
    }
}

void ScrollBaseLayer::holdItemList() {
    m_itemList->pauseScroll();
    m_itemList->updateScrollPosition(0, 0);
}

Node* ScrollBaseLayer::createDragoutNode(MenuItem* item) {
    Node* node = createNodeOf(item->getRow());
    if (!node) return nullptr;
    node->setPosition(convertToNodeSpace(worldPointOf(item)));
    QFBase* base = convertToQFBase(node);
    // The saved state is where sendBack returns the node to: the item's place at the row's scale.
    // The scale is set after saving, since saving would overwrite it.
    base->saveCurrentProperties();
    base->setSavedScaleX(item->getRow().scale);
    base->setSavedScaleY(item->getRow().scale);
    return node;
}

Node* ScrollBaseLayer::beginDragOut(MenuItem* item, const QFTouchEvent* event) {
    Node* node = createDragoutNode(item);
    if (!node) return nullptr;
    // The list is held once the node exists, so a failure leaves it scrolling. takeDragNode lets
    // it go again.
    holdItemList();
    item->setDragNode(node);
    addChild(node, kDragNodeZ);

    const ScrollItemsConfig& row = item->getRow();
    Vec2 offset;
    QFUtils::parsePositionString(row.offset, offset.x, offset.y);
    // This moves the node to the finger, but the place saved for the way back stays the item's
    // own.
    node->setPosition(fingerIn(this, event) + offset);
    node->setScale(0.01f);
    node->setOpacity(0);
    node->runAction(spawn(scaleTo(kGripSeconds, row.scale), fadeIn(kGripSeconds)), kGrowTag);
    playSound("Common:005");

    if (categoryOf(*item).removeOnDragOut) {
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
    m_itemList->resumeScroll();
    return node;
}

void ScrollBaseLayer::resumeScroll(MenuItem* item) {
    // The node has to be removed before takeDragNode clears the link to it. Without a node this
    // just lets the list scroll again.
    if (Node* node = item->getDragNode()) node->removeFromParent();
    takeDragNode(item);
}

void ScrollBaseLayer::sendBack(MenuItem* item) {
    // The Ref keeps the item alive until the flight ends, even if the drag has taken it out of the
    // list.
    HVActionHelper::restoreNodeToSavedProperty(item->getDragNode(), kReturnSeconds,
                                               [this, item = Ref(item)] { resumeScroll(item); });
}

void ScrollBaseLayer::deliver(MenuItem* item, Vec2 worldPoint, float seconds, std::uint8_t opacity,
                              Callback onArrival) {
    Node* node = item->getDragNode();
    // Without a drag node nothing flies, and `onArrival` is not called.
    if (!node) return;
    Action* flight =
        spawn(moveTo(seconds, node->getParent()->convertToNodeSpace(worldPoint)), fadeTo(seconds, opacity));
    // The cleanup comes last because it removes the very node that runs this sequence. `onArrival`
    // therefore still finds the drag node set, though hidden.
    node->runAction(sequence(flight, glim::hide(), call(std::move(onArrival)),
                             call([this, item = Ref(item)] { resumeScroll(item); })));
}

}  // namespace glim
