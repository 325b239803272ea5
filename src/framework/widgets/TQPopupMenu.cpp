/*
 * Slides two rows of buttons out from a main button and folds them back under it. The rows hold
 * tags, not buttons: folding and unfolding look the children up by tag and skip a tag that has
 * none. Slots are worked out afresh from the main button's position, its stored size and the
 * button space, so without a main button no row moves. Clicks arrive through the toolbar's
 * handler, overridden here to toggle the menu before the click is passed on.
 */
#include "framework/widgets/TQPopupMenu.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"

namespace glim {
namespace {

constexpr int kRowMoveTag = 9681;
constexpr double kRowMoveSeconds = 0.2;
constexpr float kRemoveAfterSeconds = 0.5f;
constexpr std::string_view kOpenedSeparator = "_";
constexpr std::string_view kOpenedSuffix = "opened";

void eraseFirst(std::vector<int>& tags, int tag) {
    if (const auto found = std::ranges::find(tags, tag); found != tags.end()) tags.erase(found);
}

}  // namespace

TQPopupMenu* TQPopupMenu::create(TouchCallback onButtonClick) {
    return make<TQPopupMenu>(std::move(onButtonClick));
}

TQPopupMenu::TQPopupMenu(TouchCallback onButtonClick) : TQToolbar(std::move(onButtonClick)) {
    // Folding hides buttons, and the back key must still be able to click one of them.
    setInvisibleBackKey(true);
    catchTouchesEverywhere();
    setTouchSwallowsTouches(false);
    // The handler refuses the touch whether or not it closes the menu. The close is reported as a
    // click on the main button.
    setOnTouchAble([this](Node*, QFTouchEvent*) {
        if (m_autoCloseMenu) closeMenu(true, false);
        return false;
    });
}

void TQPopupMenu::onEnter() {
    TQToolbar::onEnter();
    foldRows(true);
}

// Buttons

QFButton* TQPopupMenu::setMainButton(std::string_view file, float x, float y, int tag, float scale,
                                     std::string_view separator, std::string_view suffix, int zOrder,
                                     int touchPriority) {
    m_mainButtonTag = tag;
    QFButton* button = addButton(file, x, y, tag, scale, separator, suffix, zOrder, touchPriority);
    // Row spacing uses the size taken here, so neither `setMainButtonTag` nor the opened picture
    // changes it.
    m_mainButtonSize = button->getContentScaleSize();
    return button;
}

void TQPopupMenu::setMainButtonTag(int tag) {
    m_mainButtonTag = tag;
    foldRows(true);
}

QFButton* TQPopupMenu::addHorizontalButton(std::string_view file, int tag, float scale, std::string_view separator,
                                           std::string_view suffix, int touchPriority) {
    m_horizontal.tags.push_back(tag);
    return addButton(file, 0, 0, tag, scale, separator, suffix, 0, touchPriority);
}

QFButton* TQPopupMenu::addVerticalButton(std::string_view file, int tag, float scale, std::string_view separator,
                                         std::string_view suffix, int touchPriority) {
    m_vertical.tags.push_back(tag);
    return addButton(file, 0, 0, tag, scale, separator, suffix, 0, touchPriority);
}

QFButton* TQPopupMenu::addFixedHorizontalButton(std::string_view file, int tag, float scale, std::string_view separator,
                                                std::string_view suffix, int touchPriority) {
    // The tag goes into both lists: `tags` gives the place in the open row, `fixedTags` the place
    // beside the main button when closed.
    m_horizontal.fixedTags.push_back(tag);
    return addHorizontalButton(file, tag, scale, separator, suffix, touchPriority);
}

QFButton* TQPopupMenu::addFixedVerticalButton(std::string_view file, int tag, float scale, std::string_view separator,
                                              std::string_view suffix, int touchPriority) {
    m_vertical.fixedTags.push_back(tag);
    return addVerticalButton(file, tag, scale, separator, suffix, touchPriority);
}

QFButton* TQPopupMenu::setVerticalMoreGameButton(std::string_view file, int tag, float scale,
                                                 std::string_view separator, std::string_view suffix,
                                                 int touchPriority) {
    return addFixedVerticalButton(file, tag, scale, separator, suffix, touchPriority);
}

void TQPopupMenu::removeItem(int tag) {
    QFButton* button = getButtonByTag(tag);
    if (!button) return;
    if (m_opened) {
        // The tag is still in its row here, so `closeMenu` folds this button along with the
        // others. The removal waits 0.5 seconds, which outlasts the 0.2 second slide.
        button->runActionDelayRemoveSelf(kRemoveAfterSeconds);
        closeMenu(true, false);
    } else {
        button->removeFromParent();
    }
    for (Row* row : {&m_horizontal, &m_vertical}) {
        eraseFirst(row->tags, tag);
        eraseFirst(row->fixedTags, tag);
    }
}

void TQPopupMenu::setHorizontalButtonTags(std::vector<int> tags) {
    m_horizontal.tags = std::move(tags);
    fold(m_horizontal, true);
}

void TQPopupMenu::setVerticalButtonTags(std::vector<int> tags) {
    m_vertical.tags = std::move(tags);
    fold(m_vertical, true);
}

int TQPopupMenu::getTagIndex(const std::vector<int>& tags, int tag) {
    const auto found = std::ranges::find(tags, tag);
    return found == tags.end() ? -1 : static_cast<int>(found - tags.begin());
}

// Opening and closing

void TQPopupMenu::onMenuButtonClick(Node* node, QFTouchEvent* event) {
    // The toggle does not report, since the base call below already passes this click to the
    // callback. The menu has changed state by the time that callback runs.
    if (node->getTag() == m_mainButtonTag) toggleMenu(false);
    TQToolbar::onMenuButtonClick(node, event);
}

void TQPopupMenu::toggleMenu(bool report) {
    if (m_opened) {
        closeMenu(report, false);
    } else {
        openMenu(report);
    }
}

void TQPopupMenu::openMenu(bool report) {
    if (m_opened || !getMainButton()) return;
    // Set before the callback, so that a call to `openMenu` from inside it returns at once.
    m_opened = true;
    notify(m_onOpenMenu);
    unfold(m_horizontal);
    unfold(m_vertical);
    refreshMainItem();
    if (report) reportMainButton();
}

void TQPopupMenu::closeMenu(bool report, bool immediate) {
    // An immediate close runs in full on a closed menu as well, callback and report included.
    if (!m_opened && !immediate) return;
    m_opened = false;
    foldRows(immediate);
    notify(m_onCloseMenu);
    refreshMainItem();
    if (report) reportMainButton();
}

void TQPopupMenu::reportMainButton() {
    // Calls the base handler directly, because the override would toggle the menu again.
    if (QFButton* mainButton = getMainButton()) TQToolbar::onMenuButtonClick(mainButton, nullptr);
}

void TQPopupMenu::refreshMainItem() {
    QFButton* mainButton = getMainButton();
    if (!mainButton) return;
    if (m_opened) {
        mainButton->loadSpriteTextureAddSuffix(kOpenedSeparator, kOpenedSuffix);
    } else {
        mainButton->loadSpriteTextureRemoveSuffix(kOpenedSeparator);
    }
}

Vec2 TQPopupMenu::stepOf(const Row& row, const Node& mainButton) const {
    // The axis picks the width for a horizontal row and the height for a vertical one. With a main
    // button 80 wide, a space of 10 and a window 800 wide, the step is -90 when the button stands
    // at x 700 and +90 at x 100.
    const float length = row.axis.dot(m_mainButtonSize.toVec2()) + static_cast<float>(m_buttonSpace);
    const bool pastTheMiddle = row.axis.dot(mainButton.getWorldPosition() - visibleSize().center()) > 0;
    return row.axis * (pastTheMiddle ? -length : length);
}

void TQPopupMenu::unfold(const Row& row) {
    const QFButton* mainButton = getMainButton();
    if (!mainButton) return;
    Vec2 slot = mainButton->getPosition();
    for (const int tag : row.tags) {
        QFButton* button = getButtonByTag(tag);
        if (!button) continue;
        slot += stepOf(row, *mainButton);
        // A fold still running would end by hiding the button, so it is stopped first.
        button->stopActionByTag(kRowMoveTag);
        button->runAction(sequence(show(), ease(Ease::BackOut, moveTo(kRowMoveSeconds, slot))), kRowMoveTag);
    }
}

void TQPopupMenu::foldRows(bool immediate) {
    fold(m_horizontal, immediate);
    fold(m_vertical, immediate);
}

void TQPopupMenu::fold(const Row& row, bool immediate) {
    const QFButton* mainButton = getMainButton();
    if (!mainButton) return;
    int z = mainButton->getLocalZOrder();
    for (const int tag : row.tags) {
        // Counts down for missing buttons too. The first tag of a row lies closest under the main
        // button.
        --z;
        QFButton* button = getButtonByTag(tag);
        if (!button) continue;
        // A tag outside `fixedTags` gives -1 + 1 = 0 and ends up right under the main button. The
        // second fixed tag gives 2, so with steps of 90 it rests 180 points away, whatever its
        // place in the open row.
        const int stepsOut = getTagIndex(row.fixedTags, tag) + 1;
        const bool fixed = stepsOut > 0;
        const Vec2 slot = mainButton->getPosition() + stepOf(row, *mainButton) * static_cast<float>(stepsOut);
        button->stopActionByTag(kRowMoveTag);
        if (immediate) {
            if (!fixed) button->setVisible(false);
            button->setPosition(slot);
            button->setLocalZOrder(z);
        } else {
            button->runAction(sequence(moveTo(kRowMoveSeconds, slot), fixed ? nullptr : hide()), kRowMoveTag);
        }
    }
}

}  // namespace glim
