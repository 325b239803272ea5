/*
 * Maps the share of time passed between two keys to eased progress, by a cubic Bezier curve or a
 * named ease.
 */
#include "engine/timeline/Keyframe.h"

#include "engine/skeleton/KeyEase.h"

namespace glim {
namespace {

constexpr std::size_t kBezierNumbers = 8;

}  // namespace

float KeyTiming::progressAt(float time) const {
    const std::vector<float>& p = easeParameters;
    if (ease == kBezier && p.size() >= kBezierNumbers) return KeyEase::curve({p[2], p[3]}, {p[4], p[5]})(time);
    return applyEase(ease, time, p.empty() ? 0 : p.front());
}

}  // namespace glim
