#pragma once

#include "scenes/p004/FoodGrid.h"

namespace glim {

/// The three tiles that the first move found on a settled board would line up; empty when none is found.
/// It overlooks most gaps that can be filled only from the left or from below, so a board may be dealt anew with
/// such a move still on it.
std::vector<BoardCell> standJudgment(const FoodGrid& grid);

/// The lowest bomb of the leftmost column that has one.
std::optional<BoardCell> findBomb(const FoodGrid& grid);

}  // namespace glim
