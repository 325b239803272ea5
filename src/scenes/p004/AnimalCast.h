#pragma once

#include <string>
#include <vector>

namespace glim {

/// The animals of one match-three game. They are chosen while the scene loads, and kept as `service<AnimalCast>()`.
struct AnimalCast {
    static constexpr std::size_t kSize = 3;

    /// The promised pet comes first, if it is one of this game's; then those that the player has yet to win.
    static AnimalCast choose(const std::string& promisedPet);

    /// Model names, in the order in which they come to be fed.
    std::vector<std::string> names;
    /// What the player wins: the same, but a promise is kept even for a pet that could not come.
    std::vector<std::string> rewards;
};

}  // namespace glim
