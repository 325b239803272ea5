/*
 * Keeps the state of ten places and changes one at a time, chosen by chance where several would
 * do.
 */
#include "scenes/p008/Harvest.h"

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"

namespace glim {

// Whatever is not free counts, landed or not: 7 free places give 3.
int Harvest::getCount() const {
    return kPlaces - static_cast<int>(std::ranges::count(m_places, Place::Free));
}

std::optional<int> Harvest::changeOne(Place from, Place to, Random& random) {
    std::vector<int> candidates;
    for (int place = 0; place < kPlaces; ++place) {
        if (m_places[place] == from) candidates.push_back(place);
    }
    if (candidates.empty()) return std::nullopt;
    const int place = random.pick(candidates);
    m_places[place] = to;
    return place;
}

}  // namespace glim
