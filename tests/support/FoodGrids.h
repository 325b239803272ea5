#pragma once

#include <string_view>
#include <vector>

#include "scenes/p004/FoodGrid.h"

namespace glim {

/// A match-three board from a sketch of its bottom left corner, top row first. 'a' to 'c' are plain foods, '-' and '|'
/// the row and the column clearer of 'a', and '*' a bomb. All else is filled with other foods, among which there is
/// no move.
FoodGrid sketchGrid(const std::vector<std::string_view>& rows);

/// Which rule a settled board breaks; empty when it keeps them all.
std::string_view faultOf(const FoodGrid& grid);

}  // namespace glim
