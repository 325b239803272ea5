#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/skeleton/TrackEntry.h"

namespace glim {

struct SkeletonEvent;

/// What a skeleton is playing and will play next, track by track. Higher tracks pose over lower ones.
class AnimationTracks {
public:
    /// Every notice may change the tracks in any way.
    class Observer {
    public:
        virtual void onAnimationStart(int track) = 0;
        /// The entry has left the track: finished, replaced or cleared.
        virtual void onAnimationEnd(int track) = 0;
        /// Once for a one-shot, and at the end of every loop; always before a queued entry starts.
        virtual void onAnimationComplete(int track, int loopCount) = 0;
        virtual void onAnimationEvent(int track, const SkeletonEvent& event) = 0;

    protected:
        ~Observer() = default;
    };

    explicit AnimationTracks(Observer& observer) : m_observer(observer) {}

    /// Replaces whatever the track plays or has queued. Null for a negative track.
    TrackEntry* play(int track, const Animation& animation, bool loop);
    /// Starts `delay` seconds after the start of the track's last entry, or at that entry's end when `delay` is 0 or
    /// less. On an empty track it starts at once.
    TrackEntry* queue(int track, const Animation& animation, bool loop, float delay);
    /// Leaves the skeleton as it stands.
    void clear(int track);
    void clearAll();
    /// Null on an empty track. A one-shot leaves its track when it completes, unless an entry waits behind it.
    TrackEntry* getCurrent(int track) const;

    /// From now on `to` fades in over `from` for this many seconds when it follows it.
    void setMix(const Animation& from, const Animation& to, float duration);

    // A step is these three in turn, so that observers find the skeleton already in its new pose.
    void advance(float seconds);
    void pose(Skeleton& skeleton) const;
    /// Tells the observer what the last advance passed, and starts the entries that are due.
    void report();

private:
    void start(int track, const Ref<TrackEntry>& entry);
    void reportTrack(int track);
    void reportEvents(int track, const TrackEntry& entry, double from, double to, bool includeFrom);
    int trackCount() const { return static_cast<int>(m_tracks.size()); }

    Observer& m_observer;
    std::vector<Ref<TrackEntry>> m_tracks;
    std::map<std::pair<const Animation*, const Animation*>, float> m_mixDurations;
};

}  // namespace glim
