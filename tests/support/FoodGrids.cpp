/*
 * Builds match-three boards from text and checks the rules of a settled board.
 */
#include "support/FoodGrids.h"

namespace glim {
namespace {

FoodTile tileOf(char sign, BoardCell cell) {
    constexpr int kFirstFiller = 3;
    constexpr int kFillers = 5;
    switch (sign) {
        // Neighbours differ by 1 across and by 2 upwards, modulo 5, so no two fillers side by side
        // are equal. Column 4 of row 1 gives 3 + 6 % 5 = 4. Fillers are 3 to 7 and never meet 'a'
        // to 'c', which are 0 to 2.
        case '.': return {kFirstFiller + (cell.col + 2 * cell.row) % kFillers};
        case '-': return {0, DisplayMode::RowClearer};
        case '|': return {0, DisplayMode::ColumnClearer};
        case '*': return {FoodTile::kNoFood, DisplayMode::Bomb};
        default: return {sign - 'a'};
    }
}

}  // namespace

FoodGrid sketchGrid(const std::vector<std::string_view>& rows) {
    FoodGrid grid;
    for (const BoardCell cell : kCellsByRow) {
        // Row 0 of the board is the bottom one: of three lines, it takes the last.
        const std::string_view row = cell.row < int(rows.size()) ? rows[rows.size() - 1 - cell.row] : "";
        grid[cell] = tileOf(cell.col < int(row.size()) ? row[cell.col] : '.', cell);
    }
    return grid;
}

std::string_view faultOf(const FoodGrid& grid) {
    for (const BoardCell cell : kCellsByRow) {
        if (!grid[cell]) return "an empty cell";
        if (grid[cell]->isBomb() != (grid[cell]->food == FoodTile::kNoFood)) return "half a bomb";
        // A run is met at its lowest or leftmost cell, so looking up and right is enough.
        for (const BoardCell step : {kStepUp, kStepRight}) {
            const int food = grid[cell]->food;
            if (grid.holds(cell + step, food) && grid.holds(cell + step + step, food)) return "a run of three";
        }
    }
    return {};
}

}  // namespace glim
