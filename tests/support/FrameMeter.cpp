/*
 * Measures frames one by one and boils the samples down to medians and a 99th percentile. Live
 * objects and texture bytes are read once, after the last frame.
 */
#include "support/FrameMeter.h"

#include <chrono>

#include "engine/core/Service.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"
#include "support/Allocations.h"

namespace glim {

FrameFigures measureFrames(Harness& harness, int count) {
    using Stopwatch = std::chrono::steady_clock;
    auto& renderer = service<Renderer>();
    // Sized before the loop, so that storing a sample allocates nothing.
    std::vector<double> milliseconds(count);
    std::vector<int> drawCalls(count);
    std::vector<std::int64_t> allocations(count);

    for (int i = 0; i < count; ++i) {
        const auto start = Stopwatch::now();
        const auto allocatedBefore = allocationCount();
        // The measured time includes the wait for background work with which the harness begins
        // each step.
        harness.step();
        harness.engine().draw();
        renderer.finish();
        allocations[i] = allocationCount() - allocatedBefore;
        milliseconds[i] = std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
        drawCalls[i] = renderer.getDrawCallCount();
    }
    // Of 100 samples, sorted, the median is number 49 and the 99th percentile number 98, counted
    // from 0.
    return {.medianMs = percentile(milliseconds, 50),
            .p99Ms = percentile(milliseconds, 99),
            .drawCalls = percentile(drawCalls, 50),
            .allocations = percentile(allocations, 50),
            .liveObjects = Object::liveCount(),
            .textureBytes = Texture::totalBytes()};
}

}  // namespace glim
