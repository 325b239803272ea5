/*
 * Draws three of six animals by shuffling them and then partitioning twice, where the later
 * partition has the stronger say, and sets out their first wishes and the rewards.
 */
#include "scenes/p004/AnimalCast.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "game/progress/DataManager.h"

namespace glim {

AnimalCast AnimalCast::choose(const std::string& promisedPet) {
    std::vector<std::string> names{"chicken", "fatcat", "cat", "sheep", "littleblue", "fatrabbit"};
    service<Random>().shuffle(names);
    std::ranges::stable_partition(names, [](const std::string& name) {
        return !DataManager::isItemGetted(name) && !DataManager::isWaitItemGetted(name);
    });
    // Being stable, it leaves the rest in the order of the partition before it.
    std::ranges::stable_partition(names, [&](const std::string& name) { return name == promisedPet; });
    names.resize(kSize);

    // The promised pet wishes the third food, and those that come with it the first two.
    const bool isPromisedHere = names.front() == promisedPet;
    AnimalCast cast{names, {}, isPromisedHere ? std::vector<std::size_t>{2, 0, 1} : std::vector<std::size_t>{0, 1, 2}};
    const auto others = names.begin() + (isPromisedHere ? 1 : 0);
    // With names a, b, c and no promise, the rewards are c, a, b.
    cast.rewards = {promisedPet.size() > 2 ? promisedPet : names.back(), others[0], others[1]};
    return cast;
}

}  // namespace glim
