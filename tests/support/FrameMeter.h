#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "support/Harness.h"

namespace glim {

template <class T>
T percentile(std::vector<T> samples, std::size_t percent) {
    std::ranges::sort(samples);
    return samples.empty() ? T() : samples[(samples.size() - 1) * percent / 100];
}

struct FrameFigures {
    double medianMs = 0;
    double p99Ms = 0;
    /// Medians a frame. Only the main thread's allocations count.
    int drawCalls = 0;
    std::int64_t allocations = 0;
    int liveObjects = 0;
    std::size_t textureBytes = 0;
};

/// Steps, draws and finishes `count` frames.
FrameFigures measureFrames(Harness& harness, int count);

}  // namespace glim
