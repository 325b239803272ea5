#pragma once

#include <cstdint>

#include "engine/core/Callback.h"
#include "support/Harness.h"

namespace glim {

struct FrameFigures {
    double medianMs = 0;
    double p99Ms = 0;
    /// Medians a frame. Only the main thread's allocations count.
    int drawCalls = 0;
    std::int64_t allocations = 0;
    int liveObjects = 0;
    std::size_t textureBytes = 0;
};

/// Steps, draws and finishes `count` frames. `step`, if given, takes the place of the plain step: a finger's move, say.
FrameFigures measureFrames(Harness& harness, int count, const Callback& step = {});

}  // namespace glim
