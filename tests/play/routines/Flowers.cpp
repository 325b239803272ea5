/*
 * Plays the flower chain over its scenes: tap good buds until the bar is full, drop flowers into
 * the pot, pour in sugar and dew, stir, and go on to the finale. The routines have to run in this
 * order, since each waits for things that appear only after the one before. The pot is looked up
 * anew for each drop, and stirring keeps one touch down across a change of scene.
 */
#include "play/routines/Flowers.h"

#include <fmt/core.h>

#include "engine/scene/ProgressBar.h"
#include "game/base/PBase.h"
#include "game/play/Staging.h"
#include "play/routines/Finale.h"

namespace glim {
namespace {

Vec2 potMouth() {
    return Child::node("pot").getWorldPosition();
}

void pourIn(Child& child, std::string_view vessel) {
    child.awaitTouchable(vessel);
    child.wait(1.3);
    child.look(fmt::format("{}-waits", vessel));
    child.put(vessel, potMouth());
    child.wait(2);
    child.look(fmt::format("{}-pours", vessel));
}

}  // namespace

// Hidden buds are in the scene too, so being touchable is what tells the one that is out.
Node* budThatIsOut(bool good) {
    for (Node* bud : Child::findAll(good ? "p008/bud.png" : "p008/badbud.png")) {
        if (Child::isTouchable(*bud)) return bud;
    }
    return nullptr;
}

void tapBud(Child& child, bool good) {
    child.await(
        "a bud", [good] { return budThatIsOut(good) != nullptr; }, 90);
    // Looked up again after the wait, and tapped above its middle, where the head is.
    child.tap(worldPointOf(budThatIsOut(good), {0.5f, 0.7f}));
}

int flowersInBowl() {
    // The layout is asked, because a thrown copy has its flower's name.
    const QFLayerJson* layout = Child::findKind<PBase>()->layout();
    int count = 0;
    // Adds 1 for each of the ten flowers that is shown, so the result runs from 0 to 10.
    for (int number = 1; number <= 10; ++number)
        count += layout->getSubNode(fmt::format("flower_{}", number))->isShown();
    return count;
}

void startPicking(Child& child) {
    child.skipTalk();
    child.wait(1.6);
    child.look("tip");
    child.tap("cancle");
}

void pickBuds(Child& child) {
    const ProgressBar* bar = Child::findKind<ProgressBar>();
    // The bar decides when to stop, not a number of taps. The picture is taken once, after six
    // taps and before the seventh.
    for (int taps = 0; bar->getPercentage() < 100; ++taps) {
        if (taps == 6) {
            child.wait(3);
            child.look("buds");
        }
        tapBud(child, true);
    }
    child.wait(2);
    child.look("bowl");
    child.awaitScene(GameNumber::P008HitFlower02);
}

void dropFlower(Child& child, std::string_view flower) {
    child.put(flower, potMouth());
    child.wait(0.9);
    child.look(fmt::format("{}-bursts", flower));
    child.wait(1.4);
}

void arrangeFlowers(Child& child) {
    child.wait(1.2);
    child.look("basket");
    child.wait(3);
    child.look("flowers");
    for (const char* flower : {"part002", "part003", "part001"}) dropFlower(child, flower);
    child.wait(1.2);
    child.look("full-pot");
    child.awaitScene(GameNumber::P008HitFlower03);
}

void pourSugarAndDew(Child& child) {
    pourIn(child, "sugar");
    pourIn(child, "jar");
}

void dipWandInPotion(Child& child) {
    child.awaitTouchable("wand");
    // Carried, not put: the touch has to last until stirPotion lifts it.
    child.carry("wand", potMouth() + Vec2(40, 110));
}

void stirPotion(Child& child) {
    child.await("the sign to stir", [] { return Child::sees("hintTip"); });
    child.look("wand-waits");
    dipWandInPotion(child);
    child.wait(3);
    child.look("wand-stirs");
    child.wait(4);
    child.look("potion");
    // The finger is lifted only when the next scene has opened, so the wand stays in the potion
    // for the whole stirring.
    child.awaitScene(GameNumber::P007FruitPie03);
    child.up();
}

int playFlowers(Child& child) {
    startPicking(child);
    pickBuds(child);
    arrangeFlowers(child);
    pourSugarAndDew(child);
    stirPotion(child);
    return playFinale(child);
}

}  // namespace glim
