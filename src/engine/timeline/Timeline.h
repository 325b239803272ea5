#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/timeline/Track.h"

namespace glim {

/// Tracks of keyframes on one scale of frames, with named ranges of it. It is an action: run it on a node, which
/// gives it its time, and then tell it what to play. It ends when a range that does not loop is over.
class Timeline : public Action {
public:
    static constexpr double kFramesPerSecond = 60;
    /// The node is that of the event's track, or null.
    using EventListener = std::function<void(const std::string& name, Node* node)>;

    static Timeline* create() { return make<Timeline>(); }
    /// The same length, speed, tracks and animations; not playing, bound to no node, without tag or listener.
    virtual Timeline* clone() const;

    int getFrameCount() const { return m_frameCount; }
    void setFrameCount(int frames) { m_frameCount = frames; }
    float getTimeSpeed() const { return m_speed; }
    /// Time does not run backwards: a speed of 0 or less stands still.
    void setTimeSpeed(float speed) { m_speed = speed; }
    /// How long the range takes at the present speed; 0 when the timeline stands still.
    double secondsOf(FrameRange range) const;

    std::vector<Track>& getTracks() { return m_tracks; }
    const std::vector<Track>& getTracks() const { return m_tracks; }
    void addTrack(Track track) { m_tracks.push_back(std::move(track)); }

    /// A name that is taken keeps its first range.
    void addAnimation(std::string_view name, FrameRange range) { m_animations.emplace(name, range); }
    std::optional<FrameRange> findAnimation(std::string_view name) const;

    /// Shows the first frame at once.
    void playRange(FrameRange range, bool loop);
    /// An unknown name is reported, and plays nothing.
    bool play(std::string_view animation, bool loop);
    void playAll(bool loop) { playRange({0, m_frameCount}, loop); }
    /// Ends the play and shows one frame.
    void pauseAt(int frame) { playRange({frame, frame}, false); }

    int getCurrentFrame() const { return static_cast<int>(m_frame); }
    FrameRange getRange() const { return m_range; }
    /// Never true of a loop.
    virtual bool isDone() const { return !m_loop && m_frame >= m_range.end; }

    /// The listener is called once all tracks show the frame, and may start another play or remove the node.
    void setEventListener(EventListener listener) { m_listener = std::move(listener); }
    void raiseEvent(const std::string& name, Node* node);

    double getDuration() const override;
    bool advanceTo(double seconds) override;

protected:
    void copyInto(Timeline& copy) const;
    void onStart() override { m_seconds = 0; }

private:
    struct Event {
        std::string name;
        Weak<Node> node;
    };

    void advanceBy(double frames);
    void jumpTo(int frame);
    void playTo(double frame);
    void deliverEvents();

    int m_frameCount = 0;
    float m_speed = 1;
    std::vector<Track> m_tracks;
    std::map<std::string, FrameRange, std::less<>> m_animations;

    FrameRange m_range;
    bool m_loop = false;
    double m_frame = 0;
    double m_seconds = 0;

    EventListener m_listener;
    std::vector<Event> m_events;
};

}  // namespace glim
