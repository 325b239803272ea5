/*
 * Draws a particle's traits at random once, at birth, and from then on works out its place, size
 * and colour from them and its age. Only advance changes the motion; the getters store nothing.
 */
#include "engine/particles/Particle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/graphics/Tint.h"

namespace glim {
namespace {

float draw(Random& random, ParticleRecipe::Range range) {
    return random.range(range.low, range.high);
}

template <class T>
T sample(const std::vector<T>& curve, float share) {
    // Needs a curve that is not empty. With three entries, a share of 0.75 gives place 1.5, half
    // way between the second and third.
    const size_t last = curve.size() - 1;
    const float place = share * static_cast<float>(last);
    const size_t index = static_cast<size_t>(place);
    return index >= last ? curve[last] : mix(curve[index], curve[index + 1], place - static_cast<float>(index));
}

}  // namespace

Particle::Particle(const ParticleRecipe& recipe, Random& random, Vec2 origin)
    : m_origin(origin),
      m_offset{draw(random, recipe.x), draw(random, recipe.y)},
      m_life(draw(random, recipe.life)),
      m_orbit(toRadians(draw(random, recipe.orbit))),
      m_sway(draw(random, recipe.sway)),
      m_swayRate(2 * kPi * draw(random, recipe.swayRate)),
      m_swayPhase(random.range(0, 2 * kPi)),
      m_size(draw(random, recipe.size)),
      m_rotation(draw(random, recipe.rotation)),
      m_spin(draw(random, recipe.spin)),
      m_tint(random.pick(recipe.tints)) {
    const Vec2 heading = Vec2(1, 0).rotated(toRadians(draw(random, recipe.direction)));
    // Start and velocity share one heading, so particles begin on a ring and fly straight
    // outwards.
    m_offset += heading * draw(random, recipe.radius);
    m_velocity = heading * draw(random, recipe.speed);
}

void Particle::advance(float seconds, Vec2 gravity, float damping) {
    m_age += seconds;
    m_velocity = m_velocity * damping + gravity * seconds;
    m_offset += m_velocity * seconds;
}

Vec2 Particle::getOffset() const {
    // Turns the whole path about the origin without storing it, so m_offset and m_velocity stay in
    // unturned axes. Sway comes after, and so stays horizontal.
    Vec2 offset = m_orbit == 0 ? m_offset : m_offset.rotated(m_orbit * m_age);
    if (m_sway != 0) offset.x += m_sway * std::sin(m_swayPhase + m_swayRate * m_age);
    return offset;
}

float Particle::getSize(const ParticleRecipe& recipe) const {
    return std::max(0.0f, m_size * sample(recipe.sizeCurve, m_age / m_life));
}

Color4F Particle::getColor(const ParticleRecipe& recipe) const {
    return m_tint * sample(recipe.colorCurve, m_age / m_life);
}

}  // namespace glim
