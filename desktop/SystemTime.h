#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

namespace glim {

/// The system's wall clock, in the form that the game's `Clock` takes.
struct SystemTime {
    std::int64_t milliseconds = 0;
    int utcOffsetSeconds = 0;

    static SystemTime now() {
        using namespace std::chrono;
        const auto time = system_clock::now();
        const std::time_t seconds = system_clock::to_time_t(time);
        std::tm local{};
        ::localtime_r(&seconds, &local);
        return {duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count(),
                static_cast<int>(local.tm_gmtoff)};
    }
};

}  // namespace glim
