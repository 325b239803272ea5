/*
 * Plays animations on numbered tracks, each slot holding the current entry, which links to the
 * queued ones. Pose applies the tracks in rising order, so higher ones work on top of what lower
 * ones left. Report compares an entry's time with the time last reported, tells the observer what
 * was passed, and then starts the next entry or empties the track. The observer may change tracks
 * during a call, so the code checks afterwards whether the entry is still current.
 */
#include "engine/skeleton/AnimationTracks.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/skeleton/Animation.h"

namespace glim {

TrackEntry* AnimationTracks::play(int track, const Animation& animation, bool loop) {
    if (track < 0) return nullptr;
    TrackEntry* entry = make<TrackEntry>(animation, loop);
    start(track, entry);
    return entry;
}

TrackEntry* AnimationTracks::queue(int track, const Animation& animation, bool loop, float delay) {
    TrackEntry* last = getCurrent(track);
    // On an empty track the delay is dropped and the animation starts at once.
    if (!last) return play(track, animation, loop);
    while (last->m_next) last = last->m_next.get();

    last->m_next = make<TrackEntry>(animation, loop);
    // Measured on the clock of the entry before it: after a 2-second animation, a delay of 0 or
    // less starts this one at 2.
    last->m_next->m_delay = delay > 0 ? delay : last->m_animation.duration;
    return last->m_next.get();
}

void AnimationTracks::clear(int track) {
    TrackEntry* entry = getCurrent(track);
    if (!entry) return;
    // A mix may keep this entry alive after it leaves the track, so its queue is cut explicitly.
    entry->m_next = nullptr;
    // Emptied before the observer is told, so that it finds the track free.
    m_tracks[static_cast<size_t>(track)] = nullptr;
    m_observer.onAnimationEnd(track);
}

void AnimationTracks::clearAll() {
    for (int track = 0; track < trackCount(); ++track) clear(track);
}

TrackEntry* AnimationTracks::getCurrent(int track) const {
    return track >= 0 && track < trackCount() ? m_tracks[static_cast<size_t>(track)].get() : nullptr;
}

void AnimationTracks::setMix(const Animation& from, const Animation& to, float duration) {
    // Keyed by the addresses in this order, so the way back needs its own entry.
    m_mixDurations[{&from, &to}] = duration;
}

void AnimationTracks::advance(float seconds) {
    for (const Ref<TrackEntry>& entry : m_tracks) {
        if (entry) entry->advance(seconds);
    }
}

void AnimationTracks::pose(Skeleton& skeleton) const {
    for (const Ref<TrackEntry>& entry : m_tracks) {
        if (entry) entry->pose(skeleton);
    }
}

void AnimationTracks::report() {
    for (int track = 0; track < trackCount(); ++track) reportTrack(track);
}

void AnimationTracks::start(int track, const Ref<TrackEntry>& entry) {
    const Ref<TrackEntry> previous = getCurrent(track);
    if (previous) {
        const auto mix = m_mixDurations.find({&previous->m_animation, &entry->m_animation});
        if (mix != m_mixDurations.end() && mix->second > 0) {
            // Linked before the clear below, which takes the previous entry off its track. The
            // observer thus hears of the end before the start.
            entry->m_previous = previous;
            entry->m_mixDuration = mix->second;
        }
        clear(track);
    }
    m_tracks.resize(std::max(m_tracks.size(), static_cast<size_t>(track) + 1));
    m_tracks[static_cast<size_t>(track)] = entry;
    m_observer.onAnimationStart(track);
}

void AnimationTracks::reportTrack(int track) {
    // This reference keeps the entry alive while the observer replaces or clears it.
    const Ref<TrackEntry> entry = getCurrent(track);
    if (!entry) return;
    const auto isStillPlaying = [&] { return getCurrent(track) == entry.get(); };
    const double to = entry->m_time;
    // Stored before any callback. An entry not reported before counts from 0.
    const std::optional<double> reported = std::exchange(entry->m_reportedTime, to);
    const double from = reported.value_or(0);

    reportEvents(track, *entry, from, to, !reported);
    if (!isStillPlaying()) return;

    if (entry->repeats()) {
        const double loops = entry->loopsAt(to);
        // A step over several loops gives one call with the count reached. On the first report, a
        // backward start from 0 is not a completed loop.
        if (loops != entry->loopsAt(from) && (reported || to > 0)) {
            m_observer.onAnimationComplete(track, static_cast<int>(std::min<double>(std::abs(loops), INT_MAX)));
        }
    } else if (!entry->m_completed && (entry->m_step < 0 ? to <= 0 : to >= entry->m_animation.duration)) {
        // The entry may run on past its duration while a queued one waits for a longer delay, and
        // must not complete twice.
        entry->m_completed = true;
        m_observer.onAnimationComplete(track, 1);
    }
    if (!isStillPlaying()) return;

    // With a delay of 2, a time of 2.1 and a step of 0.25, the next entry begins 0.1 in. Capping
    // by the step matters when it was queued long after its delay had passed.
    if (const Ref<TrackEntry> next = entry->m_next) {
        if (to < next->m_delay) return;
        // What this step overshot belongs to the next entry, so that a chain of animations does not drift.
        next->m_time += std::min(to - next->m_delay, std::abs(entry->m_step));
        // Start cuts the old entry's link to the next one, which the local reference keeps alive.
        start(track, next);
    } else if (entry->m_completed && !entry->m_loop) {
        clear(track);
    }
}

void AnimationTracks::reportEvents(int track, const TrackEntry& entry, double from, double to, bool includeFrom) {
    const double duration = entry.m_animation.duration;
    for (const Animation::Timeline& timeline : entry.m_animation.timelines) {
        const auto* events = std::get_if<EventKeys>(&timeline);
        if (!events) continue;
        for (const auto& key : events->keys) {
            // The key's latest turn in the direction of play.
            const double loops = to < from ? -entry.loopsAt(key.time - to) : entry.loopsAt(to - key.time);
            // The key's time on the entry's running clock: with a duration of 2 and one loop, a
            // key at 0.5 comes to 2.5, which a step from 2.4 to 2.6 passes.
            const double time = key.time + loops * duration;
            // The start of the step is excluded and its end included, so a key on the border
            // between two steps in the same direction is reported once.
            const bool passed = to < from ? time >= to && time < from : time > from && time <= to;
            // That exclusion would lose a key at 0 when play begins, so the first report lets it
            // through.
            const bool opensThePlay = includeFrom && time == from && key.time == 0;
            if (!passed && !opensThePlay) continue;

            m_observer.onAnimationEvent(track, key.value);
            // Once the observer has changed the track, the remaining events of this entry are
            // dropped.
            if (getCurrent(track) != &entry) return;
        }
    }
}

}  // namespace glim
