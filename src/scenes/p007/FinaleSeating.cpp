/*
 * Picks three animals by shuffling six names and queueing them, with pets still to be won at the
 * front.
 */
#include "scenes/p007/FinaleSeating.h"

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"

namespace glim {

std::array<std::string, kFinaleChairs> seatAnimals(const std::string& promised,
                                                   const std::function<bool(const std::string&)>& isWon,
                                                   Random& random) {
    std::vector<std::string> names{"c_cat", "c_mouse", "c_owl", "c_rabbit01", "c_rabbit02", "c_squirrel"};
    random.shuffle(names);
    // The loop below puts each unwon pet at the front, so the last one handled gets the first
    // chair; that is why the promised name goes to the end.
    std::stable_partition(names.begin(), names.end(), [&](const std::string& name) { return name != promised; });

    std::vector<std::string> queue;
    for (const std::string& name : names) {
        const bool isFree = name == "c_cat" || name == "c_rabbit02";
        queue.insert(isFree || isWon(name) ? queue.end() : queue.begin(), name);
    }
    return {queue[0], queue[1], queue[2]};
}

}  // namespace glim
