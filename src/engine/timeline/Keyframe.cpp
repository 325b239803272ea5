#include "engine/timeline/Keyframe.h"

#include "engine/core/Geometry.h"

namespace glim {
namespace {

constexpr std::size_t kBezierNumbers = 8;
constexpr int kBisections = 20;

/// The curve's y where its x is `time`.
float bezierProgress(const std::vector<float>& p, float time) {
    const auto pointAt = [&p](float t) {
        return cubicBezier({p[0], p[1]}, {p[2], p[3]}, {p[4], p[5]}, {p[6], p[7]}, t);
    };
    float low = 0;
    float high = 1;
    for (int i = 0; i < kBisections; ++i) {
        const float middle = (low + high) / 2;
        (pointAt(middle).x < time ? low : high) = middle;
    }
    return pointAt(low).y;
}

}  // namespace

float KeyTiming::progressAt(float time) const {
    if (ease == kBezier && easeParameters.size() >= kBezierNumbers) return bezierProgress(easeParameters, time);
    return applyEase(ease, time, easeParameters.empty() ? 0 : easeParameters.front());
}

}  // namespace glim
