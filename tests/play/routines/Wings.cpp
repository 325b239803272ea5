/*
 * Makes a pair of wings step by step and takes them to the show. Each step has a menu of its own:
 * a style, pens for the patterns, pens for the stars, then stickers. Positions are offsets from
 * the middle of the wings.
 */
#include "play/routines/Wings.h"

#include "game/menus/ScrollBaseLayer.h"
#include "play/routines/Menus.h"
#include "play/routines/Show.h"

namespace glim {

Vec2 onWings(Vec2 offset) {
    return Child::node("wing_mask").getWorldPosition() + offset;
}

Vec2 fingerForPenAt(Vec2 offset) {
    // The pen's tip is 50 left of the finger and 94 above it, so for a tip at (0, 0) the finger
    // goes to (50, -94).
    return onWings(offset) - Vec2(-50, 94);
}

void goToNextWingStep(Child& child) {
    const Weak<ScrollBaseLayer> menu = &awaitMenu(child);
    child.tap("button/next.png");
    // Without this wait, awaitMenu could return the old menu before it has left.
    child.await("the menu to leave", [&menu] { return !menu; });
    awaitMenu(child);
}

void chooseWings(Child& child, int style) {
    child.skipTalk();
    awaitMenu(child);
    child.wait(3);
    child.look("styles");
    dragItem(child, style, onWings());
    child.wait(1);
    child.look("style");
    goToNextWingStep(child);
}

void scribble(Child& child, int pen, float top, float bottom) {
    constexpr float kReach = 400;
    constexpr float kRowHeight = 50;
    carryItem(child, pen, fingerForPenAt({kReach, top}));
    float side = -kReach;
    // Rows run to and fro, each starting on the side where the last one ended. From 330 to 0 there
    // are seven, at 330, 280 and so on down to 30.
    for (float y = top; y >= bottom; y -= kRowHeight, side = -side) {
        child.move(fingerForPenAt({-side, y}));
        child.slide(fingerForPenAt({side, y}), 0.1);
    }
    child.up();
    child.wait(0.5);
}

void addWingStickers(Child& child, const std::vector<int>& numbers) {
    // The list must not be empty.
    dragItem(child, numbers.front(), onWings({-170, 150}));
    for (std::size_t i = 1; i < numbers.size(); ++i) tapItem(child, numbers[i]);
}

void makeWings(Child& child, int style) {
    chooseWings(child, style);
    // The two pens always differ: style 1 takes pens 2 and 1, style 4 takes pens 1 and 4.
    scribble(child, 1 + style % 4, 330, 0);
    child.look("half_painted");
    scribble(child, 1 + (style + 3) % 4, -50, -300);
    child.look("patterns");

    goToNextWingStep(child);
    scribble(child, style, 250, 100);
    child.look("stars");

    goToNextWingStep(child);
    addWingStickers(child, {1, 2, 3, 4, 5, 6, 7, 8});
    child.wait(1);
    child.look("stickers");
    child.tap("button/next.png");
    child.awaitScene(GameNumber::P003WingsShow);
}

int playWings(Child& child, int style) {
    makeWings(child, style);
    return playShow(child);
}

}  // namespace glim
