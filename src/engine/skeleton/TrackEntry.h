#pragma once

#include <optional>

#include "engine/core/Object.h"

namespace glim {

class Skeleton;
struct Animation;

/// One playing of an animation on a track. Keep it in a `Weak`, which gives null once the track is done with it.
class TrackEntry : public Object {
public:
    TrackEntry(const Animation& animation, bool loop) : m_animation(animation), m_loop(loop) {}

    /// Valid as long as the skeleton's data.
    const Animation& getAnimation() const { return m_animation; }
    bool isLooping() const { return m_loop; }

    /// Seconds since its start, over all loops.
    double getTime() const { return m_time; }
    /// Jumps there, passing no events and completing no loops on the way.
    void setTime(double time);
    float getTimeScale() const { return m_timeScale; }
    /// 0 pauses; a negative scale plays backwards.
    void setTimeScale(float timeScale) { m_timeScale = timeScale; }

private:
    friend class AnimationTracks;

    void advance(float seconds);
    void pose(Skeleton& skeleton) const;
    /// Whether it really goes round: a loop of no length plays like a one-shot that never ends.
    bool repeats() const;
    /// How many loops lie before this time.
    double loopsAt(double time) const;

    const Animation& m_animation;
    bool m_loop;
    double m_time = 0;
    float m_timeScale = 1;
    /// The signed length of the latest step.
    double m_step = 0;
    /// The time up to which listeners have been told what happened; none before the first step.
    std::optional<double> m_reportedTime;
    bool m_completed = false;

    Ref<TrackEntry> m_next;
    /// When to take over, on the clock of the entry before.
    float m_delay = 0;

    /// The entry that this one is still fading in over.
    Ref<TrackEntry> m_previous;
    float m_mixTime = 0;
    float m_mixDuration = 0;
};

}  // namespace glim
