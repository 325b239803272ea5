#pragma once

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/particles/Particle.h"
#include "engine/scene/Visual.h"

namespace glim {

/// A particle effect. It emits from its own origin, from its first step on the stage on.
class ParticleSystem : public Visual {
public:
    /// Null, and one log line, when the property list or its picture cannot be had.
    static ParticleSystem* create(const std::string& file);
    ParticleSystem(ParticleRecipe recipe, Texture* texture);

    /// For how many seconds it emits; negative when it goes on until it is stopped.
    float getDuration() const { return m_recipe.duration; }
    /// Whether it is still emitting.
    bool isActive() const { return m_active; }
    int getParticleCount() const { return static_cast<int>(m_particles.size()); }

    /// Emits no more; the live particles live on.
    void stopSystem() { m_active = false; }
    /// Drops the live particles and starts again.
    void resetSystem();

    /// When on, the node leaves its parent once it has stopped emitting and its last particle has died. Off at first.
    bool isAutoRemoveOnFinish() const { return m_autoRemove; }
    void setAutoRemoveOnFinish(bool autoRemove) { m_autoRemove = autoRemove; }

    ParticleSpace getSpace() const { return m_recipe.space; }
    /// The live particles stay where they are.
    void setSpace(ParticleSpace space);

    void onEnter() override;
    void update(float seconds) override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    void moveParticles(float seconds);
    void emit(float seconds);
    /// From the node's space to the one that its particles stay put in.
    Transform getNodeToSpaceTransform() const;

    ParticleRecipe m_recipe;
    Ref<Texture> m_texture;
    /// Its own, so that an effect never changes how the game's dice fall while it runs.
    Random m_random;
    /// Oldest first.
    std::vector<Particle> m_particles;

    bool m_active = true;
    bool m_autoRemove = false;
    float m_elapsed = 0;
    /// Particles that are due but not born yet: the burst at first, then the fraction that each step leaves over.
    float m_owed;
};

}  // namespace glim
