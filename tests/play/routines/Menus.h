#pragma once

#include <string>

#include "support/Child.h"

namespace glim {

class MenuItem;
class ScrollBaseLayer;

// These work on the item menu that is in view, and wait until it answers touches.

ScrollBaseLayer& awaitMenu(Child& child);
/// Scrolls to the category's tab, taps it, and waits for its items.
void chooseCategory(Child& child, const std::string& category);
/// Scrolls until the item is wholly in view. Number 0 is the cancel item.
MenuItem& scrollToItem(Child& child, int number);
void tapItem(Child& child, int number);
/// Pulls the item out of the menu and takes the finger to `to`, where it stays down.
void carryItem(Child& child, int number, Vec2 to);
/// The same, and lets go.
void dragItem(Child& child, int number, Vec2 to);
/// Taps an item that costs stars, agrees, and waits until the dialog has gone. Buying also uses the item.
void buyItem(Child& child, int number);
/// Taps "sure" or "cancel" in the dialog of a locked item, and waits until it has gone.
void answerDialog(Child& child, std::string_view button);

}  // namespace glim
