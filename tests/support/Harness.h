#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/graphics/Image.h"
#include "engine/input/Listeners.h"
#include "support/Folders.h"
#include "support/Recorder.h"

namespace glim {

struct HarnessOptions {
    /// Holds "data/", "album/" and "tmp/"; a temporary folder when empty.
    std::string home;
    std::string resources = packFolder();
    Size size{1363, 768};
    std::uint64_t seed = 1;
    DateTime time{2026, 1, 31, 10, 0, 0};
};

/// The real engine with real GL, no display and no sound device, on a clock that moves only when told.
/// Points are world points. Frames are drawn only when somebody looks at them.
class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    virtual ~Harness();

    Engine& engine() { return *m_engine; }
    Recorder& recorder() { return m_recorder; }
    std::string dataFolder() const { return m_options.home + "data/"; }
    std::string albumFolder() const { return m_options.home + "album/"; }
    std::string temporaryFolder() const { return m_options.home + "tmp/"; }
    /// From now on every write into the temporary folder fails, as on a device whose cache is full.
    void fillTheTemporaryFolder() const;

    /// Ends the engine and starts a new one on the same folders, `secondsLater`.
    void restartEngine(double secondsLater = 0);

    /// The clock stands still while workers are busy, so that the same touches give the same game.
    void step(int frames = 1);
    void wait(double seconds);
    /// Steps until `condition` holds; false when it still does not after `limitSeconds`.
    bool waitUntil(const std::function<bool()>& condition, double limitSeconds = 30);
    /// Into the background, and back when the wall clock has moved on.
    void away(double seconds);

    // Each of these is one event and then one step.

    void down(Vec2 point, int finger = 0);
    void move(Vec2 point, int finger = 0);
    void up(int finger = 0);
    void cancel(int finger = 0);
    void key(Key key);

    void tap(Vec2 point);
    /// Moves a finger that is down along a line, a little each step.
    void slide(Vec2 to, double seconds = 0.5, int finger = 0);
    void drag(Vec2 from, Vec2 to, double seconds = 0.5);
    /// Down on the first point, through the others at `pointsPerSecond`, and up.
    void stroke(const std::vector<Vec2>& path, float pointsPerSecond = 900);

    /// Draws a frame and reads it back, top row first.
    Image screen();
    /// Draws a frame and gives the colour at a world point.
    Color4 pixel(Vec2 point);

protected:
    /// One step, from the wait for the workers on. A subclass may time it, or draw after it.
    virtual void takeStep();
    bool isTouching() const { return !m_fingers.empty(); }

private:
    void startEngine(std::int64_t wallMilliseconds);

    TemporaryFolder m_temporaryHome;
    HarnessOptions m_options;
    Recorder m_recorder;
    std::unique_ptr<Engine> m_engine;
    /// Where each finger is that is down.
    std::map<int, Vec2> m_fingers;
};

}  // namespace glim
