/*
 * Finds runs by walking from a cell both ways along a line until the food changes.
 */
#include "scenes/p004/FoodGrid.h"

namespace glim {

bool FoodGrid::holds(BoardCell cell, int food) const {
    return cell.isOnBoard() && (*this)[cell] && (*this)[cell]->food == food;
}

// The cell must hold a tile, as its food is read unchecked. It is counted once, so the middle of
// three equal foods gives 3.
std::vector<BoardCell> FoodGrid::chain(BoardCell cell, BoardCell step) const {
    const int food = (*this)[cell]->food;
    std::vector<BoardCell> cells{cell};
    for (const BoardCell way : {-step, step}) {
        for (BoardCell next = cell + way; holds(next, food); next = next + way) cells.push_back(next);
    }
    return cells;
}

bool FoodGrid::isInRun(BoardCell cell) const {
    return chain(cell, kStepRight).size() >= kShortestRun || chain(cell, kStepUp).size() >= kShortestRun;
}

}  // namespace glim
