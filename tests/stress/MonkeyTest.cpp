// A long run: GLIMMERDALE_MONKEY_SECONDS=1600 GLIMMERDALE_MONKEY_SEED=7 ./test sanitize -R Monkey
#include <gmock/gmock.h>

#include "app/Common.h"
#include "engine/graphics/Texture.h"
#include "stress/Monkey.h"
#include "support/Child.h"
#include "support/Effort.h"

namespace glim {
namespace {

constexpr double kMostSecondsAVisit = 300;

/// Visits the scene again and again until `seconds` of game time have passed.
void letLoose(GameNumber scene, int seed, double seconds) {
    const std::array<Size, 3> sizes{{{512, 384}, {682, 384}, {800, 360}}};
    Child child({.harness = {.size = sizes[seed % sizes.size()], .seed = static_cast<std::uint64_t>(seed)},
                 .settings = {{"total_stars", 12}}});
    Monkey monkey(child, seed * 100 + toInt(scene));
    for (const auto& clock = service<Clock>(); clock.runSeconds() < seconds;) {
        child.enter(scene);
        monkey.playFor(std::min(kMostSecondsAVisit, seconds - clock.runSeconds()));
        const bool isBack = monkey.findTheMap();
        if (!isBack) child.look("stuck");
        ASSERT_TRUE(isBack) << "stuck in scene " << toInt(Player::scene()) << " at " << clock.runSeconds() << " s";
    }
    // Only what the monkey itself made up may be missing.
    EXPECT_THAT(child.recorder().missing(), testing::Each(testing::AnyOfArray(Monkey::strayAnswers())));
}

using MonkeyIn = testing::TestWithParam<int>;

TEST_P(MonkeyIn, BreaksNothingAndCanAlwaysGoHome) {
    letLoose(static_cast<GameNumber>(GetParam()), effortFrom("GLIMMERDALE_MONKEY_SEED", 1),
             effortFrom("GLIMMERDALE_MONKEY_SECONDS", 60));
}

INSTANTIATE_TEST_SUITE_P(, MonkeyIn, testing::Range(1, kGameCount + 1),
                         [](const auto& info) { return Common::getGameName(static_cast<GameNumber>(info.param)); });

/// A run that once found a fault, kept so that the fault stays mended.
struct KeptRun {
    GameNumber scene;
    int seed;
    double seconds;
};

constexpr KeptRun kKeptRuns[] = {
    // The group photo, waiting for the picker, took a made-up answer for a photo's path.
    {GameNumber::P005TakePhoto02, 11, 1560},
};

void PrintTo(const KeptRun& run, std::ostream* out) {
    *out << Common::getGameName(run.scene) << " with seed " << run.seed << " for " << run.seconds << " s";
}

using MonkeyRun = testing::TestWithParam<KeptRun>;

TEST_P(MonkeyRun, StillBreaksNothing) {
    letLoose(GetParam().scene, GetParam().seed, GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(, MonkeyRun, testing::ValuesIn(kKeptRuns), [](const auto& info) {
    return Common::getGameName(info.param.scene) + "Seed" + std::to_string(info.param.seed);
});

TEST(SceneSwitches, LeaveNothingBehind) {
    Child child({.harness = {.size = {512, 384}}, .settings = {{"witch_magic", true}, {"gift_last_days", "7"}}});
    const auto goRound = [&child] {
        for (int scene = 1; scene <= kGameCount; ++scene) {
            child.enter(static_cast<GameNumber>(scene));
            child.wait(1);
        }
        // The album is the one scene whose content does not depend on chance.
        child.enter(GameNumber::P011Album);
        child.wait(1);
        return std::pair(Object::liveCount(), Texture::totalBytes());
    };

    const auto afterFirstRound = goRound();
    for (int switches = kGameCount; switches < effortFrom("GLIMMERDALE_SWITCHES", 2 * kGameCount);) {
        ASSERT_EQ(goRound(), afterFirstRound) << "after " << switches << " switches";
        switches += kGameCount;
    }
}

}  // namespace
}  // namespace glim
