#pragma once

#include "scenes/p004/FoodGrid.h"
#include "scenes/p004/RunCheck.h"

namespace glim {

class Random;

/// What one check took off the board, and what it left behind.
struct Clearing {
    std::vector<Promotion> promotions;
    /// Row by row, and then the bomb that has gone off. No cell is listed twice.
    std::vector<BoardCell> removed;
    std::optional<BoardCell> blast;
    /// A bomb took part in the swap; and it was the tile that the player dragged.
    bool byBomb = false;
    bool byDraggedBomb = false;
    /// Of the tiles in rows, the last to go was a line clearer.
    bool endsWithLineClearer = false;
};

/// A tile on its way down. A new one comes from a row above the board.
struct TileFall {
    BoardCell from;
    BoardCell to;
};

/// The rules of the match-three board. After a `swap`, `clear` and `refill` take turns until nothing is removed; a
/// board that has then come to a stand-off wants `redeal`.
class MatchBoard {
public:
    static constexpr int kFoodTypes = 8;
    static constexpr int kFoodsInPlay = 6;

    /// Chooses the foods of this game and deals them, with no run and with a move to make.
    explicit MatchBoard(Random& random);
    /// Takes up a given position.
    MatchBoard(Random& random, const FoodGrid& grid);

    const FoodGrid& grid() const { return m_grid; }
    /// The foods that have been on the board: three at least after a deal, in no particular order.
    const std::vector<int>& foods() const { return m_foodsSeen; }

    /// Exchanges a tile with its neighbour if that makes a run or moves a bomb. Otherwise, and at the board's edge,
    /// nothing changes.
    bool swap(BoardCell from, BoardCell to);
    /// Empties the cells of all runs, and of whatever the last swap's bomb takes along.
    Clearing clear() { return clear(true); }
    /// Lets tiles fall into the empty cells and adds new ones, each column from the bottom up.
    std::vector<TileFall> refill();

    /// Neither a move to be found nor a bomb.
    bool isStandOff() const;
    void redeal();

private:
    /// The last swap: where its two tiles lie now, and what they were then.
    struct Swap {
        BoardCell source;
        BoardCell destination;
        FoodTile dragged;
        FoodTile displaced;

        std::optional<BoardCell> bomb() const;
        bool takesAlong(const FoodTile& tile) const;
    };

    void initMap();
    int randomFoodExcept(int first, int second);
    void put(BoardCell cell, int food);
    void noteFood(int food);
    Clearing clear(bool makesSpecials);

    Random& m_random;
    std::vector<int> m_foodsInPlay;
    std::vector<int> m_foodsSeen;
    FoodGrid m_grid;
    std::optional<Swap> m_swap;
};

}  // namespace glim
