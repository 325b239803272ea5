// What an item menu holds, selects and unlocks. How it answers fingers is in ScrollBaseLayerTouches.cpp.

#include "game/menus/ScrollBaseLayer.h"

#include <algorithm>

#include "app/HVActionHelper.h"
#include "app/HVUtils.h"
#include "bridge/Time.h"
#include "config/ConfigDataTemplate.h"
#include "config/ScrollCategoryConfig.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "game/menus/MenuCell.h"
#include "game/menus/MenuPanel.h"
#include "game/menus/UnlockDialogs.h"
#include "game/play/Staging.h"
#include "game/progress/DataManager.h"

namespace glim {
namespace {

using Categories = ConfigDataTemplate<ScrollCategoryConfig>;

constexpr int kMenuZ = 300;
constexpr double kRefreshInterval = 1;
constexpr float kDemoDelay = 0.5f;
/// How long the item column takes to open.
constexpr float kOpeningSeconds = 0.3f;

MenuCell* cellOf(const QFScrollItem* entry) {
    return static_cast<MenuCell*>(entry->getContentNode());
}

QFScrollItem* findEntry(const QFScrollItem::List& entries, int number) {
    const auto found =
        std::ranges::find(entries, number, [](const QFScrollItem* it) { return cellOf(it)->getNumber(); });
    return found == entries.end() ? nullptr : found->get();
}

/// Several items may be unlocked in one moment.
void playSoundOnce(const std::string& id) {
    if (QFUtils::canClick(id, 500)) playSound(id);
}

}  // namespace

bool ScrollBaseLayer::init(int columns, Side side, Node* parent) {
    m_side = side;
    m_panel = MenuPanel::create(columns, side);
    if (!m_panel || !QFLayer::init()) return false;

    m_itemList = HVVScrollLayer::create();
    m_itemList->setOnScrollStoped([this](QFScrollLayer* list) {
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

void ScrollBaseLayer::announceCategory(const std::string& category) {
    m_category = category;
    m_itemsAreStale = true;
}

void ScrollBaseLayer::loadItemsWithCategory(const std::string& category) {
    m_category = category;
    m_itemsAreStale = false;
    m_cells.clear();
    if (const ScrollCategoryConfig* row = Categories::getRow(category)) {
        for (int number = row->hasCancelCell() ? 0 : 1; number <= row->count(); ++number) addCell(*row, number);
    }

    const Size board = m_panel->getItemsBoard()->getContentSize();
    m_itemList->stopActionByTag(QFScrollLayer::kScrollActionTag);
    m_itemList->initWithItems(m_cells, {10, 50, board.width - 20, board.height - 110}, {.spacing = 1});
    refreshItemsSelectedEffect();
    for (int number : m_removed[category]) {
        if (QFScrollItem* entry = findEntry(m_cells, number)) m_itemList->removeItem(entry, false, true);
    }

    const float demoSeconds = HVActionHelper::playScrollBarDemoAction(m_itemList, kDemoDelay, category);
    const float untilStill = demoSeconds > 0 ? kDemoDelay + demoSeconds : kOpeningSeconds;
    HVUtils::delayExecuteWithNode(m_itemList, untilStill, [this] { refreshWaitGetItems(); });
}

void ScrollBaseLayer::addCell(const ScrollCategoryConfig& category, int number) {
    MenuCell* cell = MenuCell::create(category, number);
    if (!cell) return;
    cell->setPositionX(m_panel->getItemsBoard()->getContentSize().width / 2);
    listenTo(cell->getItem());
    m_cells.emplace_back(QFScrollItem::create(cell, cell->getContentSize().width, cell->getContentSize().height));
}

std::vector<Ref<MenuCell>> ScrollBaseLayer::listedCells() const {
    std::vector<Ref<MenuCell>> cells;
    for (const QFScrollItem* entry : m_itemList->getItems()) cells.emplace_back(cellOf(entry));
    return cells;
}

MenuItem* ScrollBaseLayer::getItem(int number) const {
    const QFScrollItem* entry = findEntry(m_itemList->getItems(), number);
    return entry ? cellOf(entry)->getItem() : nullptr;
}

bool ScrollBaseLayer::isIconVisible(const Node* node) const {
    return node->getWorldBoundingBox().intersects(m_itemList->getTouchAreaInWorld());
}

void ScrollBaseLayer::removeScrollItem(const std::string& category, int number, bool animated, bool takeOut) {
    m_removed[category].insert(number);
    QFScrollItem* entry = isShowing(category) ? findEntry(m_itemList->getItems(), number) : nullptr;
    if (entry) m_itemList->removeItem(entry, animated, takeOut);
}

bool ScrollBaseLayer::insertScrollItem(const std::string& category, int number) {
    m_removed[category].erase(number);
    QFScrollItem* entry = isShowing(category) ? findEntry(m_cells, number) : nullptr;
    if (!entry) {
        resumeLists();
        return false;
    }
    const auto comesBefore = [number](const QFScrollItem* other) { return cellOf(other)->getNumber() < number; };
    const auto position = std::ranges::count_if(m_itemList->getItems(), comesBefore);
    m_itemList->insertItem(static_cast<int>(position), entry, [this](QFScrollLayer*) { resumeLists(); });
    return true;
}

void ScrollBaseLayer::pauseLists() {
    m_itemList->pauseScroll();
    if (m_categoryList) m_categoryList->pauseScroll();
}

void ScrollBaseLayer::resumeLists() {
    m_itemList->resumeScroll();
    if (m_categoryList) m_categoryList->resumeScroll();
}

// The selection

void ScrollBaseLayer::setItemIsSelected(const std::string& category, int number, bool selected) {
    const ScrollCategoryConfig* row = Categories::getRow(category);
    if (!row || row->removeOnDragOut) return;
    std::set<int>& selection = m_selections[category];
    if (selected) {
        if (!row->multiSelect) selection.clear();
        selection.insert(number);
    } else {
        selection.erase(number);
    }
    refreshItemsSelectedEffect();
}

void ScrollBaseLayer::refreshItemsSelectedEffect() {
    for (const QFScrollItem* entry : m_cells) {
        MenuCell* cell = cellOf(entry);
        cell->showSelected(m_selections[cell->getItem()->getCategory()].contains(cell->getNumber()));
    }
}

// Locked items

void ScrollBaseLayer::offer(const MenuItem& item) {
    Node& scene = *getParent();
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
    unschedule("refreshItems");
    if (on)
        schedule("refreshItems", Timing{.interval = kRefreshInterval, .delay = wait},
                 [this](float) { refreshItems(); });
}

void ScrollBaseLayer::refreshItems() {
    for (MenuCell* cell : listedCells()) {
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
    if (m_lastClicked.get() == cell.getItem()) clickedItem(cell.getItem(), nullptr);
}

void ScrollBaseLayer::refreshWaitGetItems() {
    for (MenuCell* cell : listedCells()) {
        const std::string& key = cell->getItem()->getRow().ownershipKey();
        if (!key.empty() && isIconVisible(cell) && DataManager::isWaitItemGetted(key)) DataManager::setItemGetted(key);
    }
    refreshItems();
}

}  // namespace glim
