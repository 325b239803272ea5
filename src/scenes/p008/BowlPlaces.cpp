/*
 * Tracks which places of a bowl are in use; changeOne() picks at random among those in the wanted
 * state.
 */
#include "scenes/p008/BowlPlaces.h"

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"

namespace glim {

// Reserved places count as well: with 1 reserved, 3 taken and 6 free, the result is 4.
int BowlPlaces::countFlowers() const {
    return kCount - static_cast<int>(std::ranges::count(m_states, State::Free));
}

std::optional<int> BowlPlaces::changeOne(State from, State to, Random& random) {
    std::vector<int> candidates;
    for (int place = 0; place < kCount; ++place) {
        if (m_states[place] == from) candidates.push_back(place);
    }
    if (candidates.empty()) return std::nullopt;
    const int place = random.pick(candidates);
    m_states[place] = to;
    return place;
}

}  // namespace glim
