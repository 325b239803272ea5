/*
 * Dresses the model through the menu, one category after another, and can then go home to the map.
 */
#include "play/routines/DressUp.h"

#include "game/model/Model.h"
#include "play/routines/Menus.h"

namespace glim {

void dressYonna(Child& child) {
    constexpr int kFreeItem = 2;
    awaitMenu(child);
    child.look("dressing-room");
    for (const char* category : {"hair", "acc", "crown", "dress", "face", "shoes"}) {
        chooseCategory(child, category);
        tapItem(child, kFreeItem);
    }
    chooseCategory(child, "wings");
    // The finger stays down here, so that the picture shows the wings in mid-drag; lifting it
    // drops them on the model.
    carryItem(child, kFreeItem, Child::middleOf(*Player::findKind<Model>()));
    child.look("dragging-wings");
    child.up();
    child.wait(4);
    child.look("dressed");
}

int playDressUp(Child& child) {
    dressYonna(child);
    child.tap("button/home.png");
    child.awaitScene(GameNumber::P012Main);
    return 0;
}

}  // namespace glim
