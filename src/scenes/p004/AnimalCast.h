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
    /// What the player wins, in the order in which it is marked: the promised pet, or else the third of `names`, then
    /// the first two that came by chance. A promise is kept even for a pet that could not come.
    std::vector<std::string> rewards;
    /// For each of `names`, which of the board's foods it wishes first.
    std::vector<std::size_t> firstWishes;
};

}  // namespace glim
