/*
 * Runs the whole engine in a hidden window and moves it on by hand. Waits and gestures all end in
 * takeStep, so the game stands still between calls. Touches go to the Input service and are
 * followed by one step each, while m_fingers remembers where each finger is. The recorder is both
 * the monitor and the Java host, and it stays the same through a restart, whereas the engine is
 * replaced.
 */
#include "support/Harness.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/BackgroundWork.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Input.h"
#include "engine/io/FileSystem.h"
#include "engine/scene/Director.h"

namespace glim {
namespace {

// Rounds up, so two and a half steps become 3. The tolerance keeps a whole number of steps whole
// when the division comes out a hair above it.
int stepsIn(double seconds) {
    return static_cast<int>(std::ceil((seconds - kTimeTolerance) / kStepSeconds));
}

std::int64_t wallTimeAfter(double seconds) {
    return service<Clock>().wallMilliseconds() + std::llround(seconds * 1000);
}

}  // namespace

Harness::Harness(HarnessOptions options) : m_options(std::move(options)) {
    if (m_options.home.empty()) m_options.home = m_temporaryHome.path();
    if (!m_options.home.ends_with('/')) m_options.home += '/';
    FileSystem::createFolder(albumFolder());
    FileSystem::createFolder(temporaryFolder());
    // Installed before the engine starts, so that it is in place during the start as well.
    Monitor::install(&m_recorder);
    startEngine(toEpochSeconds(m_options.time) * 1000);
}

Harness::~Harness() {
    // The engine ends while the monitor is still installed. The monitor is then cleared, because
    // the recorder is a member and dies with this object.
    m_engine.reset();
    Monitor::install(nullptr);
}

void Harness::fillTheTemporaryFolder() const {
    service<FileSystem>().setWriteGate(
        [folder = temporaryFolder()](const std::string& path) { return !path.starts_with(folder); });
}

void Harness::restartEngine(double secondsLater) {
    // Read from the running clock before the old engine goes. For 2.5 seconds, the new engine
    // starts 2500 ms later.
    const std::int64_t later = wallTimeAfter(secondsLater);
    m_engine.reset();
    m_recorder.secondsAway = 0;
    startEngine(later);
}

void Harness::startEngine(std::int64_t wallMilliseconds) {
    std::string error;
    m_engine = Engine::start({.window = {.title = "Glimmerdale",
                                         .width = static_cast<int>(m_options.size.width),
                                         .height = static_cast<int>(m_options.size.height),
                                         .hidden = true},
                              .resourceFolder = m_options.resources,
                              .writableFolder = dataFolder(),
                              .seed = m_options.seed,
                              .wallMilliseconds = wallMilliseconds},
                             error);
    // Ends the whole test program, not just one test, so the other methods can use m_engine
    // unchecked.
    if (!m_engine) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::exit(EXIT_FAILURE);
    }
    QFUtils::setJavaHost(&m_recorder);
}

void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i) takeStep();
}

void Harness::takeStep() {
    // Background work is finished before every step, so its results do not come in earlier or
    // later with the speed of the machine.
    service<BackgroundWork>().waitUntilIdle();
    m_engine->step();
}

void Harness::wait(double seconds) {
    step(stepsIn(seconds));
}

// Tests the condition before the first step and again after the last. A limit of three steps means
// up to four tests, and a condition that already holds takes no step.
bool Harness::waitUntil(const std::function<bool()>& condition, double limitSeconds) {
    for (int left = stepsIn(limitSeconds); !condition(); --left) {
        if (left <= 0) return false;
        step();
    }
    return true;
}

void Harness::away(double seconds) {
    m_engine->enterBackground();
    m_recorder.secondsAway += seconds;
    // The clock is moved before the game returns to the foreground, so that it finds the later
    // time there. No step is taken while it is away.
    service<Clock>().setWallTime(wallTimeAfter(seconds), 0);
    m_engine->enterForeground();
}

void Harness::down(Vec2 point, int finger) {
    service<Input>().touchDown(finger, m_fingers[finger] = point);
    step();
}

void Harness::move(Vec2 point, int finger) {
    service<Input>().touchMove(finger, m_fingers[finger] = point);
    step();
}

void Harness::up(int finger) {
    m_fingers.erase(finger);
    service<Input>().touchUp(finger);
    step();
}

void Harness::cancel(int finger) {
    m_fingers.erase(finger);
    service<Input>().touchCancel(finger);
    step();
}

void Harness::key(Key key) {
    service<Input>().keyReleased(key);
    step();
}

void Harness::tap(Vec2 point) {
    down(point);
    up();
}

// The finger must be down already, since the start is its remembered position. Even with 0 seconds
// there is one move, and the last move lands on `to`: four steps from 0 to 100 go to 25, 50, 75
// and 100.
void Harness::slide(Vec2 to, double seconds, int finger) {
    const Vec2 from = m_fingers[finger];
    const int steps = std::max(stepsIn(seconds), 1);
    for (int i = 1; i <= steps; ++i) move(mix(from, to, static_cast<float>(i) / static_cast<float>(steps)), finger);
}

void Harness::drag(Vec2 from, Vec2 to, double seconds) {
    down(from);
    slide(to, seconds);
    up();
}

// The path needs at least one point; a single one makes a tap. Each leg takes as long as its
// length asks: 300 points at 600 a second last half a second.
void Harness::stroke(const std::vector<Vec2>& path, float pointsPerSecond) {
    down(path.front());
    for (std::size_t i = 1; i < path.size(); ++i) slide(path[i], path[i].distance(path[i - 1]) / pointsPerSecond);
    up();
}

Image Harness::screen() {
    m_engine->draw();
    return service<Renderer>().readScreen();
}

// Points count up from the bottom, image rows down from the top. In an image 768 high, y = 0 reads
// row 767, and y = 768 would give -1, which is clamped to row 0.
Color4 Harness::pixel(Vec2 point) {
    const Image image = screen();
    const Vec2 at = point * director().getPixelsPerPoint();
    return image.at(std::clamp(static_cast<int>(at.x), 0, image.getWidth() - 1),
                    std::clamp(image.getHeight() - 1 - static_cast<int>(at.y), 0, image.getHeight() - 1));
}

}  // namespace glim

/// Read by the thread sanitizer when a test program starts; programs built without it never ask. The sanitizer cannot
/// see the locks inside libraries that were built without it, such as the one with which SDL shares its pixel formats
/// between the threads that decode pictures, and would take the memory that such a library hands from thread to
/// thread for a race. It is told to disregard what the library allocates and frees.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libSDL2-2.0.so.0\n";
}
