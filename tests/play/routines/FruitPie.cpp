/*
 * Plays the pie chain from the fruit to the finale: peel and cut, fill the pot, stir the jam,
 * shape and fill the pastry, decorate and serve. playFruitPie gives the only order that works, as
 * each step uses what the one before has made. Tools are held away from the point that does the
 * work, so the cutting routines measure that offset on the tool and add it to the target. Stirring
 * holds one touch until the next scene has opened.
 */
#include "play/routines/FruitPie.h"

#include <fmt/core.h>

#include "game/play/Staging.h"
#include "play/routines/Finale.h"
#include "play/routines/Menus.h"

namespace glim {
namespace {

Vec2 placeOf(std::string_view target) {
    return Child::node(target).getWorldPosition();
}

void pourIntoPot(Child& child, std::string_view vessel) {
    child.awaitTouchable(vessel);
    child.look(fmt::format("{}-waits", vessel));
    child.drag(vessel, placeOf("pot_b"));
    child.wait(1.8);
    child.look(fmt::format("{}-pours", vessel));
}

}  // namespace

void peelBanana(Child& child) {
    child.skipTalk();
    // The point is fixed before the wait, and the drag then runs 120 straight down from it.
    const Vec2 banana = Child::middleOf(child.awaitTouchable("banana"));
    child.wait(1.8);
    child.look("banana");
    child.drag(banana, banana - Vec2(0, 120));
    child.wait(0.6);
    child.look("banana-peeled");
}

void cutPlum(Child& child, const std::string& plum) {
    const Node& sword = child.awaitTouchable("sword");
    // The way from the blade to the sword's own position. If the sword is at (500, 300) and the
    // blade at (460, 340), this is (40, -40), and adding it to the plum's top brings the blade
    // there.
    const Vec2 fromBlade = sword.getWorldPosition() - worldPointOf(&sword, {0.3f, 0.6f});
    const Vec2 top = worldPointOf(&Child::node(plum), {0.5f, 1});
    child.look(plum);
    child.carry("sword", top + fromBlade);
    // The cut is a slow stroke downwards through the plum, with the touch still held from the
    // carry.
    child.slide(top + fromBlade - Vec2(0, 120), 0.3);
    child.up();
}

void cutPlums(Child& child) {
    cutPlum(child, "plum1");
    cutPlum(child, "plum2");
    child.wait(1.4);
    child.look("pits");
    child.tap("pit1");
    child.tap("pit2");
    child.wait(4);
    child.look("plate");
}

void flickFruit(Child& child) {
    // Fruit is flicked only once the fire burns under the pot.
    child.await("the fire", [] { return Child::node("fireParticle").isShown(); });
    child.wait(2);
    child.look("pot");
    for (const char* fruit : {"plum2_left", "peeled_banana", "plum1_left", "plum2_right", "plum1_right"}) {
        child.drag(fruit, placeOf("pot_b"));
    }
}

void fillPot(Child& child) {
    flickFruit(child);
    pourIntoPot(child, "sugar_skeleton");
    pourIntoPot(child, "jar_skeleton");
}

void dipWand(Child& child) {
    child.awaitTouchable("wand");
    child.look("wand-waits");
    // Leaves the finger down; stirJam lifts it after the scene has changed.
    child.carry("wand", placeOf("hint") + Vec2(60, 60));
}

void stirJam(Child& child) {
    dipWand(child);
    child.wait(3.5);
    child.look("wand-stirs");
    child.awaitScene(GameNumber::P007FruitPie02);
    child.up();
}

void layPastry(Child& child) {
    child.awaitTouchable("plate");
    child.wait(0.5);
    child.look("pastry");
    child.put("wrapperundo", placeOf("plate"));
    child.wait(1.1);
    child.look("pastry-rolled");
}

void snip(Child& child, int cut) {
    const Node& scissors = child.awaitTouchable("scissor_skeleton");
    // The same kind of offset as for the sword, from a fixed point in the scissors' own space. It
    // is measured anew for each cut.
    const Vec2 fromTip = scissors.getWorldPosition() - scissors.convertToWorldSpace({-52, 64});
    child.down(Child::middleOf("scissor_skeleton"));
    child.wait(0.25);
    // Returns with the finger still down, so the caller has to lift it.
    child.slide(placeOf(fmt::format("cut_layer_{}", cut)) + fromTip, 1.5);
}

void trimPastry(Child& child) {
    // The scissors rest on each line for a second before they are let go, and the picture of the
    // second cut falls within that time.
    for (int cut = 1; cut <= 4; ++cut) {
        snip(child, cut);
        child.wait(0.3);
        if (cut == 2) child.look("scissors");
        child.wait(0.7);
        child.up();
    }
}

void pinchFolds(Child& child) {
    for (int fold = 1; fold <= 12; ++fold) {
        child.tap(fmt::format("zhezhou{}", fold));
        // All twelve folds are tapped without a pause, except after the fifth, where the game is
        // given time for a picture.
        if (fold != 5) continue;
        child.wait(0.9);
        child.look("pinching");
    }
}

void pourJam(Child& child) {
    // The jug is let go 150 above the pastry, not on it.
    child.put("jam_pull_skeleton", placeOf("pinched_wrapper") + Vec2(0, 150));
    child.wait(2);
    child.look("pouring");
}

void decoratePie(Child& child) {
    const Vec2 pie = placeOf("pinched_wrapper");
    chooseCategory(child, "p007_bigdeco");
    tapItem(child, 1);
    // Each menu is opened before its items are used. Some toppings are tapped on and others
    // dragged, so both ways are tried.
    dragItem(child, 2, pie);
    child.wait(1);
    child.look("toppings");
    chooseCategory(child, "p007_dolldeco");
    dragItem(child, 1, pie + Vec2(0, 20));
    chooseCategory(child, "p007_littledeco");
    tapItem(child, 1);
    dragItem(child, 2, pie + Vec2(130, -20));
    child.wait(2);
    child.look("toppings-all");
}

void servePie(Child& child) {
    child.tap("button/next.png");
    child.awaitScene(GameNumber::P007FruitPie03);
}

int playFruitPie(Child& child) {
    peelBanana(child);
    cutPlums(child);
    fillPot(child);
    stirJam(child);

    layPastry(child);
    trimPastry(child);
    pinchFolds(child);
    pourJam(child);
    decoratePie(child);
    servePie(child);
    return playFinale(child);
}

}  // namespace glim
