/*
 * Works the item menus by touch alone: finds the menu that is ready, swipes a list until an entry
 * is in view, and then taps the entry or pulls it out. Nearly every step goes through awaitMenu,
 * so that positions are read only when the panel and its lists have stopped moving. Whatever
 * cannot be found or reached ends in an exception. Locked items lead on to a dialog, which
 * answerDialog sees through to its end.
 */
#include "play/routines/Menus.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "framework/widgets/TQModalDialog.h"
#include "game/menus/MenuPanel.h"
#include "game/menus/ScrollBaseLayer.h"

namespace glim {
namespace {

/// Longer than the menus' guards against double taps.
constexpr double kBreath = 0.35;
/// A swipe that takes this long is no fling.
constexpr double kSwipeSeconds = 1.2;
constexpr float kPullDistance = 60;

bool isAtRest(const QFScrollLayer* list) {
    // A menu may lack one of the lists, and a missing list counts as resting. The parent's actions
    // matter too, as they would carry the list along.
    return !list || (!list->isScrollPaused() && list->isEnabled() && list->getNumberOfRunningActions() == 0 &&
                     list->getParent()->getNumberOfRunningActions() == 0);
}

ScrollBaseLayer* findReadyMenu() {
    for (Node* node : Player::nodes([](Node& any) { return dynamic_cast<MenuPanel*>(&any) != nullptr; })) {
        const auto* panel = static_cast<MenuPanel*>(node);
        // Relies on each panel being a direct child of its ScrollBaseLayer.
        auto* menu = static_cast<ScrollBaseLayer*>(panel->getParent());
        const bool isHome = panel->getPosition().distance(panel->getSavedPosition()) < 1;
        if (isHome && panel->isShown() && panel->isEnabled() && isAtRest(menu->getItemList()) &&
            isAtRest(menu->getCategoryList())) {
            return menu;
        }
    }
    return nullptr;
}

void scrollIntoView(Child& child, QFScrollLayer& list, const Node& target) {
    constexpr int kMostSwipes = 20;
    constexpr float kShortestSwipe = 40;
    const Rect window = list.getTouchAreaInWorld();
    for (int swipes = 0; swipes < kMostSwipes; ++swipes) {
        const Rect box = target.getWorldBoundingBox();
        if (box.bottom() >= window.bottom() && box.top() <= window.top()) return;
        // The finger travels the way the entry must go, centred on the window. With a window 400
        // high around 300 and an entry at 900, the way is -600, cut to 320, so the finger goes
        // from 460 down to 140. An entry taller than the window never fits, and ends in the
        // exception.
        const float away = window.center().y - box.center().y;
        const float length = std::clamp(std::abs(away), kShortestSwipe, window.size().height * 0.8f);
        const Vec2 half(0, std::copysign(length / 2, away));
        child.drag(window.center() - half, window.center() + half, kSwipeSeconds);
        awaitMenu(child);
    }
    throw std::runtime_error("a list would not scroll to what was wanted");
}

}  // namespace

ScrollBaseLayer& awaitMenu(Child& child) {
    child.await("a menu that takes touches", [] { return !Player::isLoading() && findReadyMenu(); });
    // Nothing moves on between the wait and this second search, so it finds a menu again.
    return *findReadyMenu();
}

void chooseCategory(Child& child, const std::string& category) {
    QFScrollLayer& list = *awaitMenu(child).getCategoryList();
    for (const QFScrollItem* entry : list.getItems()) {
        const std::vector<QFBase*> icons = frameworkChildren(*entry->getContentNode());
        // The category's name is the user string of the first thing in a tab's content; tabs
        // without content are passed over.
        if (icons.empty() || icons[0]->getUserString() != category) continue;
        scrollIntoView(child, list, *icons[0]->nodeInstance());
        child.tap(Child::middleOf(*icons[0]->nodeInstance()));
        child.wait(kBreath);
        // Judged by the category the menu now reports, not by the tap itself.
        if (awaitMenu(child).getCategory() == category) return;
    }
    throw std::runtime_error(fmt::format("the menu would not open \"{}\"", category));
}

MenuItem& scrollToItem(Child& child, int number) {
    ScrollBaseLayer& menu = awaitMenu(child);
    MenuItem* item = menu.getItem(number);
    if (!item) throw std::runtime_error(fmt::format("\"{}\" lists no item {}", menu.getCategory(), number));
    scrollIntoView(child, *menu.getItemList(), *item);
    return *item;
}

void tapItem(Child& child, int number) {
    child.tap(Child::middleOf(scrollToItem(child, number)));
    child.wait(kBreath);
}

void carryItem(Child& child, int number, Vec2 to) {
    const Vec2 start = Child::middleOf(scrollToItem(child, number));
    child.down(start);
    // First a short pull sideways towards the target, across the direction in which the list
    // scrolls: from x 900 to a target at 500, the finger stops at 840 on its way.
    child.slide(start + Vec2(std::copysign(kPullDistance, to.x - start.x), 0), 0.1);
    child.slide(to, 0.4);
}

void dragItem(Child& child, int number, Vec2 to) {
    carryItem(child, number, to);
    child.up();
}

void buyItem(Child& child, int number) {
    tapItem(child, number);
    answerDialog(child, "sure");
}

void answerDialog(Child& child, std::string_view button) {
    // Weak, because the dialog may be destroyed while this waits for it to close.
    Weak<TQModalDialog> dialog;
    child.await("a dialog", [&dialog] {
        dialog = Player::findKind<TQModalDialog>();
        return dialog && dialog->isShown();
    });
    // Other nodes may bear the same name, so only those inside the dialog count.
    const auto buttons =
        Player::nodes([&](Node& node) { return node.getName() == button && dialog->isAncestorOf(&node); });
    if (buttons.empty()) throw std::runtime_error(fmt::format("the dialog has no \"{}\"", button));
    child.tap(Child::middleOf(*buttons.back()));
    child.await("the dialog to close", [&dialog] { return !dialog || !dialog->isRunning(); });
}

}  // namespace glim
