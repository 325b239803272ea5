#pragma once

#include "engine/particles/ParticleRecipe.h"

namespace glim {

class Random;

/// One speck of an effect. Its lengths are in its emitter's units.
class Particle {
public:
    /// `origin` is where the emitter stands, in the space that the particle stays put in.
    Particle(const ParticleRecipe& recipe, Random& random, Vec2 origin);

    /// `damping` is the share of its speed that it keeps over this step.
    void advance(float seconds, Vec2 gravity, float damping);
    bool isDead() const { return m_age >= m_life; }

    Vec2 getOrigin() const { return m_origin; }
    void setOrigin(Vec2 origin) { m_origin = origin; }
    /// How far it has come from its origin.
    Vec2 getOffset() const;
    /// Degrees, clockwise.
    float getRotation() const { return m_rotation + m_spin * m_age; }
    float getSize(const ParticleRecipe& recipe) const;
    Color4F getColor(const ParticleRecipe& recipe) const;

private:
    Vec2 m_origin;
    Vec2 m_offset;
    Vec2 m_velocity;
    float m_age = 0;
    float m_life;
    float m_orbit;
    float m_sway;
    float m_swayRate;
    float m_swayPhase;
    float m_size;
    float m_rotation;
    float m_spin;
    Color4F m_tint;
};

}  // namespace glim
