/*
 * Forwards log lines, missing names and started sounds to whichever monitor is current. Each call
 * to it is made under one mutex, which `install` also takes, so a monitor is not replaced while it
 * handles a call.
 */
#include "engine/core/Monitor.h"

#include <fmt/core.h>

#include <cstdio>
#include <mutex>

#include "engine/core/Log.h"

namespace glim {
namespace {

// Recursive because a monitor's handler may itself log or report, which locks the mutex again on
// the same thread.
std::recursive_mutex g_mutex;
Monitor g_default;
Monitor* g_monitor = &g_default;

}  // namespace

void Monitor::onLog(std::string_view tag, std::string_view message) {
    std::fputs(fmt::format("[{}] {}\n", tag, message).c_str(), stderr);
}

void Monitor::install(Monitor* monitor) {
    const std::scoped_lock lock(g_mutex);
    g_monitor = monitor ? monitor : &g_default;
}

void logLine(std::string_view tag, std::string_view message) {
    const std::scoped_lock lock(g_mutex);
    g_monitor->onLog(tag, message);
}

void reportMissing(std::string_view name, std::string_view reason) {
    noteMissing(name);
    logLine("resources", fmt::format("{}: {}", name, reason));
}

void noteMissing(std::string_view name) {
    const std::scoped_lock lock(g_mutex);
    g_monitor->onMissing(name);
}

void reportSoundStarted(std::string_view file, float volume, bool loop) {
    const std::scoped_lock lock(g_mutex);
    g_monitor->onSoundStarted(file, volume, loop);
}

}  // namespace glim
