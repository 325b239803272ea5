/*
 * Computes each curve from the "in" form of its family, which applyEase finds from the curve's
 * number and then uses directly, reflected, or half and half.
 */
#include "engine/core/Easing.h"

#include <cmath>

#include "engine/core/Geometry.h"

namespace glim {
namespace {

constexpr float kDefaultRate = 2;
constexpr float kDefaultPeriod = 0.3f;
constexpr float kBackOvershoot = 1.70158f;

/// Four parabolic hops, each a quarter as high as the one before.
float bounceOut(float t) {
    constexpr float kSpan = 2.75f;
    // The second value is the hop's lowest point, and neighbouring hops meet at 1: at t * kSpan =
    // 2, both 0.5 * 0.5 + 0.75 and 0.25 * 0.25 + 0.9375 belong to pieces that reach 1 at their
    // ends.
    const auto hop = [t](float middle, float top) { return (t * kSpan - middle) * (t * kSpan - middle) + top; };
    if (t < 1 / kSpan) return hop(0, 0);
    if (t < 2 / kSpan) return hop(1.5f, 0.75f);
    if (t < 2.5f / kSpan) return hop(2.25f, 0.9375f);
    return hop(2.625f, 0.984375f);
}

/// The "in" member of a family; the other two are its reflections.
float easeIn(Ease family, float t, float parameter) {
    switch (family) {
        case Ease::SineIn: return 1 - std::cos(t * kPi / 2);
        case Ease::QuadIn: return t * t;
        case Ease::CubicIn: return t * t * t;
        case Ease::QuartIn: return t * t * t * t;
        case Ease::QuintIn: return t * t * t * t * t;
        // At 0 this is still about 0.001, so applyEase answers for both ends itself.
        case Ease::ExpoIn: return std::exp2(10 * (t - 1));
        case Ease::CircIn: return 1 - std::sqrt(1 - t * t);
        case Ease::ElasticIn:
            return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / (parameter > 0 ? parameter : kDefaultPeriod));
        // Negative until t is about 0.63; at 0.4 it is about -0.1.
        case Ease::BackIn: return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
        case Ease::BounceIn: return 1 - bounceOut(1 - t);
        default: return std::pow(t, parameter > 0 ? parameter : kDefaultRate);
    }
}

}  // namespace

float applyEase(Ease curve, float time, float parameter) {
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    if (curve <= Ease::Linear || curve > Ease::InOut) return time;
    // The inverse power, not a reflection: at rate 2, 0.25 gives 0.5, where a reflection would
    // give 0.4375.
    if (curve == Ease::Out) return std::pow(time, 1 / (parameter > 0 ? parameter : kDefaultRate));

    // Relies on the enum running in threes from 1: CubicInOut is 9, so member 2 of family 7,
    // CubicIn.
    const int member = (static_cast<int>(curve) - 1) % 3;
    const auto family = static_cast<Ease>(static_cast<int>(curve) - member);
    const auto in = [&](float t) { return easeIn(family, t, parameter); };
    if (member == 0) return in(time);
    if (member == 1) return 1 - in(1 - time);
    // Each half runs the curve at double speed and half height: for CubicInOut, 0.25 gives 0.0625
    // and 0.75 gives 0.9375.
    return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
}

}  // namespace glim
