/*
 * Turns elapsed seconds, or a fraction of the duration, into the hooks that instant and timed
 * actions fill in.
 */
#include "engine/actions/Action.h"

#include <algorithm>

#include "engine/core/Clock.h"

namespace glim {

void Action::start(Node& target, const Action& root) {
    m_target = &target;
    m_root = &root;
    onStart();
}

void Action::seek(float progress) {
    advanceTo(std::clamp(progress, 0.0f, 1.0f) * getDuration());
}

bool InstantAction::advanceTo(double /*seconds*/) {
    perform();
    return true;
}

bool IntervalAction::advanceTo(double seconds) {
    // With a duration of 0 this holds at once, so the division does not run.
    const bool over = seconds + kTimeTolerance >= m_duration;
    update(over ? 1 : static_cast<float>(std::max(seconds, 0.0) / m_duration));
    return over;
}

}  // namespace glim
