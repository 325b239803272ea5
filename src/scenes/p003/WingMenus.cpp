/*
 * Builds a step's menu at the right edge, kept out of photos, and later cuts it off from its step
 * and slides it out.
 */
#include "scenes/p003/WingMenus.h"

#include "engine/actions/Actions.h"

namespace glim {

ScrollLayer* createWingMenu(PBase& scene, const std::string& category) {
    ScrollLayer* menu = ScrollLayer::create(Side::Right, category, &scene);
    if (menu) scene.hideInPhotos(menu);
    return menu;
}

void dismissWingMenu(ScrollLayer& menu) {
    menu.onItemTouchBegan = menu.onItemClicked = nullptr;
    menu.onItemWillMoveTo = [](MenuItem*, QFTouchEvent*) { return true; };
    menu.onItemTouchEnded = [&menu](MenuItem* item, QFTouchEvent*) { menu.resumeScroll(item); };
    menu.setEnabled(false, true);
    menu.hide(true, true, 0);
    // The pause before removal leaves the menu time to slide and to answer a late lift.
    menu.runAction(sequence(delay(kWingStepPause), removeSelf()));
}

}  // namespace glim
