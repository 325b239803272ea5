#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace glim {

/// What live particles stay put in when their emitter, or anything above it, moves.
enum class ParticleSpace {
    /// A moving emitter leaves a trail.
    World,
    /// The same, but the trail is carried along with the emitter's parent.
    Parent,
    /// They move with the emitter as one.
    Emitter,
};

/// How a particle effect looks and moves. docs/formats.md explains each field.
struct ParticleRecipe {
    struct Range {
        float low = 0;
        float high = 0;
    };

    /// Nothing, and one log line, when the file is missing or malformed.
    static std::optional<ParticleRecipe> load(const std::string& file);

    std::string texture;
    bool additive = false;
    ParticleSpace space = ParticleSpace::World;

    float duration = -1;
    int burst = 0;
    float rate = 0;
    int capacity = 200;

    Range life{1, 1};
    Range x;
    Range y;
    Range direction{0, 360};
    Range radius;
    Range speed;
    Vec2 gravity;
    float drag = 0;
    Range orbit;
    Range sway;
    Range swayRate{1, 1};

    Range size{32, 32};
    Range rotation;
    Range spin;
    // None of these three is ever empty.
    std::vector<float> sizeCurve{1};
    std::vector<Color4F> tints{Color4F()};
    std::vector<Color4F> colorCurve{Color4F()};
};

}  // namespace glim
