// Plays the whole game by touches, times frames all along the way, and prints a row for each scene.
// The figures of Floor.cpp come on standard input; scripts/bench runs the two together.
#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>

#include "app/Common.h"
#include "engine/core/BackgroundWork.h"
#include "engine/graphics/Renderer.h"
#include "play/routines/WholeGame.h"
#include "support/Allocations.h"
#include "support/FrameMeter.h"

namespace glim {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr double kStepMs = kStepSeconds * 1000;
/// Of each so many steps, the first few are drawn. The very first is not timed: it pays for those that were skipped.
constexpr int kStride = 40;
constexpr int kDrawnInAStride = 4;
/// Spent in the scenes that the play leaves too soon to be timed.
constexpr double kLingerSeconds = 20;

double millisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

struct Samples {
    std::vector<double> frameMs;
    std::vector<double> touchingMs;
    std::vector<int> drawCalls;
    std::vector<std::int64_t> idleAllocations;
    double loadMs = 0;
    long residentMb = 0;
};

/// What the process holds in memory now.
long residentMegabytes() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE) >> 20;
}

class TimedChild : public Child {
public:
    void drawFrame() {
        engine().draw();
        engine().window().present();
        service<Renderer>().finish();
    }

    std::map<GameNumber, Samples> samples;

private:
    void takeStep() override {
        const auto start = Stopwatch::now();
        const auto allocatedBefore = allocationCount();
        const bool wasBetweenScenes = isLoading() && scene() == GameNumber::None;
        Child::takeStep();
        service<BackgroundWork>().waitUntilIdle();

        if (wasBetweenScenes && m_hasLeftTheSplash) timeLoad(millisecondsSince(start));
        // As in the game, the curtain is drawn: GL keeps the last scene's textures until it has drawn something else.
        if (wasBetweenScenes) drawFrame();
        m_hasLeftTheSplash |= scene() != GameNumber::None;
        if (scene() != GameNumber::None) {
            long& peak = samples[scene()].residentMb;
            peak = std::max(peak, residentMegabytes());
        }
        const int place = m_steps++ % kStride;
        if (isLoading() || scene() == GameNumber::None || place >= kDrawnInAStride) return;

        drawFrame();
        if (place == 0) return;
        const double milliseconds = millisecondsSince(start);
        const auto allocations = allocationCount() - allocatedBefore;
        Samples& mine = samples[scene()];
        mine.frameMs.push_back(milliseconds);
        mine.drawCalls.push_back(service<Renderer>().getDrawCallCount());
        isTouching() ? mine.touchingMs.push_back(milliseconds) : mine.idleAllocations.push_back(allocations);
    }

    /// The work that a load takes, the workers' included, and the steps that it waits, whichever is longer.
    void timeLoad(double stepMs) {
        m_loadWorkMs += stepMs;
        m_loadWaitMs += kStepMs;
        if (scene() == GameNumber::None) return;
        double& longest = samples[scene()].loadMs;
        longest = std::max({longest, std::exchange(m_loadWorkMs, 0), std::exchange(m_loadWaitMs, 0)});
    }

    int m_steps = 0;
    bool m_hasLeftTheSplash = false;
    double m_loadWorkMs = 0;
    double m_loadWaitMs = 0;
};

void printRow(GameNumber scene, const Samples& samples, double floorMs) {
    const double median = percentile(samples.frameMs, 50);
    fmt::print("{:2} {:16} {:6} {:9.2f} {:7.2f} {:7.2f} {:9.2f} {:6} {:>11} {:8.0f} {:8}\n", toInt(scene),
               Common::getGameName(scene), samples.frameMs.size(), median, median / floorMs,
               percentile(samples.frameMs, 99) / floorMs, percentile(samples.touchingMs, 50) / floorMs,
               percentile(samples.drawCalls, 50),
               fmt::format("{}/{}", percentile(samples.idleAllocations, 50), percentile(samples.idleAllocations, 100)),
               samples.loadMs, samples.residentMb);
}

}  // namespace
}  // namespace glim

int main() {
    using namespace glim;
    std::map<std::string, double> floor;
    for (std::string name; std::cin >> name;) std::cin >> floor[name];

    const auto start = Stopwatch::now();
    TimedChild child;
    child.drawFrame();
    const double firstFrameMs = millisecondsSince(start);

    playEveryGame(child);
    keepAndHangPhoto(child);
    for (const GameNumber brief : {GameNumber::P011Album, GameNumber::P013Welcome}) {
        child.enter(brief);
        child.wait(kLingerSeconds);
    }

    fmt::print("Ratios are to the floor's busy scene of {:.2f} ms.\n", floor["scene"]);
    fmt::print("   scene            frames median ms  median     p99  touching  calls idle allocs  load ms  peak MB\n");
    for (const auto& [scene, samples] : child.samples) printRow(scene, samples, floor["scene"]);
    fmt::print("Idle allocations are the median and the most in a frame that no finger touched.\n");

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    fmt::print("First frame: {:.0f} ms, {:.2f} times the floor's.\n", firstFrameMs,
               firstFrameMs / floor["first_frame"]);
    fmt::print("Peak memory: {} MB.\n", usage.ru_maxrss / 1024);
}
