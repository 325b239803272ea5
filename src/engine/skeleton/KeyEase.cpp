/*
 * Eases time between two keys; a curve is solved for its parameter by bisection on x, and the
 * result is read off y.
 */
#include "engine/skeleton/KeyEase.h"

#include <algorithm>

namespace glim {
namespace {

/// Finds the curve's parameter to within 1/16384.
constexpr int kHalvings = 13;

float bezier(float first, float second, float t) {
    const float rest = 1 - t;
    return 3 * rest * t * (rest * first + t * second) + t * t * t;
}

}  // namespace

KeyEase KeyEase::hold() {
    KeyEase ease;
    ease.m_kind = Kind::Hold;
    return ease;
}

KeyEase KeyEase::curve(Vec2 first, Vec2 second) {
    // Time must never run backwards along the curve.
    KeyEase ease;
    ease.m_kind = Kind::Curve;
    // Bisection needs x to rise steadily. The y stays free, so a value may overshoot its key.
    ease.m_first = {std::clamp(first.x, 0.0f, 1.0f), first.y};
    ease.m_second = {std::clamp(second.x, 0.0f, 1.0f), second.y};
    return ease;
}

float KeyEase::operator()(float time) const {
    if (m_kind == Kind::Linear) return time;
    if (m_kind == Kind::Hold || time <= 0) return 0;

    float t = 0.5f;
    float step = 0.25f;
    for (int i = 0; i < kHalvings; ++i, step /= 2) t += bezier(m_first.x, m_second.x, t) < time ? step : -step;
    return bezier(m_first.y, m_second.y, t);
}

}  // namespace glim
