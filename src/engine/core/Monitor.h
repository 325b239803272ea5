#pragma once

#include <string_view>

namespace glim {

/// Sees what leaves the engine. The host installs one; the default writes the log to the standard error stream.
/// Calls never overlap, but they may come from a worker thread.
class Monitor {
public:
    virtual ~Monitor() = default;

    virtual void onLog(std::string_view tag, std::string_view message);
    /// A log line always goes with it.
    virtual void onMissing(std::string_view /*name*/) {}
    virtual void onSoundStarted(std::string_view /*file*/, float /*volume*/, bool /*loop*/) {}

    /// Borrows `monitor` until the next call; null brings the default back.
    static void install(Monitor* monitor);
};

/// `reportMissing` for a caller that words the log line itself.
void noteMissing(std::string_view name);
void reportSoundStarted(std::string_view file, float volume, bool loop);

}  // namespace glim
