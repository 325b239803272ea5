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
    std::ranges::stable_partition(names, [&](const std::string& name) { return name == promisedPet; });
    names.resize(kSize);

    AnimalCast cast{names, names};
    if (!promisedPet.empty() && names.front() != promisedPet) cast.rewards.back() = promisedPet;
    return cast;
}

}  // namespace glim
