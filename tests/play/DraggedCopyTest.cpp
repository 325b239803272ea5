#include <gtest/gtest.h>

#include <functional>

#include "game/menus/MenuItem.h"
#include "play/routines/Bag.h"
#include "play/routines/Menus.h"
#include "play/routines/Wings.h"

namespace glim {
namespace {

/// A scene that sends a copy back to its menu when it is let go away from where it belongs.
struct Owner {
    const char* name;
    /// Up to the menu, whose second item is free.
    std::function<void(Child&)> reach;
    /// Far from where the copy would be taken.
    Vec2 away;
};

/// The bag, made up to its decorations.
void reachBagDecorations(Child& child) {
    child.enter(GameNumber::P002FlowerBag);
    pinFlowers(child);
    sewSeam(child);
    fixTapes(child);
}

const Owner kOwners[] = {
    {"Dresses",
     [](Child& child) {
         child.enter(GameNumber::P001Dress);
         chooseCategory(child, "dress");
     },
     {60, 100}},
    {"BigDecorations", reachBagDecorations, {60, 100}},
    {"BagStickers",
     [](Child& child) {
         reachBagDecorations(child);
         chooseBigDecoration(child, 1);
         goOnToStickers(child);
     },
     {200, 80}},
    {"WingStyles",
     [](Child& child) {
         child.enter(GameNumber::P003Wings);
         child.skipTalk();
         child.wait(4);
     },
     {20, 700}},
    {"WingStickers",
     [](Child& child) {
         child.enter(GameNumber::P003Wings);
         chooseWings(child, 1);
         goToNextWingStep(child);
         goToNextWingStep(child);
     },
     {20, 700}},
};

class DraggedCopy : public testing::TestWithParam<Owner> {};

TEST_P(DraggedCopy, IsCarriedAtItsRowsSizeAndShrinksBackOntoItsIconWhenLetGoAway) {
    Child child;
    GetParam().reach(child);
    const Ref<MenuItem> item = &scrollToItem(child, 2);
    carryItem(child, 2, GetParam().away);
    child.wait(0.3);
    const Ref<Node> copy = item->getDragNode();
    ASSERT_TRUE(copy);
    EXPECT_NEAR(copy->getScale(), item->getRow().scale, 0.01f);
    const Ref<Node> menu = copy->getParent();
    child.look("carried");

    child.up();
    child.await(
        "the copy to vanish", [&copy] { return !copy->getParent(); }, 2);
    // Where it vanished, as the menu showed it.
    const Rect home = menu->getNodeToWorldTransform().apply(copy->getBoundingBox());
    const Rect icon = item->getWorldBoundingBox();
    EXPECT_NEAR(home.width, icon.width, 0.5f);
    EXPECT_TRUE(isNear(home.center(), icon.center(), 0.5f));
}

INSTANTIATE_TEST_SUITE_P(, DraggedCopy, testing::ValuesIn(kOwners),
                         [](const testing::TestParamInfo<Owner>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace glim
