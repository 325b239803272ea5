/*
 * Deals, swaps, clears and refills the grid of a match-three board. A swap that is accepted waits
 * in m_swap until the next clear takes it out; clear has a RunCheck mark the runs, empties the
 * cells and adds what a swapped bomb takes, and refill closes the gaps. Clearing reads tiles
 * without asking whether they are there, so the board must be full again before the next clear.
 * Dealing and refilling both write through put, which also records the foods that have appeared.
 */
#include "scenes/p004/MatchBoard.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/core/Random.h"
#include "scenes/p004/MoveSearch.h"

namespace glim {
namespace {

/// Each of the three animals starts with a wish of its own.
constexpr std::size_t kFewestFoods = 3;

std::vector<int> chooseFoods(Random& random) {
    std::vector<int> foods(MatchBoard::kFoodTypes);
    std::iota(foods.begin(), foods.end(), 0);
    // Shuffles the foods 0 to 7 and keeps the first six, so two of them stay out of the whole
    // game, refills included.
    random.shuffle(foods);
    foods.resize(MatchBoard::kFoodsInPlay);
    return foods;
}

}  // namespace

MatchBoard::MatchBoard(Random& random) : m_random(random), m_foodsInPlay(chooseFoods(random)) {
    do {
        // A rejected deal must not leave its foods behind, or the count below would include foods
        // that are no longer on the board.
        m_foodsSeen.clear();
        initMap();
    } while (isStandOff() || m_foodsSeen.size() < kFewestFoods);
    m_random.shuffle(m_foodsSeen);
}

MatchBoard::MatchBoard(Random& random, const FoodGrid& grid)
    : m_random(random), m_foodsInPlay(chooseFoods(random)), m_grid(grid) {
    for (const BoardCell cell : kCellsByRow) {
        if (!grid[cell]->isBomb()) noteFood(grid[cell]->food);
    }
}

// Dealing

void MatchBoard::initMap() {
    const auto foodAt = [this](BoardCell cell) { return cell.isOnBoard() ? m_grid[cell]->food : FoodTile::kNoFood; };
    // In this order the cells to the left and below are dealt already, so a run can only be
    // completed towards those two sides.
    for (const BoardCell cell : kCellsByColumn) {
        const int left = foodAt(cell + -kStepRight);
        const int below = foodAt(cell + -kStepUp);
        if (m_grid.holds({cell.row, cell.col - 2}, left)) {
            // Barring the food below as well makes a look at the upright pair needless. Of six
            // foods in play at least four remain to pick from.
            put(cell, randomFoodExcept(left, below));
        } else if (m_grid.holds({cell.row - 2, cell.col}, below)) {
            put(cell, randomFoodExcept(below, below));
        } else {
            put(cell, m_random.pick(m_foodsInPlay));
        }
    }
}

int MatchBoard::randomFoodExcept(int first, int second) {
    std::vector<int> candidates = m_foodsInPlay;
    std::erase_if(candidates, [=](int food) { return food == first || food == second; });
    return m_random.pick(candidates);
}

void MatchBoard::put(BoardCell cell, int food) {
    m_grid[cell] = FoodTile{food};
    noteFood(food);
}

void MatchBoard::noteFood(int food) {
    if (std::ranges::find(m_foodsSeen, food) == m_foodsSeen.end()) m_foodsSeen.push_back(food);
}

bool MatchBoard::isStandOff() const {
    return standJudgment(m_grid).empty() && !findBomb(m_grid);
}

void MatchBoard::redeal() {
    do {
        m_grid = {};
        // New tiles can line up by chance, so they are cleared and refilled until a check removes
        // nothing. Without specials, neither bombs nor line clearers come of it.
        do {
            refill();
        } while (!clear(false).removed.empty());
    } while (isStandOff());
}

// Playing

bool MatchBoard::swap(BoardCell from, BoardCell to) {
    if (!from.isOnBoard() || !to.isOnBoard()) return false;
    // Source is where the dragged tile lies after the exchange: dragging (2, 3) onto (2, 4) gives
    // source (2, 4) and destination (2, 3).
    const Swap swap{.source = to, .destination = from, .dragged = *m_grid[from], .displaced = *m_grid[to]};
    std::swap(m_grid[from], m_grid[to]);
    if (swap.bomb() || m_grid.isInRun(from) || m_grid.isInRun(to)) {
        m_swap = swap;
        return true;
    }
    std::swap(m_grid[from], m_grid[to]);
    return false;
}

std::optional<BoardCell> MatchBoard::Swap::bomb() const {
    if (dragged.isBomb()) return source;
    if (displaced.isBomb()) return destination;
    return std::nullopt;
}

bool MatchBoard::Swap::takesAlong(const FoodTile& tile) const {
    // Two bombs take every tile; a single one takes the tiles of the food it was exchanged with.
    if (dragged.isBomb()) return displaced.isBomb() || tile.food == displaced.food;
    return displaced.isBomb() && tile.food == dragged.food;
}

Clearing MatchBoard::clear(bool makesSpecials) {
    // A swap counts for one check only, so its bomb cannot go off again in the cascade.
    const std::optional<Swap> swap = std::exchange(m_swap, std::nullopt);
    const RunCheck check(m_grid, swap ? std::optional(swap->source) : std::nullopt, makesSpecials);

    Clearing clearing;
    clearing.promotions = check.promotions();
    const auto remove = [&](BoardCell cell) {
        clearing.removed.push_back(cell);
        m_grid[cell].reset();
    };
    for (const BoardCell cell : kCellsByRow) {
        if (!check.isMarked(cell) && !(swap && swap->takesAlong(*m_grid[cell]))) continue;
        // Read before the cell is emptied, and overwritten by each further tile, so the last one
        // in row order decides.
        clearing.endsWithLineClearer = m_grid[cell]->isLineClearer();
        remove(cell);
    }

    const std::optional<BoardCell> bomb = swap ? swap->bomb() : std::nullopt;
    if (!bomb) return clearing;
    clearing.byBomb = true;
    clearing.byDraggedBomb = swap->dragged.isBomb();
    // A line clearer that has the last word saves a lone bomb for another move.
    const bool isPair = swap->dragged.isBomb() && swap->displaced.isBomb();
    if (isPair || !clearing.endsWithLineClearer) {
        clearing.blast = bomb;
        // The loop has emptied this cell already if two bombs met or a line swept over it.
        if (m_grid[*bomb]) remove(*bomb);
    }
    return clearing;
}

std::vector<TileFall> MatchBoard::refill() {
    std::vector<TileFall> falls;
    for (int col = 0; col < kBoardColumns; ++col) {
        int gaps = 0;
        for (int row = 0; row < kBoardRows; ++row) {
            // A tile falls by the number of empty cells counted below it: with rows 1 and 2 empty,
            // the one in row 3 lands in row 1.
            const TileFall fall{{row, col}, {row - gaps, col}};
            if (!m_grid[fall.from]) {
                ++gaps;
            } else if (gaps > 0) {
                std::swap(m_grid[fall.from], m_grid[fall.to]);
                falls.push_back(fall);
            }
        }
        // With two gaps, the new tiles start in the first two rows above the board and fall two
        // rows each.
        for (int row = kBoardRows - gaps; row < kBoardRows; ++row) {
            put({row, col}, m_random.pick(m_foodsInPlay));
            falls.push_back({{row + gaps, col}, {row, col}});
        }
    }
    return falls;
}

}  // namespace glim
