#pragma once

#include "scenes/p004/FoodGrid.h"

namespace glim {

/// A tile that a long run leaves behind, and what it has become.
struct Promotion {
    BoardCell cell;
    DisplayMode mode = DisplayMode::Plain;
};

/// One pass over a full board, which marks its runs and the lines of the clearers in them, and promotes one tile of
/// each long run: a level run leaves a column clearer, an upright one a row clearer, and two that cross a bomb.
class RunCheck {
public:
    /// The tile that the player has `dragged` is the one to be promoted, if it is in the run. Without `makesSpecials`
    /// the tile that is left behind stays plain.
    RunCheck(FoodGrid& grid, std::optional<BoardCell> dragged, bool makesSpecials);

    bool isMarked(BoardCell cell) const { return m_marked[cell]; }
    const std::vector<Promotion>& promotions() const { return m_promotions; }

private:
    void checkTile(BoardCell cell);
    void markRemove(BoardCell cell);
    void promote(BoardCell cell, DisplayMode mode);

    FoodGrid& m_grid;
    std::optional<BoardCell> m_dragged;
    bool m_makesSpecials;
    PerCell<bool> m_marked;
    /// Promoted in this pass, and so safe from the run that made it.
    PerCell<bool> m_spared;
    std::vector<Promotion> m_promotions;
};

}  // namespace glim
