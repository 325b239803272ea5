/*
 * Runs a particle effect as a node. Each update moves the particles, drops the dead and then emits
 * new ones while active; draw turns the living into tinted quads. A particle keeps its origin in
 * the space the recipe names and its offset in the node's units, and draw brings the two together.
 * Births come from m_owed, which carries fractions between steps.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Service.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/graphics/Tint.h"

namespace glim {

ParticleSystem* ParticleSystem::create(const std::string& file) {
    auto recipe = ParticleRecipe::load(file);
    Texture* texture = recipe ? service<TextureCache>().addImage(recipe->texture) : nullptr;
    return texture ? make<ParticleSystem>(std::move(*recipe), texture) : nullptr;
}

ParticleSystem::ParticleSystem(ParticleRecipe recipe, Texture* texture)
    : m_recipe(std::move(recipe)),
      m_texture(texture),
      m_random(service<Random>().next()),
      m_owed(static_cast<float>(m_recipe.burst)) {
    m_particles.reserve(static_cast<size_t>(m_recipe.capacity));
}

void ParticleSystem::resetSystem() {
    m_particles.clear();
    m_active = true;
    m_elapsed = 0;
    m_owed = static_cast<float>(m_recipe.burst);
}

void ParticleSystem::setSpace(ParticleSpace space) {
    // Must be taken before the space changes, as the transform depends on it. Origins then go from
    // the old space through the node's to the new one.
    const Transform fromOldSpace = getNodeToSpaceTransform().inverse();
    m_recipe.space = space;
    const Transform change = getNodeToSpaceTransform() * fromOldSpace;
    for (Particle& particle : m_particles) particle.setOrigin(change.apply(particle.getOrigin()));
}

void ParticleSystem::onEnter() {
    scheduleUpdate();
    Visual::onEnter();
}

void ParticleSystem::update(float seconds) {
    moveParticles(seconds);
    if (m_active) emit(seconds);
    // Comes last, since leaving the parent may end the node's life.
    if (m_autoRemove && !m_active && m_particles.empty()) removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toWorld) {
    if (m_particles.empty()) return;
    const Material material = getMaterial(m_texture);
    const Transform fromSpace = getNodeToSpaceTransform().inverse();
    const Color4F tint = toFloats(withAlpha(getDisplayedColor(), getDisplayedOpacity()));
    // Width 1 and height in proportion: a 64 by 32 picture gives 1 by 0.5, so a particle's size is
    // its width.
    const Size shape = m_texture->getSize() / m_texture->getSize().width;
    // Under any other blend pair it is the pair that decides, and it may need the alpha.
    const bool glows = m_recipe.additive && material.blend == kBlendNormal;

    for (const Particle& particle : m_particles) {
        const Vec2 center = fromSpace.apply(particle.getOrigin()) + particle.getOffset();
        const Transform place =
            Transform::translation(center) * Transform::rotation(-toRadians(particle.getRotation()));
        const Quad quad = makeQuad(Rect::centeredAt({}, shape * particle.getSize(m_recipe)),
                                   toVertexColor(particle.getColor(m_recipe) * tint, glows));
        renderer.drawQuad(material, quad, toWorld * place);
    }
}

void ParticleSystem::moveParticles(float seconds) {
    // Exponential, so two half steps keep the same share of speed as one whole step.
    const float damping = std::exp(-m_recipe.drag * seconds);
    for (Particle& particle : m_particles) particle.advance(seconds, m_recipe.gravity, damping);
    std::erase_if(m_particles, [](const Particle& particle) { return particle.isDead(); });
}

void ParticleSystem::emit(float seconds) {
    const bool endless = m_recipe.duration < 0;
    // Only time within the duration counts: at 0.9 of 1 second, a step of 0.25 adds 0.1 seconds'
    // worth. A duration of 0 still lets the burst out.
    m_owed += m_recipe.rate * (endless ? seconds : std::min(seconds, m_recipe.duration - m_elapsed));
    m_elapsed += seconds;
    m_active = endless ? m_recipe.rate > 0 : m_elapsed < m_recipe.duration;

    const float due = std::floor(m_owed);
    // At a rate of 30, a step of 0.05 owes 1.5: one is born and 0.5 waits. Births beyond the
    // capacity are dropped, not put off.
    m_owed -= due;
    const int births =
        static_cast<int>(std::clamp(due, 0.0f, static_cast<float>(m_recipe.capacity - getParticleCount())));
    if (births == 0) return;
    const Vec2 origin = getNodeToSpaceTransform().apply(Vec2());
    for (int i = 0; i < births; ++i) m_particles.emplace_back(m_recipe, m_random, origin);
}

Transform ParticleSystem::getNodeToSpaceTransform() const {
    switch (m_recipe.space) {
        case ParticleSpace::World: return getNodeToWorldTransform();
        case ParticleSpace::Parent: return getNodeToParentTransform();
        case ParticleSpace::Emitter: break;
    }
    return {};
}

}  // namespace glim
