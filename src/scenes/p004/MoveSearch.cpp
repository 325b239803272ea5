#include "scenes/p004/MoveSearch.h"

namespace glim {
namespace {

/// Where two more tiles of a food must lie, seen from a first one, for one swap to line up all three.
struct MovePattern {
    BoardCell second;
    BoardCell third;
    std::optional<int> onlyInRow = std::nullopt;
};

// clang-format off
constexpr MovePattern kPatterns[] = {
    // An upright pair, and a third tile next to one of its ends.
    {kStepUp, {-2, 0}}, {kStepUp, {-1, -1}}, {kStepUp, {2, -1}}, {kStepUp, {3, 0}}, {kStepUp, {2, 1}}, {kStepUp, {-1, 1}},
    // An upright gap.
    {{1, 1}, {2, 0}}, {{1, 1}, {-1, 1}, kBoardRows - 2},
    // A level pair.
    {kStepRight, {0, -2}}, {kStepRight, {1, -1}}, {kStepRight, {1, 2}},
    {kStepRight, {0, 3}}, {kStepRight, {-1, 2}}, {kStepRight, {-1, -1}},
    // A level gap.
    {{1, 1}, {0, 2}}, {{-1, 1}, {0, 2}, kBoardRows - 1},
};
// clang-format on

}  // namespace

std::vector<BoardCell> standJudgment(const FoodGrid& grid) {
    for (const BoardCell cell : kCellsByColumn) {
        if (!grid[cell]) continue;
        const int food = grid[cell]->food;
        for (const auto& [second, third, onlyInRow] : kPatterns) {
            if (onlyInRow && cell.row != *onlyInRow) continue;
            if (grid.holds(cell + second, food) && grid.holds(cell + third, food)) {
                return {cell, cell + second, cell + third};
            }
        }
    }
    return {};
}

std::optional<BoardCell> findBomb(const FoodGrid& grid) {
    for (const BoardCell cell : kCellsByColumn) {
        if (grid[cell] && grid[cell]->isBomb()) return cell;
    }
    return std::nullopt;
}

}  // namespace glim
