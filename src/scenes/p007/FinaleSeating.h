#pragma once

#include <array>
#include <functional>
#include <string>

namespace glim {

class Random;

inline constexpr int kFinaleChairs = 3;

/// The model names of the animals that come to the feeding finale, in the order of their chairs. Pets that the player
/// has yet to win come first, and the `promised` one first of those; a name that is no such pet promises nothing.
std::array<std::string, kFinaleChairs> seatAnimals(const std::string& promised,
                                                   const std::function<bool(const std::string&)>& isWon,
                                                   Random& random);

}  // namespace glim
