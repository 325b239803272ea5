/*
 * Plays generated waves through the audio service, with and without an output device. Without one,
 * the passing steps decide when a sound is over, so its length can be counted exactly. With the
 * disk driver, the mixed samples go to a file that the test reads back and measures. The driver is
 * chosen by an environment variable, which has to be set before the device is opened.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/io/FileSystem.h"
#include "support/EngineTest.h"
#include "support/Sounds.h"

namespace glim {
namespace {

using State = Audio::State;
using testing::ElementsAre;

class AudioTest : public EngineTest {
protected:
    AudioTest() { addFile("half.wav", steadyWave(0.5)); }
    // The environment belongs to the whole process, so the choice of driver would otherwise carry
    // over into later tests.
    ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }
    static Audio& audio() { return service<Audio>(); }
};

TEST_F(AudioTest, WithoutADeviceSoundsTakeTheirTimeAndPausesDoNotCount) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_FALSE(audio().openDevice());
    const int once = audio().play("half.wav");
    const int paused = audio().play("half.wav");
    const int loop = audio().play("half.wav", true);
    EXPECT_EQ(once, 0);

    // Half a second is 30 steps: 20 and 9 leave the sound playing, and one more ends it. The
    // paused sound has used up 20, so after its long rest it lasts exactly 10 more.
    step(20);
    audio().pause(paused);
    step(9);
    EXPECT_EQ(audio().getState(once), State::Playing);
    step();
    EXPECT_EQ(audio().getState(once), State::Unknown);

    wait(2);
    audio().resume(paused);
    step(9);
    EXPECT_EQ(audio().getState(paused), State::Playing);
    step();
    EXPECT_EQ(audio().getState(paused), State::Unknown);

    EXPECT_EQ(audio().getState(loop), State::Playing);
    audio().unload("half.wav");
    EXPECT_EQ(audio().getState(loop), State::Unknown);
    // Numbers run on from 0 and are not handed out again, so an old id cannot come to mean a newer
    // sound. The unloaded file can also be played again.
    EXPECT_EQ(audio().play("half.wav"), 3);
}

// The three files fail in different ways: absent, not decodable, and cut short after a sound
// beginning.
TEST_F(AudioTest, ABadFileGivesNoSoundAndOneLine) {
    addFile("noise.mp3", std::string(4000, 'x'));
    addFile("cut.wav", steadyWave(0.5).substr(0, 3000));
    for (const char* file : {"none.mp3", "noise.mp3", "cut.wav"}) EXPECT_EQ(audio().play(file), Audio::kNoSound);
    EXPECT_THAT(recorder().missing(), ElementsAre("none.mp3", "noise.mp3", "cut.wav"));
    EXPECT_TRUE(recorder().sounds().empty());
}

TEST_F(AudioTest, StreamedAndDecodedLoopsReachTheDeviceAtTheirVolumesWithoutAGap) {
    const std::string output = temporaryFolder() + "output.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    addFile("short.wav", steadyWave(0.01, 8000));
    ASSERT_TRUE(audio().openDevice());
    const int replaced = audio().play("half.wav", true);
    audio().pause(replaced);
    audio().stop(replaced);
    audio().play("short.wav", true, 0.375f);
    audio().play("short.wav", true, 0.125f);

    constexpr size_t kSeveralLoops = 8000;
    std::vector<int16_t> heard;
    // The device writes at its own pace, so the file is read afresh until enough has arrived, for
    // about 20 seconds at the longest.
    for (int tries = 0; tries < 1000 && heard.size() < kSeveralLoops; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const std::string bytes = service<FileSystem>().read(output).value_or("");
        heard.resize(bytes.size() / 2);
        std::ranges::copy_n(bytes.data(), std::ssize(heard) * 2, reinterpret_cast<char*>(heard.data()));
        // Drops the start, where fewer than both loops are heard. The louder one alone gives 3000,
        // under the limit of 3500, and together they give 3000 + 1000 = 4000.
        heard.erase(heard.begin(), std::ranges::find_if(heard, [](int16_t sample) { return sample > 3500; }));
    }
    ASSERT_GE(heard.size(), kSeveralLoops);
    // A gap between two rounds of a loop, or a loop dropping out, would show as samples far from
    // 4000.
    EXPECT_EQ(std::ranges::count_if(heard, [](int16_t sample) { return std::abs(sample - 4000) > 2; }), 0);
}

}  // namespace
}  // namespace glim
