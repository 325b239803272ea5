#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace glim::search {

enum class Gait {
    Walk,
    Hop,
    /// Turns to face the way it flies.
    Fly,
    FlyUpright,
    /// Lets itself down on a thread and climbs back.
    Drop,
};

/// A walker rests once between `firstRestX` and `lastRestX`, goes on to `turnX`, and comes back.
struct Stroll {
    float speed = 0;
    int firstRestX = 0;
    int lastRestX = 0;
    float turnX = 0;
};

struct Species {
    Gait gait;
    Vec2 positionInIcon;
    float scaleInIcon;
    const char* sound;
    Stroll stroll = {};
};

/// In the order of the layout's animals and of their icons.
inline constexpr std::array<Species, 8> kSpecies{{
    {Gait::Walk, {54, 1}, 0.8f, "P009:017", {60, 400, 700, 770}},
    {Gait::Walk, {41.29, 22.52}, 0.8f, "P009:016", {50, 800, 1200, 700}},
    {Gait::Fly, {46.49, 45.71}, 0.8f, "P009:015"},
    {Gait::Hop, {34, 0}, 0.9f, "P009:018"},
    {Gait::FlyUpright, {58.85, 39.13}, 0.75f, "P009:015"},
    {Gait::Fly, {50.87, 39.42}, 0.95f, "P009:015"},
    {Gait::Drop, {65.62, -6.67}, 0.7f, "P009:014"},
    {Gait::Fly, {51.81, 39.87}, 0.9f, "P009:015"},
}};

}  // namespace glim::search
