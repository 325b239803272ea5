#pragma once

#include <chrono>

#include "DesktopServices.h"
#include "engine/Engine.h"

namespace glim {

/// Feeds the engine with the window's events and the real time, and shows its frames.
class MainLoop {
public:
    /// Also stands in for the Java side, so it must exist before the game is launched.
    explicit MainLoop(Engine& engine);

    /// Returns when the window is closed or the game ends.
    void run();

private:
    /// The game stands still under the box.
    int ask(const MessageBox& box);
    void handleEvents(const std::function<void(const WindowEvent&)>& onInput);
    void showFrame();
    void handleWindowChange(const WindowEvent& event);
    static void handleInput(const WindowEvent& event);

    Engine& m_engine;
    DesktopServices m_services;
    std::chrono::steady_clock::time_point m_advancedAt;
    bool m_minimised = false;
};

}  // namespace glim
