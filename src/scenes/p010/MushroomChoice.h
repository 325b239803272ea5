#pragma once

#include <optional>

#include "engine/core/Service.h"

namespace glim {

/// The number of the mushroom that the child chose in the garden, from 1 to 3. The two scenes after the garden are
/// opened with a pointer to it.
struct MushroomChoice {
    int number = 1;

    /// Entry data that stay valid for the whole run, and that nobody has to release.
    static void* toSceneData(int number) { return &(service<MushroomChoice>().number = number); }
    /// Nothing for a scene that was opened without data.
    static std::optional<int> fromSceneData(const void* data) {
        return data ? std::optional(*static_cast<const int*>(data)) : std::nullopt;
    }
};

}  // namespace glim
