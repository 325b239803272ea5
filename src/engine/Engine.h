#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/graphics/Window.h"

namespace glim {

/// The game, as the engine sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Sets the design resolution and runs the first scene; false when the game cannot start.
    virtual bool onLaunch() = 0;
    virtual void onBackground() {}
    virtual void onForeground() {}
};

/// All that the host decides for a run.
struct EngineOptions {
    WindowOptions window;
    std::string resourceFolder;
    std::string writableFolder;
    std::uint64_t seed = 1;
    std::int64_t wallMilliseconds = 0;
    int utcOffsetSeconds = 0;
};

/// One run of the game: it owns the window, the application and every service. Only one exists at a time.
///
/// The host hands fingers and keys to `service<Input>()`, a new surface size to `director()`, and the wall time to
/// `service<Clock>()`; then it calls `advance` and `draw`, until `director().hasEnded()`.
class Engine {
public:
    /// Null when there is no display or no OpenGL ES 2; `error` then says which.
    static std::unique_ptr<Engine> start(const EngineOptions& options, std::string& error);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Window& window() { return *m_window; }

    bool launch(std::unique_ptr<Application> application);
    /// Fingers that are down are cancelled. Repeated calls do nothing.
    void enterBackground();
    void enterForeground();

    /// Runs the logic for one step of 1/60 s: finger moves, actions, timers, and then the release pool.
    void step();
    /// Takes the steps that are due after `realSeconds`, and gives their number. Time beyond a few steps is dropped,
    /// so a stall slows the game rather than making it jump.
    int advance(double realSeconds);
    /// Draws the stage into the window's back buffer; the host presents it.
    void draw();

private:
    explicit Engine(std::unique_ptr<Window> window);

    std::unique_ptr<Window> m_window;
    std::unique_ptr<Application> m_application;
    double m_unsteppedSeconds = 0;
    bool m_inBackground = false;
};

}  // namespace glim
