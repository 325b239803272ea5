#include "engine/Engine.h"

#include <malloc.h>

#include <algorithm>

#include "engine/actions/ActionRunner.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Input.h"
#include "engine/io/FileSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace glim {
namespace {

constexpr int kMostStepsAtOnce = 5;
/// A display near 60 Hz gets exactly one step a frame, in spite of the jitter in measuring its frames.
constexpr double kJitterSeconds = 0.002;

/// Lets a scene's pictures take the memory that the last one's left. By itself the GNU allocator keeps a heap for each
/// thread, where what one has freed is of no use to the others, and fresh pages cost more than decoding into them.
void shareOneHeap() {
#ifdef __GLIBC__
    constexpr int kLargestPictureBytes = 32 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, kLargestPictureBytes);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargestPictureBytes);
#endif
}

}  // namespace

std::unique_ptr<Engine> Engine::start(const EngineOptions& options, std::string& error) {
    shareOneHeap();
    auto window = std::make_unique<Window>(options.window);
    if (!window->isOpen()) {
        error = window->getError();
        return nullptr;
    }
    std::unique_ptr<Engine> engine(new Engine(std::move(window)));

    // Services end latest first, so those that all the others lean on are made first.
    service<Clock>().setWallTime(options.wallMilliseconds, options.utcOffsetSeconds);
    service<Random>().setSeed(options.seed);
    service<FileSystem>().configure(options.resourceFolder, options.writableFolder);
    service<Scheduler>();
    service<Renderer>();
    director().setSurfaceSize(engine->window().getPixelSize());
    return engine;
}

Engine::Engine(std::unique_ptr<Window> window) : m_window(std::move(window)) {}

Engine::~Engine() {
    // The nodes go while every service is still there for them.
    director().clearStage();
    service<ActionRunner>().update(0);
    drainReleasePool();
    m_application.reset();
    shutDownServices();
}

bool Engine::launch(std::unique_ptr<Application> application) {
    m_application = std::move(application);
    return m_application->onLaunch();
}

void Engine::enterBackground() {
    if (std::exchange(m_inBackground, true)) return;
    service<Input>().cancelAllTouches();
    if (m_application) m_application->onBackground();
}

void Engine::enterForeground() {
    if (!std::exchange(m_inBackground, false)) return;
    m_unsteppedSeconds = 0;
    if (m_application) m_application->onForeground();
}

void Engine::step() {
    if (!director().isAnimating()) return;
    service<Clock>().tick();
    director().switchToNextScene();
    service<Input>().deliverMoves();
    service<ActionRunner>().update(kStepSeconds);
    service<Scheduler>().update(kStepSeconds);
    drainReleasePool();
}

int Engine::advance(double realSeconds) {
    if (!director().isAnimating()) return 0;
    m_unsteppedSeconds = std::min(m_unsteppedSeconds + std::max(realSeconds, 0.0), kMostStepsAtOnce * kStepSeconds);
    int steps = 0;
    for (; m_unsteppedSeconds > kStepSeconds - kJitterSeconds; ++steps) {
        m_unsteppedSeconds -= kStepSeconds;
        step();
    }
    return steps;
}

void Engine::draw() {
    auto& renderer = service<Renderer>();
    renderer.beginFrame(director().getViewport(), visibleSize());
    if (Scene* scene = director().getRunningScene()) scene->visit(renderer, {});
    renderer.endFrame();
}

}  // namespace glim
