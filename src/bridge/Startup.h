#pragma once

#include <string>

namespace glim::QFUtils {

/// Starts the bridge and counts the launch. Only the first call of a run acts.
void start(const std::string& packageBase, unsigned code = 0);
/// True for the whole of the first run.
bool isFirstRunAfterInstall();
/// True only until the first run has called `start`.
bool isInstallRun();
/// The bridge has nothing to restore when the app returns to the foreground.
inline void onAppResume(bool) {}

}  // namespace glim::QFUtils
