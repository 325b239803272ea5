/*
 * Moves a position along a range of frames and has the tracks show it. Starting a play jumps to
 * the first frame; after that, advanceTo turns elapsed time into frames and the tracks play over
 * the stretch just passed. Events raised on the way wait in a queue until the tracks are done.
 */
#include "engine/timeline/Timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace glim {
namespace {

constexpr double kFrameTolerance = 1e-4;

/// Sums of sixtieths miss whole numbers by a hair, which would enter a key one step late.
double snapped(double frame) {
    // 59.99995 becomes 60, so a key at 60 is entered now; 59.9 stays as it is.
    const double whole = std::round(frame);
    return std::abs(frame - whole) < kFrameTolerance ? whole : frame;
}

}  // namespace

Timeline* Timeline::clone() const {
    Timeline* copy = create();
    copyInto(*copy);
    return copy;
}

void Timeline::copyInto(Timeline& copy) const {
    copy.m_frameCount = m_frameCount;
    copy.m_speed = m_speed;
    copy.m_animations = m_animations;
    for (const Track& track : m_tracks) copy.addTrack(track.clone());
}

double Timeline::secondsOf(FrameRange range) const {
    return m_speed > 0 ? range.length() / (kFramesPerSecond * m_speed) : 0;
}

std::optional<FrameRange> Timeline::findAnimation(std::string_view name) const {
    const auto found = m_animations.find(name);
    if (found == m_animations.end()) return std::nullopt;
    return found->second;
}

void Timeline::playRange(FrameRange range, bool loop) {
    // An end before the start is raised to the start, so the length is never negative.
    m_range = {range.start, std::max(range.start, range.end)};
    m_loop = loop;
    jumpTo(m_range.start);
    deliverEvents();
}

bool Timeline::play(std::string_view animation, bool loop) {
    const auto range = findAnimation(animation);
    if (range) {
        playRange(*range, loop);
    } else {
        reportMissing(animation, "no such animation in the timeline");
    }
    return range.has_value();
}

void Timeline::raiseEvent(const std::string& name, Node* node) {
    if (m_listener) m_events.push_back({name, node});
}

double Timeline::getDuration() const {
    return m_loop ? std::numeric_limits<double>::infinity() : secondsOf(m_range);
}

bool Timeline::advanceTo(double seconds) {
    const double frames = (seconds - std::exchange(m_seconds, seconds)) * kFramesPerSecond * m_speed;
    // A range of one frame stops here even when it loops, which keeps its zero length out of the
    // fmod in advanceBy.
    if (frames > 0 && m_frame < m_range.end) {
        advanceBy(frames);
        deliverEvents();
    }
    return isDone();
}

void Timeline::advanceBy(double frames) {
    const double goal = snapped(m_frame + frames);
    playTo(std::min<double>(goal, m_range.end));
    if (!m_loop || goal < m_range.end) return;

    jumpTo(m_range.start);
    // In a loop over 0 to 60, going 150 frames on from 50 gives a goal of 200: play runs to 60,
    // jumps to 0, then runs to fmod(140, 60) = 20. Keys of the two full rounds between are not
    // entered again.
    const double excess = std::fmod(goal - m_range.end, m_range.length());
    if (excess > 0) playTo(m_range.start + excess);
}

void Timeline::jumpTo(int frame) {
    m_frame = frame;
    for (const Track& track : m_tracks) track.jumpTo(*this, frame);
}

void Timeline::playTo(double frame) {
    const double from = std::exchange(m_frame, frame);
    for (const Track& track : m_tracks) track.playOver(*this, from, frame);
}

void Timeline::deliverEvents() {
    // The listener may remove the node and with it the last other reference to this timeline.
    const Ref<Timeline> held(this);
    for (const Event& event : std::exchange(m_events, {})) notify(m_listener, event.name, event.node.get());
}

}  // namespace glim
