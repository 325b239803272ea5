/*
 * Plays the garden from its talk to its finale, in the order the scene unlocks things: the crystal
 * opens a book of dots, tracing them mends it, waving the wand revives the tree, and its six
 * fruits go into the basket.
 */
#include "play/routines/SpringGarden.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/scene/Director.h"
#include "play/routines/Finale.h"

namespace glim {

int openMagicBook(Child& child) {
    child.awaitTouchable("crystal");
    child.look("withered");
    child.tap("crystal");
    child.wait(0.85);
    child.look("book");

    int picture = 0;
    child.await("a dot picture", [&picture] {
        // Each call looks for one picture only, going 1, 2, 3 and round again. The wait ends on
        // the call that sees its picture, so the number left here is the right one.
        picture = picture % 3 + 1;
        return Child::sees(fmt::format("line_layer_{}", picture));
    });
    child.awaitTouchable(fmt::format("line_layer_{}", picture));
    return picture;
}

std::vector<Vec2> dotsOf(int picture) {
    std::vector<Vec2> dots;
    // Dots are numbered from 1, and the first number missing ends the list. No dots at all give an
    // empty list.
    while (const Node* dot = Child::find(fmt::format("line{}_{}", picture, dots.size() + 1))) {
        dots.push_back(dot->getWorldPosition());
    }
    return dots;
}

void mendCrystal(Child& child) {
    const std::vector<Vec2> dots = dotsOf(openMagicBook(child));
    child.wait(0.3);
    child.look("dots");
    child.stroke(dots);
    child.wait(1);
    child.look("joined");
    child.wait(3.2);
    child.look("mended");
}

void waveWand(Child& child, int moves) {
    child.down(Child::middleOf(child.awaitTouchable("wand")));
    for (int move = 0; move < moves; ++move) {
        // The path is a lying figure of eight, 500 wide and 240 high. One round takes about 75
        // moves, so the 240 of reviveTree make a little over three.
        const float phase = static_cast<float>(move) / 12;
        child.move(visibleSize().center() + Vec2(250 * std::cos(phase), 120 * std::sin(2 * phase)));
        if (move == 150) child.look("wand");
    }
    child.up();
}

void reviveTree(Child& child) {
    waveWand(child, 240);
    child.wait(1.1);
    child.look("reviving");
    child.wait(8);
    child.look("fruit");
}

void pickFruit(Child& child, int fruit) {
    child.drag(fmt::format("fruit{:03}", fruit), Child::node("basket_layer").getWorldPosition());
}

int playSpringGarden(Child& child) {
    child.skipTalk();
    mendCrystal(child);
    reviveTree(child);
    for (int fruit = 1; fruit <= 6; ++fruit) pickFruit(child, fruit);
    child.wait(2.2);
    child.look("basket");
    return playFinale(child);
}

}  // namespace glim
