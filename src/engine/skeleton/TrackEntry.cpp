/*
 * Runs the clock of one playing and poses the skeleton from it, first letting the entry being
 * faded out pose, then blending over that.
 */
#include "engine/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/Animation.h"

namespace glim {

void TrackEntry::setTime(double time) {
    m_time = time;
    m_reportedTime = time;
}

void TrackEntry::advance(float seconds) {
    m_step = seconds * m_timeScale;
    m_time += m_step;
    if (!m_previous) return;

    m_previous->advance(seconds);
    // The absolute step lets a fade finish during backward play too.
    m_mixTime += static_cast<float>(std::abs(m_step));
    if (m_mixTime >= m_mixDuration) m_previous = nullptr;
}

void TrackEntry::pose(Skeleton& skeleton) const {
    const double duration = m_animation.duration;
    // With duration 2, a looping time of 5 poses at 1 and -0.5 at 1.5; a one-shot is held at its
    // ends.
    const double time = std::clamp(m_time - loopsAt(m_time) * duration, 0.0, duration);
    if (m_previous) m_previous->pose(skeleton);
    m_animation.pose(skeleton, static_cast<float>(time), m_previous ? m_mixTime / m_mixDuration : 1);
}

bool TrackEntry::repeats() const {
    return m_loop && m_animation.duration > 0;
}

double TrackEntry::loopsAt(double time) const {
    return repeats() ? std::floor(time / m_animation.duration) : 0;
}

}  // namespace glim
