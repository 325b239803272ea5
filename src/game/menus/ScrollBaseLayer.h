#pragma once

#include <string>

#include "app/Side.h"
#include "framework/QFLayer.h"
#include "game/menus/MenuItem.h"
#include "game/menus/MenuItemList.h"

namespace glim {

class MenuCell;
class MenuPanel;

/// An item menu at the edge of the screen; scenes make a `ScrollLayer` or a `ScrollDoubleLayer`. It starts out of view.
///
/// The menu sells, hands over and marks its items by itself. The scene hears only of those that the player may use.
class ScrollBaseLayer : public QFLayer {
public:
    using ItemCallback = std::function<void(MenuItem*, QFTouchEvent*)>;

    /// A finger has come down on any item, locked or not.
    ItemCallback onItemTouchBegan;
    /// Each step of a finger on a usable item. True: the scene has dealt with it, and the menu drags nothing out.
    std::function<bool(MenuItem*, QFTouchEvent*)> onItemWillMoveTo;
    /// A tap on a usable item, after its selection has changed, or on the cancel item. The event is null when the item
    /// has just been unlocked.
    ItemCallback onItemClicked;
    /// The end of every touch on such an item, taps too. If the item has a drag node, this is the drop, and the scene
    /// must end it by `resumeScroll`, `sendBack`, `deliver` or `takeDragNode`.
    ItemCallback onItemTouchEnded;

    void show(bool animated, float delay);
    /// Unless it is hidden fully, its toggle stays in view.
    void hide(bool animated, bool fully, float delay);

    // The lists

    MenuItemList* getItemList() const { return m_itemList; }
    /// Null in a menu of one column.
    QFVScrollLayer* getCategoryList() const { return m_categoryList; }
    /// Empty until a tab has been chosen.
    const std::string& getCategory() const { return m_itemList->getCategory(); }
    void loadItemsWithCategory(const std::string& category);
    /// The listed item of that number, or null.
    MenuItem* getItem(int number) const { return m_itemList->findItem(number); }
    /// Whether some of the node lies in the item list's window.
    bool isIconVisible(const Node* node) const;

    /// Also for a category that is not shown.
    void setItemIsSelected(const std::string& category, int number, bool selected);
    /// Hides an item, in whose place the list closes up if it is taken out. It stays away until it is inserted again.
    void removeScrollItem(const std::string& category, int number, bool animated, bool takeOut);
    /// Lets both lists scroll again in any case. False when the item is not one of the category that is shown.
    bool insertScrollItem(const std::string& category, int number);
    /// Holds both lists still until `insertScrollItem`.
    void pauseLists();

    /// Does what a tap on the item does. The event may be null.
    void clickedItem(MenuItem* item, QFTouchEvent* event);
    /// Unlocks the items that have become the player's. The menu does so every second unless that is switched off.
    void refreshItems();
    void setIsRefresh(bool on, float delay);

    // Dragging out

    /// Whether the finger has left for the scene, rather than along the list.
    bool isDragOut(const QFTouchEvent* event) const;
    /// Stops the item list where it is, until the drag ends.
    void holdItemList();
    /// The item's picture, skeleton or `Model`, without a parent. Its place and saved home are the item's centre, in
    /// the menu's space, at the scale it is made with. Null when it cannot be made.
    Node* createDragoutNode(MenuItem* item);
    /// What the menu does at a drag out, but for its sound: it holds the list still, lets a drag node grow at the
    /// finger, and selects or hides the item. Gives the node; null, with nothing changed, when it cannot be made.
    Node* beginDragOut(MenuItem* item, const QFTouchEvent* event);
    /// The tag of that growing.
    static constexpr int kGrowTag = 3212;

    // The ends of a drag. Each unlinks the drag node and lets the item list scroll again.

    /// Removes the node at once.
    void resumeScroll(MenuItem* item);
    /// The node flies back to its item first.
    void sendBack(MenuItem* item);
    /// The node flies to a point of the world, fading to `opacity`, and vanishes there; then `onArrival` runs.
    void deliver(MenuItem* item, Vec2 worldPoint, float seconds, std::uint8_t opacity, Callback onArrival);
    /// The scene keeps the node, which is the menu's child until it is given another parent.
    Node* takeDragNode(MenuItem* item);

protected:
    bool init(int columns, Side side, Node* parent);
    using QFLayer::init;

    MenuPanel& panel() const { return *m_panel; }

private:
    void resumeLists();
    void unlock(MenuCell& cell);
    void offer(const MenuItem& item);
    void refreshWaitGetItems();

    void listenTo(MenuItem* item);
    bool itemTouchAble(MenuItem* item, QFTouchEvent* event);
    void itemWillMoveTo(MenuItem* item, QFTouchEvent* event);
    void itemTouchEnd(MenuItem* item, QFTouchEvent* event);

    MenuPanel* m_panel = nullptr;
    MenuItemList* m_itemList = nullptr;
    QFVScrollLayer* m_categoryList = nullptr;
    Side m_side = Side::Right;
    /// Its tap is carried out when it is unlocked.
    Weak<MenuItem> m_lastClicked;
};

}  // namespace glim
