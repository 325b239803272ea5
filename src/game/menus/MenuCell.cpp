/*
 * Builds a cell from a frame and a `MenuItem`, and picks the icon's picture from the lock and the
 * selection. `m_locked` is settled when the cell is created and stays so even if the player wins
 * the item meanwhile. `isReadyToUnlock` finds that difference by asking `DataManager` again, and
 * `unlock` then brings the cell up to date.
 */
#include "game/menus/MenuCell.h"

#include "bridge/Files.h"
#include "bridge/Strings.h"
#include "config/ScrollCategoryConfig.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "game/progress/DataManager.h"

namespace glim {
namespace {

constexpr const char* kFrameImage = "game/01_common/ui/frame005.png";
constexpr const char* kCancelImage = "game/01_common/ui/cancel.png";
constexpr const char* kBadgeImage = "game/01_common/ui/starSmall.png";
constexpr const char* kGiftImage = "game/03_minigame/p001/ui/icon/dailybonus.png";

constexpr float kPriceFontSize = 30;
constexpr Color4 kPriceColor{255, 0, 0, 255};
constexpr float kBadgeExitSeconds = 0.3f;
constexpr Vec2 kBadgeExit{25, 0};

bool hasYetToBeWon(const ScrollItemsConfig& row) {
    using Row = ScrollItemsConfig;
    // Only these three types can lock a cell; an item of another type counts as available here,
    // owned or not.
    const bool isPrize =
        row.unlockType == Row::kStars || row.unlockType == Row::kDailyGift || row.unlockType == Row::kPet;
    return isPrize && !DataManager::isItemGetted(row.ownershipKey());
}

/// The picture itself when it has no such variant.
std::string variantOf(std::string_view image, std::string_view ending) {
    // For example, "hat.png" with "_s.png" becomes "hat_s.png".
    std::string variant = QFUtils::replace(image, ".png", ending);
    return QFUtils::fileExists(variant) ? variant : std::string(image);
}

}  // namespace

MenuCell* MenuCell::create(const ScrollCategoryConfig& category, int number) {
    MenuCell* cell = make<MenuCell>();
    cell->m_image = number == MenuItem::kCancel ? kCancelImage : category.cellImage(number);
    MenuItem* item = MenuItem::create(category.key, number, cell->m_image);
    if (!item || !cell->initWithFile(kFrameImage)) return nullptr;

    cell->setSelectedSpriteSuffix("_", "l");
    cell->noClickMoveEffect();
    cell->setUserString(item->getUserString());
    cell->setUserTag(item->getUserTag());
    item->setPosition(cell->getContentSize().center());
    // Has to follow `setPosition`, so that the centre of the cell is what gets saved.
    item->saveCurrentProperties();
    cell->addChild(item);
    cell->m_item = item;

    cell->m_locked = hasYetToBeWon(item->getRow());
    // Only a price in stars gets a badge. The pictures for the other two locks come from
    // `chooseImage`, with the first call of `showSelected`.
    if (cell->m_locked && item->getRow().unlockType == ScrollItemsConfig::kStars) cell->addPriceBadge();
    return cell;
}

void MenuCell::addPriceBadge() {
    m_badge = QFSprite::create(kBadgeImage);
    // Without its picture the cell stays locked but has no badge, and `unlock` then skips its
    // callback.
    if (!m_badge) return;
    m_badge->setName("acc_node");
    m_badge->setAnchorPoint({1, 0});
    m_badge->setPosition({getContentSize().width, 0});
    addChild(m_badge);

    const Size size = m_badge->getContentSize();
    Label* price = Label::createWithSystemFont(m_item->getRow().unlockParam, kPriceFontSize);
    price->setTextColor(kPriceColor);
    // Left of the middle: on a badge of 60 by 40 the price is centred at (18, 20).
    price->setPosition({0.3f * size.width, 0.5f * size.height});
    m_badge->addChild(price);
}

void MenuCell::showSelected(bool selected) {
    // Set first, because `chooseImage` reads it. The texture is loaded only when the file name
    // changes.
    setIsSelected(selected);
    if (const std::string image = chooseImage(); image != m_item->getSpriteFileName()) m_item->loadSpriteTexture(image);
}

std::string MenuCell::chooseImage() const {
    // Once unlocked, a cell counts as open whatever its row says. The lock is looked at before the
    // selection, so a locked pet keeps its "_n" picture even when selected.
    const int lock = m_locked ? m_item->getRow().unlockType : ScrollItemsConfig::kOpen;
    if (lock == ScrollItemsConfig::kDailyGift) return kGiftImage;
    if (lock == ScrollItemsConfig::kPet) return variantOf(m_image, "_n.png");
    return isSelected() ? variantOf(m_image, "_s.png") : m_image;
}

bool MenuCell::isReadyToUnlock() const {
    return m_locked && !hasYetToBeWon(m_item->getRow());
}

void MenuCell::unlock(Callback onBadgeGone) {
    // Cleared before the refresh, which would otherwise choose the locked picture again.
    m_locked = false;
    showSelected(isSelected());
    if (!m_badge) return;
    m_badge->runAction(sequence(spawn(fadeOut(kBadgeExitSeconds), moveBy(kBadgeExitSeconds, kBadgeExit)),
                                call(std::move(onBadgeGone)), removeSelf()));
}

}  // namespace glim
