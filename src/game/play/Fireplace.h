#pragma once

#include <cstdint>

#include "engine/actions/Actions.h"

namespace glim {

class PBase;
class ParticleSystem;

struct FireplaceRules {
    float firstDelay = 0;
    /// From one stone to the next.
    float interval = 0;
    /// A stone lands silently when another has been heard this recently.
    std::int64_t quietMilliseconds = 0;
    /// The last stone has landed.
    Callback onBuilt;
};

/// Drops the layout's ten stones, "Stone001" to "Stone010", into their places one after another.
void buildFireplace(PBase& scene, const FireplaceRules& rules);

/// Stops and hides an effect of a layout, and keeps it for `rekindle`.
void putOut(ParticleSystem* effect);
/// Shows an effect and starts it afresh.
void rekindle(ParticleSystem* effect);
/// The same, with the sound of catching fire.
void lightFire(ParticleSystem* fire);

}  // namespace glim
