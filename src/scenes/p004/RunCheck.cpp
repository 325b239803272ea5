/*
 * Finds the runs on a full grid and decides which tiles go and which one of a long run stays. The
 * constructor does all the work, starting a search at each cell that has not been spared. Marking
 * only sets flags and leaves the tiles in place, so later cells still see whole runs; promoting
 * does change the grid.
 */
#include "scenes/p004/RunCheck.h"

namespace glim {
namespace {

constexpr std::size_t kLongRun = 4;

struct Run {
    std::vector<BoardCell> cells;
    DisplayMode reward = DisplayMode::Plain;
};

Run runThrough(const FoodGrid& grid, BoardCell cell) {
    std::vector<BoardCell> level = grid.chain(cell, kStepRight);
    std::vector<BoardCell> upright = grid.chain(cell, kStepUp);
    const bool isLevel = level.size() >= FoodGrid::kShortestRun;
    const bool isUpright = upright.size() >= FoodGrid::kShortestRun;

    if (isLevel && isUpright) {
        // Both chains begin with the shared cell, so the second one drops it: two arms of three
        // give five cells.
        level.insert(level.end(), upright.begin() + 1, upright.end());
        return {std::move(level), DisplayMode::Bomb};
    }
    if (isLevel) return {std::move(level), DisplayMode::ColumnClearer};
    if (isUpright) return {std::move(upright), DisplayMode::RowClearer};
    return {};
}

bool sweeps(DisplayMode mode, BoardCell clearer, BoardCell other) {
    return (mode == DisplayMode::RowClearer && other.row == clearer.row) ||
           (mode == DisplayMode::ColumnClearer && other.col == clearer.col);
}

}  // namespace

RunCheck::RunCheck(FoodGrid& grid, std::optional<BoardCell> dragged, bool makesSpecials)
    : m_grid(grid), m_dragged(dragged), m_makesSpecials(makesSpecials) {
    for (const BoardCell cell : kCellsByRow) {
        if (!m_spared[cell]) checkTile(cell);
    }
}

void RunCheck::checkTile(BoardCell cell) {
    const auto [cells, reward] = runThrough(m_grid, cell);
    bool owesReward = cells.size() >= kLongRun;
    for (const BoardCell member : cells) {
        // Without a dragged tile this never matches, and the last cell of the run gets the reward
        // instead.
        if (owesReward && member == m_dragged) {
            promote(member, reward);
            owesReward = false;
        } else {
            markRemove(member);
        }
    }
    if (owesReward) promote(cells.back(), reward);
}

void RunCheck::markRemove(BoardCell cell) {
    // Marked cells end the recursion, or two clearers on one line would call each other forever.
    // Spared ones matter in a run of four: seen from its second cell it is a run of three, which
    // would take the tile just promoted.
    if (m_marked[cell] || m_spared[cell]) return;
    m_marked[cell] = true;
    if (!m_grid[cell]->isLineClearer()) return;
    for (const BoardCell other : kCellsByRow) {
        if (sweeps(m_grid[cell]->mode, cell, other)) markRemove(other);
    }
}

void RunCheck::promote(BoardCell cell, DisplayMode mode) {
    m_spared[cell] = true;
    m_marked[cell] = false;

    FoodTile& tile = *m_grid[cell];
    // The tile is spared even when it gains nothing, so a tile that already has this mode or a
    // higher one stays and is not reported again.
    if (!m_makesSpecials || mode <= tile.mode) return;
    tile.mode = mode;
    if (tile.isBomb()) tile.food = FoodTile::kNoFood;
    m_promotions.push_back({cell, mode});
}

}  // namespace glim
