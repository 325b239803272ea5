/*
 * Reads the wall clock, throttles taps by key and passes delayed work on to QFUtilsTimer.
 */
#include "bridge/Time.h"

#include <fmt/core.h>

#include <climits>
#include <map>

#include "bridge/QFUtilsTimer.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"

namespace glim::QFUtils {
namespace {

// Reached as a service, this is one shared table, so equal keys throttle each other wherever they
// are used.
struct AcceptedTaps {
    std::map<std::string, int64_t> timeOfKey;
};

}  // namespace

int64_t millisecond() {
    return service<Clock>().wallMilliseconds();
}

std::string getSystemYMDHMS() {
    const DateTime now = service<Clock>().localTime();
    return fmt::format("{}{:02}{:02}{:02}", getSystemYMD(), now.hour, now.minute, now.second);
}

std::string getSystemYMD() {
    const DateTime now = service<Clock>().localTime();
    return fmt::format("{:04}{:02}{:02}", now.year, now.month, now.day);
}

bool canClick(const std::string& key, int64_t intervalMs) {
    const int64_t now = millisecond();
    const auto [last, isNew] = service<AcceptedTaps>().timeOfKey.try_emplace(key, now);
    // With 500 ms, taps at 1000, 1400 and 1501 are accepted, refused and accepted. A refused tap
    // leaves the stored time alone, so steady tapping cannot block a key for good.
    if (!isNew && now >= last->second && now - last->second <= intervalMs) return false;
    last->second = now;
    return true;
}

void delayExecute(float delay, std::function<void(float)> function) {
    QFUtilsTimer::delayExecute(delay, std::move(function));
}

int randomInt(int n) {
    // INT_MIN has no positive counterpart in int, so abs would overflow.
    return service<Random>().below(n == INT_MIN ? INT_MAX : std::abs(n));
}

}  // namespace glim::QFUtils
