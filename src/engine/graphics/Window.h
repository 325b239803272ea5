#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"

struct SDL_Window;

namespace glim {

struct WindowOptions {
    std::string title;
    int width = 0;
    int height = 0;
    bool fullscreen = false;
    /// Draws off screen, and needs no display.
    bool hidden = false;
};

struct WindowEvent {
    enum class Kind { FingerDown, FingerMove, FingerUp, BackKey, MenuKey, Resized, Minimised, Restored, Quit };

    Kind kind = Kind::Quit;
    /// The mouse is finger 0; fingers on a touch screen count from 1.
    int finger = 0;
    /// In pixels from the window's bottom left corner.
    Vec2 position{};
};

/// A window with a current OpenGL ES 2 context. One at a time; it must outlive every texture and program.
class Window {
public:
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool isOpen() const { return m_context != nullptr; }
    /// Why the window did not open, as one line for the player.
    const std::string& getError() const { return m_error; }

    Size getPixelSize() const;
    /// Shows the frame just drawn, in step with the display where there is one.
    void present();
    /// The next pending event. Keys are reported on release.
    std::optional<WindowEvent> pollEvent();

private:
    bool open(const WindowOptions& options);
    bool fail(const std::string& what);

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_videoStarted = false;
    std::string m_error;
};

}  // namespace glim
