#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

namespace glim {

/// How far a list flies on after a drag of `distance` that took `milliseconds`; nothing when that was no fling.
inline std::optional<float> flingDistance(float distance, int64_t milliseconds) {
    constexpr int64_t kSlowestMs = 299;
    constexpr float kShortest = 30;
    constexpr int64_t kCarryMs = 200;
    if (milliseconds < 1 || milliseconds > kSlowestMs || std::abs(distance) <= kShortest) return std::nullopt;
    // The factor is a whole number, so a fling that is slower than the carry goes no further than the finger.
    const int64_t factor = kCarryMs / milliseconds;
    return distance * static_cast<float>(factor);
}

}  // namespace glim
