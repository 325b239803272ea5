/*
 * Drives the game in real time: each round serves pending prompts, sets the game's clock, passes
 * on the window's events and advances the engine by the time that has passed. A prompt makes
 * serve() call back into ask(), which runs a second loop inside the first until the player
 * answers. Both loops share the handling of window changes, but ask() sends input to the box and
 * never advances the engine. `m_advancedAt` marks the time up to which the engine has been fed.
 */
#include "MainLoop.h"

#include <climits>
#include <thread>

#include "MessageBoxView.h"
#include "SystemTime.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace glim {
namespace {

using Kind = WindowEvent::Kind;
using Stopwatch = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kNapUntilNextStep(1);
constexpr std::chrono::milliseconds kNapUnderBox(20);
constexpr std::chrono::milliseconds kNapWhileMinimised(100);

void setGameClock() {
    const SystemTime time = SystemTime::now();
    service<Clock>().setWallTime(time.milliseconds, time.utcOffsetSeconds);
}

}  // namespace

MainLoop::MainLoop(Engine& engine) : m_engine(engine), m_services([this](const MessageBox& box) { return ask(box); }) {}

void MainLoop::run() {
    m_advancedAt = Stopwatch::now();
    while (!director().hasEnded()) {
        m_services.serve();
        setGameClock();
        handleEvents(handleInput);

        const auto now = Stopwatch::now();
        // The mark moves on even while minimised, so the time that the engine is not given is
        // dropped, not saved up.
        const std::chrono::duration<double> elapsed = now - std::exchange(m_advancedAt, now);
        // A frame is shown only if advance() returns more than 0. Otherwise the short nap keeps
        // the loop from spinning.
        if (!m_minimised && m_engine.advance(elapsed.count()) > 0)
            showFrame();
        else
            std::this_thread::sleep_for(m_minimised ? kNapWhileMinimised : kNapUntilNextStep);
    }
}

int MainLoop::ask(const MessageBox& box) {
    Scene* stage = director().getRunningScene();
    if (!stage) return MessageBox::kDismissed;
    // Later events go to the box, so the game would not hear a finger lift that was down when the
    // box opened.
    service<Input>().cancelAllTouches();

    const auto view = makeRef<MessageBoxView>(box);
    stage->addChild(view, INT_MAX);
    while (!view->getAnswer() && !director().hasEnded()) {
        setGameClock();
        handleEvents([&](const WindowEvent& event) { view->handle(event); });
        if (!m_minimised) showFrame();
        std::this_thread::sleep_for(kNapUnderBox);
    }
    view->removeFromParent();
    // Leaves out the time spent under the box. Otherwise the next round would hand it to the
    // engine in one piece.
    m_advancedAt = Stopwatch::now();
    return view->getAnswer().value_or(MessageBox::kDismissed);
}

void MainLoop::showFrame() {
    m_engine.draw();
    m_engine.window().present();
}

// Each event goes to both handlers, window changes first, so that quitting, resizing and
// minimising also work while a box is open.
void MainLoop::handleEvents(const std::function<void(const WindowEvent&)>& onInput) {
    while (const auto event = m_engine.window().pollEvent()) {
        handleWindowChange(*event);
        onInput(*event);
    }
}

void MainLoop::handleWindowChange(const WindowEvent& event) {
    switch (event.kind) {
        case Kind::Quit: director().end(); break;
        case Kind::Resized: director().setSurfaceSize(m_engine.window().getPixelSize()); break;
        case Kind::Minimised:
            m_minimised = true;
            m_engine.enterBackground();
            break;
        case Kind::Restored:
            if (std::exchange(m_minimised, false)) m_advancedAt = Stopwatch::now();
            m_engine.enterForeground();
            break;
        default: break;
    }
}

void MainLoop::handleInput(const WindowEvent& event) {
    Input& input = service<Input>();
    const Vec2 point = director().convertToWorld(event.position);
    switch (event.kind) {
        case Kind::FingerDown:
            // What lies behind the bars around the picture is out of sight, and so out of reach.
            if (visibleRect().contains(point)) input.touchDown(event.finger, point);
            break;
        case Kind::FingerMove: input.touchMove(event.finger, visibleRect().clamp(point)); break;
        case Kind::FingerUp:
            // touchUp() takes no position, so the finger is first moved to where it was lifted,
            // held within the visible picture.
            input.touchMove(event.finger, visibleRect().clamp(point));
            input.touchUp(event.finger);
            break;
        case Kind::BackKey: input.keyReleased(Key::Back); break;
        case Kind::MenuKey: input.keyReleased(Key::Menu); break;
        default: break;
    }
}

}  // namespace glim
