/*
 * Opens an SDL window with an OpenGL ES 2 context and turns SDL's events into the engine's own.
 * open goes through hints, video subsystem, context attributes, window and context in that order,
 * and stops at the first failure with a message in m_error. The members record how far it got, and
 * the destructor undoes just that, in reverse. pollEvent passes SDL's events through translate,
 * which gives pointer positions in drawable pixels with y pointing up.
 */
#include "engine/graphics/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <string_view>
#include <vector>

namespace glim {
namespace {

using Kind = WindowEvent::Kind;

constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 180;

/// With no display SDL falls back on a driver that shows nothing, which only a hidden window wants.
bool fellBackOnNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in the environment was asked for, so it does not count as a fallback.
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

/// Mesa's drivers lose their tables, and leak them, when they are unloaded with the last context.
void keepDriversLoaded() {
    std::vector<std::string> libraries;
    const auto collect = [](dl_phdr_info* library, size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        // Zero tells dl_iterate_phdr to go on to the next library; another value would end the
        // walk.
        return 0;
    };
    dl_iterate_phdr(collect, &libraries);
    // RTLD_NOLOAD finds only what is already loaded, and RTLD_NODELETE marks it to stay until the
    // process ends.
    for (const std::string& path : libraries) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

// SDL chooses the window's pixel format from these attributes, so they must be set after the video
// subsystem starts and before the window is created.
void requestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

std::optional<WindowEvent> fromWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        // SDL sends this for every change of size, while its plain resized event leaves out
        // changes that the program made itself.
        case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowEvent{Kind::Resized};
        case SDL_WINDOWEVENT_MINIMIZED: return WindowEvent{Kind::Minimised};
        // A minimised window may come back maximised, so both events count as a return.
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return WindowEvent{Kind::Restored};
        default: return std::nullopt;
    }
}

std::optional<WindowEvent> fromKey(SDL_Keycode key) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return WindowEvent{Kind::BackKey};
    if (key == SDLK_MENU || key == SDLK_APPLICATION) return WindowEvent{Kind::MenuKey};
    return std::nullopt;
}

/// On a dense display the mouse counts in larger units than pixels.
WindowEvent fromMouse(Kind kind, int x, int y, SDL_Window* window, Size pixels) {
    int width = 1;
    int height = 1;
    // With 800 x 600 units over 1600 x 1200 pixels, the mouse at (100, 50) becomes (200, 1100): x
    // doubles, and y is first measured from the bottom as 550.
    SDL_GetWindowSize(window, &width, &height);
    return {kind, 0, {x * pixels.width / width, (height - y) * pixels.height / height}};
}

std::optional<WindowEvent> fromFinger(Kind kind, const SDL_TouchFingerEvent& event, Size pixels) {
    // Touches on a trackpad are not places on the screen; its pointer arrives as mouse events
    // instead.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
    constexpr SDL_FingerID kIdMask = 0xfffffff;
    // SDL's finger ids have 64 bits. The low 28 fit an int, and adding 1 keeps id 0 apart from the
    // mouse, which is finger 0.
    const int finger = static_cast<int>(event.fingerId & kIdMask) + 1;
    // SDL gives fractions of the window from its top left corner: (0.25, 0.25) in 800 x 600 pixels
    // becomes (200, 450).
    return WindowEvent{kind, finger, {event.x * pixels.width, (1 - event.y) * pixels.height}};
}

std::optional<WindowEvent> translate(const SDL_Event& event, SDL_Window* window, Size pixels) {
    switch (event.type) {
        case SDL_QUIT: return WindowEvent{Kind::Quit};
        case SDL_WINDOWEVENT: return fromWindow(event.window);
        case SDL_KEYUP: return fromKey(event.key.keysym.sym);
        case SDL_FINGERDOWN: return fromFinger(Kind::FingerDown, event.tfinger, pixels);
        case SDL_FINGERMOTION: return fromFinger(Kind::FingerMove, event.tfinger, pixels);
        case SDL_FINGERUP: return fromFinger(Kind::FingerUp, event.tfinger, pixels);
        case SDL_MOUSEMOTION:
            // Motion counts as a finger only while the left button is held, as a finger that
            // hovers has no event.
            if (!(event.motion.state & SDL_BUTTON_LMASK)) return std::nullopt;
            return fromMouse(Kind::FingerMove, event.motion.x, event.motion.y, window, pixels);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return fromMouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::FingerDown : Kind::FingerUp, event.button.x,
                             event.button.y, window, pixels);
        default: return std::nullopt;
    }
}

}  // namespace

Window::Window(const WindowOptions& options) {
    // The swap interval belongs to the current context, so it can be set only once open has made
    // one. A hidden window does not wait for the display.
    if (open(options)) SDL_GL_SetSwapInterval(options.hidden ? 0 : 1);
}

Window::~Window() {
    // This comes before the context is deleted, while its drivers are still among the loaded
    // libraries.
    keepDriversLoaded();
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::open(const WindowOptions& options) {
    // Hints outlive a window, so the override set for an earlier hidden one would otherwise hide
    // this one too.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (options.hidden) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody polls a hidden window, so a signal must not be turned into an event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.hidden ? "1" : "0");
    // Otherwise SDL would also report touches as mouse events, and one touch would arrive as two
    // fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front is delivered as well, not swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    m_videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!m_videoStarted) return fail("No display was found");
    if (!options.hidden && fellBackOnNoDisplay()) {
        m_error = "No display was found.";
        return false;
    }

    requestContext();
    Uint32 flags = SDL_WINDOW_OPENGL;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, flags);
    if (!m_window) return fail("No OpenGL ES 2 window could be opened");
    if (!options.hidden) SDL_SetWindowMinimumSize(m_window, kSmallestWidth, kSmallestHeight);

    m_context = SDL_GL_CreateContext(m_window);
    return m_context || fail("OpenGL ES 2 is not available");
}

// Returns false so that open can end with its result. It must run before another SDL call can
// replace the error text.
bool Window::fail(const std::string& what) {
    m_error = what + ": " + SDL_GetError();
    return false;
}

Size Window::getPixelSize() const {
    int width = 0;
    int height = 0;
    if (m_window) SDL_GL_GetDrawableSize(m_window, &width, &height);
    return {width, height};
}

void Window::present() {
    SDL_GL_SwapWindow(m_window);
}

std::optional<WindowEvent> Window::pollEvent() {
    // Events without a translation are passed over here, so an empty result means that the queue
    // has run dry.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (const auto translated = translate(event, m_window, getPixelSize())) return translated;
    }
    return std::nullopt;
}

}  // namespace glim
