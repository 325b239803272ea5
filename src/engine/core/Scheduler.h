#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"

namespace glim {

/// When a timer fires: first after `delay` (after `interval` if there is no delay), then every `interval`.
/// The default is once every step, for ever.
struct Timing {
    static constexpr int kForever = -1;

    double interval = 0;
    double delay = 0;
    int times = kForever;
    /// Timers that are due in one step fire by rising priority, then in the order in which they were given.
    int priority = 0;
};

/// Runs timers on the game's clock, as `service<Scheduler>()`.
///
/// A timer waits while its owner is suspended and ends with it; one without an owner lasts for the run. It fires at
/// most once a step, and never in the step's pass that scheduled it.
class Scheduler {
public:
    /// Receives the seconds since the timer last fired.
    using Tick = std::function<void(float)>;

    Scheduler();
    ~Scheduler();

    /// When the owner has a timer under `key` already, that one goes on and only takes the new interval.
    /// An empty key is never a duplicate.
    void schedule(Object* owner, std::string_view key, const Timing& timing, Tick tick);
    void scheduleOnce(Object* owner, std::string_view key, double delay, Callback callback);
    void unschedule(const Object* owner, std::string_view key);
    void unscheduleAll(const Object* owner);
    bool isScheduled(const Object* owner, std::string_view key) const;

    void update(double seconds);

private:
    struct Timer;

    Timer* find(const Object* owner, std::string_view key) const;
    void admitNewTimers();

    std::vector<std::unique_ptr<Timer>> m_timers;
    std::vector<std::unique_ptr<Timer>> m_new;
};

}  // namespace glim
