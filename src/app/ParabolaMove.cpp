/*
 * Computes each position from the action's progress alone: the start point plus a share of the
 * velocity, minus a fall that grows with the square of the progress.
 */
#include "app/ParabolaMove.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Service.h"

namespace glim {
namespace {

constexpr float kStill = 0.1f;
constexpr float kSlowest = 500;
constexpr float kFastest = 1000;
constexpr float kDrop = 245;
constexpr float kSpinPerStep = 15;

float anySpeed() {
    Random& random = service<Random>();
    const float speed = random.range(300, 800);
    return random.below(2) ? speed : -speed;
}

// A speed below 0.1 on an axis counts as still, which also keeps the division at the end away from
// zero.
Vec2 throwable(Vec2 velocity) {
    const bool stillX = std::abs(velocity.x) < kStill;
    const bool stillY = std::abs(velocity.y) < kStill;
    if (stillX && stillY) return {anySpeed(), anySpeed()};
    if (stillX) return {0, std::clamp(velocity.y, kSlowest, kFastest)};
    if (stillY) return {std::clamp(velocity.x, kSlowest, kFastest), 0};

    const float larger = std::max(std::abs(velocity.x), std::abs(velocity.y));
    // One factor serves both components, so the direction is kept: (30, 40) grows by 12.5 to (375,
    // 500).
    return velocity * (std::clamp(larger, kSlowest, kFastest) / larger);
}

}  // namespace

ParabolaMove::ParabolaMove(float duration, Vec2 velocity) : IntervalAction(duration), m_velocity(throwable(velocity)) {}

void ParabolaMove::onStart() {
    m_start = target().getPosition();
}

void ParabolaMove::update(float progress) {
    target().setPosition(m_start + m_velocity * progress - Vec2(0, kDrop * progress * progress));
    target().setRotation(target().getRotation() + kSpinPerStep);
}

}  // namespace glim
