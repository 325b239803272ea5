/*
 * Keeps timers in a list sorted by priority and fires those that are due in each `update`. New
 * timers wait in a second list until the next `update`, and unscheduling only sets a timer's count
 * to 0, so callbacks can do both while the main list is being walked. Finished timers are removed
 * after the walk.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Clock.h"

namespace glim {

struct Scheduler::Timer {
    Weak<Object> owner;
    std::string key;
    Timing timing;
    Tick tick;
    double untilDue = 0;
    double sinceLast = 0;

    // A negative count is never decremented, so it never reaches 0. A null owner never counts as
    // expired.
    bool isOver() const { return timing.times == 0 || owner.expired(); }
    bool belongsTo(const Object* object) const { return !isOver() && owner.get() == object; }

    void advance(double seconds) {
        // The strong handle keeps the owner alive until the tick returns, even if the callback
        // drops the last other reference.
        const Ref<Object> held = owner.lock();
        if (isOver() || (held && held->isSuspended())) return;
        sinceLast += seconds;
        untilDue -= seconds;
        if (untilDue > kTimeTolerance) return;

        // Carries a small overshoot into the next wait: at -0.2 with interval 1, 0.8 remains.
        // Larger arrears are dropped: interval 0.1 and a step of 0.25 give -0.05, raised to 0, so
        // missed firings do not pile up.
        untilDue = std::max(untilDue + timing.interval, 0.0);
        // Counted before the call, so that a one-shot can schedule its own key again.
        if (timing.times > 0) --timing.times;
        tick(static_cast<float>(std::exchange(sinceLast, 0)));
    }
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    // What a callback captured may unschedule something as it dies, so the lists are emptied first.
    const auto timers = std::exchange(m_timers, {});
    const auto fresh = std::exchange(m_new, {});
}

void Scheduler::schedule(Object* owner, std::string_view key, const Timing& timing, Tick tick) {
    if (Timer* pending = key.empty() ? nullptr : find(owner, key)) {
        // The wait in progress keeps its length, and the new interval counts from the next firing.
        // The new tick, delay, count and priority are discarded.
        pending->timing.interval = timing.interval;
        return;
    }
    const double firstWait = timing.delay > 0 ? timing.delay : timing.interval;
    m_new.push_back(std::make_unique<Timer>(Timer{owner, std::string(key), timing, std::move(tick), firstWait}));
}

void Scheduler::scheduleOnce(Object* owner, std::string_view key, double delay, Callback callback) {
    schedule(owner, key, {.delay = delay, .times = 1}, [callback = std::move(callback)](float) {
        if (callback) callback();
    });
}

void Scheduler::unschedule(const Object* owner, std::string_view key) {
    // The timer may be the one whose tick is running, so it must not be deleted here.
    if (Timer* timer = find(owner, key)) timer->timing.times = 0;
}

void Scheduler::unscheduleAll(const Object* owner) {
    for (const auto* list : {&m_timers, &m_new}) {
        for (const auto& timer : *list) {
            if (timer && timer->belongsTo(owner)) timer->timing.times = 0;
        }
    }
}

bool Scheduler::isScheduled(const Object* owner, std::string_view key) const {
    return find(owner, key) != nullptr;
}

void Scheduler::update(double seconds) {
    admitNewTimers();
    for (const auto& timer : m_timers) timer->advance(seconds);
    // Destroying a callback can call back into the scheduler. Resetting leaves null entries, which
    // the searches skip, and the list shifts only once no destructor is left to run.
    for (auto& timer : m_timers) {
        if (timer->isOver()) timer.reset();
    }
    std::erase(m_timers, nullptr);
}

Scheduler::Timer* Scheduler::find(const Object* owner, std::string_view key) const {
    for (const auto* list : {&m_timers, &m_new}) {
        for (const auto& timer : *list) {
            if (timer && timer->belongsTo(owner) && timer->key == key) return timer.get();
        }
    }
    return nullptr;
}

void Scheduler::admitNewTimers() {
    for (auto& timer : m_new) {
        // The upper bound lies behind timers of equal priority, which keeps them in the order
        // given.
        const auto place =
            std::ranges::upper_bound(m_timers, timer->timing.priority, {}, [](auto& t) { return t->timing.priority; });
        m_timers.insert(place, std::move(timer));
    }
    m_new.clear();
}

}  // namespace glim
