/*
 * Runs the services' destroy functions from the last registered to the first, draining the release
 * pool before and between them.
 */
#include "engine/core/Service.h"

#include <vector>

#include "engine/core/Object.h"

namespace glim {
namespace {

std::vector<void (*)()> g_destroyers;

}  // namespace

void detail::atServiceShutdown(void (*destroy)()) {
    g_destroyers.push_back(destroy);
}

void shutDownServices() {
    drainReleasePool();
    while (!g_destroyers.empty()) {
        const auto destroy = g_destroyers.back();
        // Popped before the call, because a destructor may make another service and so add to this
        // list.
        g_destroyers.pop_back();
        destroy();
        drainReleasePool();
    }
}

}  // namespace glim
