/*
 * Plays the flower bag game, from the picker through the workshop to the show. Each step finds its
 * target on the scene by name, usually the piece's own name with "_s" added, and drags the piece
 * there. The seam is different: its path is worked out from the pixels of the dotted line's
 * picture. makeBag keeps the order the workshop needs, since a step's pieces can be touched only
 * once the step before is done.
 */
#include "play/routines/Bag.h"

#include <fmt/core.h>

#include <array>

#include "engine/graphics/Image.h"
#include "game/menus/ScrollBaseLayer.h"
#include "play/routines/Menus.h"
#include "play/routines/Show.h"

namespace glim {
namespace {

/// From where the stitches land to the finger that holds the needle.
constexpr Vec2 kBelowThePoint{55, -90};
/// A child's hand strays this far to either side of a line.
constexpr float kWobble = 12;
// A height on the screen, not a distance from the line.
constexpr float kWellBelowTheLine = 100;
constexpr int kStrideAlongLine = 20;

/// The middle of the dotted line as it is seen, from left to right.
std::vector<Vec2> traceLine(const Node& line) {
    const Image image = Image::load(Child::imageOf(line)).value();
    std::vector<Vec2> points;
    // Averages the visible pixels of every twentieth column. Rows count from the top and node
    // points from the bottom, hence the height minus y: in a picture 40 high, rows 10 to 13 give
    // 30, 29, 28 and 27, so 28.5.
    for (int x = 0; x < image.getWidth(); x += kStrideAlongLine) {
        float sum = 0;
        int count = 0;
        for (int y = 0; y < image.getHeight(); ++y) {
            if (image.at(x, y).a == 0) continue;
            sum += image.getHeight() - y;
            ++count;
        }
        // Gaps between the dots give no point, which also avoids a division by zero.
        if (count > 0) points.push_back(line.convertToWorldSpace({static_cast<float>(x), sum / count}));
    }
    return points;
}

}  // namespace

void pickBag(Child& child, int number) {
    child.skipTalk();
    child.awaitTouchable("button/home.png");
    child.wait(1);
    child.look("picker");
    child.tap(fmt::format("{:03}", number));
    child.awaitScene(GameNumber::P002FlowerBag);
}

void pinFlowers(Child& child) {
    child.awaitTouchable("001");
    for (const std::string name : {"002", "001", "003"}) {
        child.put(name, Child::node(name + "_s").getWorldPosition());
        if (name == "001") child.look("flowers");
    }
}

void sewSeam(Child& child, float share) {
    Node& needle = child.awaitTouchable("needle001");
    const std::vector<Vec2> line = traceLine(Child::node("tipsline001"));
    child.down(Child::middleOf(needle));
    child.slide({line.front().x, kWellBelowTheLine});
    child.slide(line.front() + kBelowThePoint);
    // With 40 points and a share of 0.5 this visits points 0 to 19, so the picture at point 20 is
    // taken only for a longer seam.
    for (std::size_t i = 0; i < share * line.size(); ++i) {
        child.slide(line[i] + kBelowThePoint + Vec2(0, i % 2 ? kWobble : -kWobble), 0.1);
        if (i == line.size() / 2) child.look("sewing");
    }
    // The seam is judged only while the needle moves.
    child.slide(line[static_cast<std::size_t>(share * (line.size() - 1))] + kBelowThePoint, 0.3);
    child.up();
}

void fixTapes(Child& child) {
    child.awaitTouchable("acc001");
    child.wait(0.6);
    child.look("tapes");
    for (const std::string name : {"acc001", "acc002", "acc003"}) {
        // A tape that has no target on this bag is passed over.
        if (Child::find(name + "_s")) child.put(name, Child::node(name + "_s").getWorldPosition());
    }
}

void chooseBigDecoration(Child& child, int number) {
    awaitMenu(child);
    dragItem(child, number, Child::node("bigdecocircle").getWorldPosition());
    child.awaitTouchable("button/next.png");
    child.wait(1);
    child.look("big-decoration");
}

void goOnToStickers(Child& child) {
    child.tap("button/next.png");
    child.await("the stickers", [&child] { return awaitMenu(child).getCategory() == "p002_deco"; });
}

void addStickers(Child& child, int kinds) {
    constexpr std::array kFreeStickers{1, 2, 4, 6, 8};
    // The first sticker is dragged and the others are tapped, so both ways are tried. At least one
    // is put on, and at() throws for more than five kinds.
    dragItem(child, kFreeStickers[0], Child::node("bag").getWorldPosition() + Vec2(190, -20));
    for (int i = 1; i < kinds; ++i) tapItem(child, kFreeStickers.at(i));
    child.wait(1.5);
    child.look("stickers");
}

void makeBag(Child& child, int stickerKinds) {
    pinFlowers(child);
    sewSeam(child);
    fixTapes(child);
    chooseBigDecoration(child, 2);
    goOnToStickers(child);
    addStickers(child, stickerKinds);
    child.tap("button/next.png");
}

int playBag(Child& child, int number) {
    pickBag(child, number);
    makeBag(child, 5);
    return playShow(child);
}

}  // namespace glim
