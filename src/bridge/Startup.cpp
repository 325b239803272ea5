/*
 * Marks launches in two settings, so that the game can tell its first run from later ones.
 */
#include "bridge/Startup.h"

#include <utility>

#include "bridge/BridgeState.h"
#include "engine/core/Service.h"
#include "engine/io/Settings.h"

namespace glim::QFUtils {
namespace {

constexpr const char* kFirstRunKey = "isFirstRunAfterInstall";
constexpr const char* kNeverStartedKey = "isFirstRunAfterInstall2";

}  // namespace

void start(const std::string& /*packageBase*/, unsigned /*code*/) {
    if (std::exchange(service<BridgeState>().started, true)) return;
    // The first run clears only the second key, so isFirstRunAfterInstall stays true throughout;
    // the next run finds that key false and clears the other.
    service<Settings>().set(isInstallRun() ? kNeverStartedKey : kFirstRunKey, false);
}

bool isFirstRunAfterInstall() {
    return service<Settings>().getBool(kFirstRunKey, true);
}

bool isInstallRun() {
    return service<Settings>().getBool(kNeverStartedKey, true);
}

}  // namespace glim::QFUtils
