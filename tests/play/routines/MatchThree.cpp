/*
 * Plays the match-three scene by looking at the board as it is drawn. Each turn waits until the
 * board takes touches and an animal shows a wish, reads the tiles into a grid, tries every swap on
 * a copy, and drags the best one on the real board. playMatchThree repeats such turns up to each
 * moment worth a picture, and then collects the stars.
 */
#include "play/routines/MatchThree.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Random.h"
#include "scenes/p004/P004.h"
#include "scenes/p004/P004AnimalModels.h"
#include "scenes/p004/SpriteShape.h"

namespace glim {
namespace {

struct Move {
    BoardCell from;
    BoardCell to;
    // Below the worth of any legal swap, so the first one found always replaces it.
    int worth = -1;
};

template <class T>
std::vector<T*> allOfKind() {
    std::vector<T*> found;
    for (Node* node : Player::nodes([](Node& node) { return dynamic_cast<T*>(&node) != nullptr; })) {
        found.push_back(static_cast<T*>(node));
    }
    return found;
}

bool takesTouches() {
    return Player::findKind<P004>()->board().takesTouches();
}

std::vector<int> shownWishes() {
    std::vector<int> foods;
    for (const P004AnimalModels* animal : hungryAnimals()) {
        if (animal->isPopIdeaVisible() && animal->getBubbleIconNum() > 0) foods.push_back(animal->getWishedFood());
    }
    return foods;
}

// Tries each legal swap on a board of its own, so no trial spoils the next. A removed tile counts
// 10 if its food is wished and 1 if not: three wished tiles make 30 and beat five others, which
// make 5. Of equal moves the first found stays.
Move bestMove(const FoodGrid& grid, const std::vector<int>& wishes) {
    constexpr int kWishedWorth = 10;
    Random imagination;
    Move best;
    for (const BoardCell from : kCellsByRow) {
        for (const BoardCell step : kBoardSteps) {
            MatchBoard trial(imagination, grid);
            if (!trial.swap(from, from + step)) continue;
            // Taken after the swap but before clear(), because the removed cells are looked up in
            // it to learn their food.
            const FoodGrid swapped = trial.grid();
            int worth = 0;
            for (const BoardCell cell : trial.clear().removed) {
                worth += std::ranges::count(wishes, swapped[cell]->food) > 0 ? kWishedWorth : 1;
            }
            if (worth > best.worth) best = {from, from + step, worth};
        }
    }
    return best;
}

}  // namespace

Vec2 placeOfCell(BoardCell cell) {
    const Vec2 corner = Child::node("line_0_0").getWorldPosition();
    // One diagonal step gives both distances. With the corner at (100, 500) and a pitch of (80,
    // -80), column 2 of row 3 lies at (260, 260). Cells beyond the edge follow the same sum.
    const Vec2 pitch = Child::node("line_1_1").getWorldPosition() - corner;
    return corner + Vec2(pitch.x * float(cell.col), pitch.y * float(cell.row));
}

FoodGrid seenGrid() {
    const std::vector<SpriteShape*> tiles = allOfKind<SpriteShape>();
    if (tiles.size() != kCellsByRow.size()) throw std::runtime_error("the board has not fifty tiles");
    FoodGrid grid;
    for (const BoardCell cell : kCellsByRow) {
        const auto tile = std::ranges::find_if(tiles, [place = placeOfCell(cell)](const SpriteShape* tile) {
            // A tile must lie within half a unit of its cell, so this works only while the board
            // is still; a falling or shrunken tile makes the reading throw.
            return tile->isShown() && tile->getScale() > 0.5f && tile->getWorldPosition().distance(place) < 0.5f;
        });
        if (tile == tiles.end()) throw std::runtime_error("a cell of the board shows no tile");
        grid[cell] = (*tile)->getTile();
    }
    return grid;
}

std::vector<P004AnimalModels*> hungryAnimals() {
    std::vector<P004AnimalModels*> animals = allOfKind<P004AnimalModels>();
    std::erase_if(animals, [](const P004AnimalModels* animal) { return !animal->isActive(); });
    // Ordered from left to right by their saved places, not by where they are at the moment.
    std::ranges::sort(animals, {}, [](const P004AnimalModels* animal) { return animal->getSavedPosition().x; });
    return animals;
}

void dragTile(Child& child, BoardCell from, BoardCell to) {
    child.drag(placeOfCell(from), placeOfCell(to), 0.1);
}

void startMatchThree(Child& child) {
    child.skipTalk();
    child.await("the demonstration", [] { return Child::sees("finger"); });
    child.wait(0.6);
    child.look("tips");
    child.tap("frameclose");
    child.wait(2.5);
    child.look("walking-in");
    child.await("the board to take touches", takesTouches);
}

void feedAnimalsUntil(Child& child, const std::function<bool()>& isDone) {
    constexpr int kMostMoves = 500;
    for (int moves = 0; moves < kMostMoves; ++moves) {
        // Being done is part of the condition, since otherwise the wait would go on for a wish
        // that may no longer come. It is asked again afterwards, because either half can have
        // ended the wait.
        child.await(
            "a wish", [&] { return isDone() || (takesTouches() && !shownWishes().empty()); }, 60);
        if (isDone()) return;
        const Move move = bestMove(seenGrid(), shownWishes());
        dragTile(child, move.from, move.to);
    }
    throw std::runtime_error("the animals never had enough");
}

int playMatchThree(Child& child) {
    const auto hasStars = [](int count) {
        // Holds a reference to the scene's stars, so the condition may be used only while that
        // scene lives.
        return [count, &stars = Player::findKind<P004>()->stars()] { return stars.getLitStars() >= count; };
    };
    startMatchThree(child);
    child.wait(1);
    child.look("wishes");
    feedAnimalsUntil(child, [] { return Player::find("particles/fly.plist") != nullptr; });
    child.wait(0.4);
    child.look("feeding");
    feedAnimalsUntil(child, hasStars(1));
    child.wait(2.5);
    child.look("first-pet");
    child.wait(2);
    child.look("changing-places");
    feedAnimalsUntil(child, hasStars(3));
    child.wait(2);
    child.look("last-pet");
    return child.collectStars();
}

}  // namespace glim
