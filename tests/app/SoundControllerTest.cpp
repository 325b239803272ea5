/*
 * Plays rows of the sound table through the shared controller and compares its answers with what
 * the recorder heard. A call to play gives the sound's number, or -1 if nothing starts at once:
 * because the id is blocked, has no file or has a delay. Each recording lasts 0.5 s, so waits
 * longer than that tell a row's own cut-off or a loop from the end of the file.
 */
#include "app/AppTest.h"
#include "app/HVUtils.h"
#include "bridge/Sound.h"

namespace glim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class SoundController : public AppTest {
protected:
    // Files exist for these four groups alone, which leaves a row of another group, such as P006,
    // without any.
    SoundController() {
        for (const char* group : {"Common", "Home", "P001", "P002"}) addSounds(group);
    }

    TQAudioControllerT& sound = Common::sound();
};

TEST_F(SoundController, AnOrderedRowWalksItsFilesAndWaitsForItsOwnCutOff) {
    // The three rounds walk the row's two files and come round to the first again. While the row
    // runs, it refuses itself and also P002:017.
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(sound.play("P002:016"), 0);
        wait(3.9);
        EXPECT_TRUE(sound.isPlaying("P002:016")) << "the recording is over, but not the row's 4 s";
        EXPECT_EQ(sound.play("P002:016"), -1);
        EXPECT_EQ(sound.play("P002:017"), -1);
        wait(0.4);
    }
    // Clearing also forgets the place in the row. The fourth play would have been Yonna_002, but
    // it is Yonna_028 again.
    sound.clearAllExcept();
    sound.play("P002:016");
    EXPECT_THAT(recorder().sounds(), ElementsAre("sound/Yonna_028.mp3", "sound/Yonna_002.mp3", "sound/Yonna_028.mp3",
                                                 "sound/Yonna_028.mp3"));
}

TEST_F(SoundController, ARandomRowUsesAllItsFilesButNoneTwiceRunning) {
    std::set<std::string> heard;
    std::string last;
    for (int i = 0; i < 100; ++i) {
        const std::string file = sound.getSoundFilePath("Home:041");
        // Comparing with the previous draw catches a repeat. A hundred draws among six files make
        // it practically certain that each turns up.
        ASSERT_NE(file, last);
        heard.insert(last = file);
    }
    EXPECT_THAT(heard, SizeIs(6));
}

TEST_F(SoundController, ADelayedLoopStartsLateAndIsCutOff) {
    // Nothing has started when play returns, so the sound's number has to be fetched later, from
    // getFreeConParam.
    EXPECT_EQ(sound.play("Common:025", 1, 0.3f, true), -1);
    wait(0.25);
    EXPECT_FALSE(sound.isPlaying("Common:025"));
    wait(1);
    const int audioId = sound.getFreeConParam("Common:025").audioId;
    // At 1.25 s the sound has run for almost a second, longer than its file, so it loops. The
    // cut-off of 1 s, counted from the start at 0.3 s, ends it at 1.3 s.
    EXPECT_TRUE(QFUtils::isEffectPlaying(audioId));
    wait(0.3);
    EXPECT_FALSE(QFUtils::isEffectPlaying(audioId));
}

TEST_F(SoundController, StoppingCancelsADelayedStartAndLiftsABlock) {
    sound.play("Common:001", 0, 0.3f, false);
    sound.stop("Common:001");
    wait(1);
    EXPECT_THAT(recorder().sounds(), IsEmpty());

    sound.play("Common:popup");
    // The row blocks a repeat until its time is over; stopping it must end the block as well as
    // the sound.
    EXPECT_EQ(sound.play("Common:popup"), -1);
    sound.stop("Common:popup");
    EXPECT_GE(sound.play("Common:popup"), 0);
}

TEST_F(SoundController, AFadeEndsTheSoundAndCallsBackEvenWithoutOne) {
    int ended = 0;
    sound.play("Common:025");
    sound.setVolumeFadeTo("Common:025", 1, 0, 0, true, [&] { ++ended; });
    // Common:030 is not playing, yet its callback has to come, or a caller waiting for the fade
    // would hang.
    sound.setVolumeFadeTo("Common:030", 1, 0, 0, true, [&] { ++ended; });
    wait(0.8);
    EXPECT_TRUE(sound.isPlaying("Common:025"));
    wait(0.4);
    EXPECT_FALSE(sound.isPlaying("Common:025"));
    EXPECT_EQ(ended, 2);
}

TEST_F(SoundController, ClearingEndsAllButTheKeptSounds) {
    const int dropped = sound.play("Common:025");
    sound.play("Common:030");
    // An id that is not in the table may be among the kept ones and changes nothing for the
    // others.
    sound.clearAllExcept({"Common:030", "Nowhere:001"});
    EXPECT_FALSE(QFUtils::isEffectPlaying(dropped));
    EXPECT_TRUE(sound.isPlaying("Common:030"));
    EXPECT_GE(sound.play("Common:025"), 0);
}

TEST_F(SoundController, ALoopStartedTwiceIsStillTheIdsToEnd) {
    const std::string id = "Common:025";
    const std::function<void()> enders[] = {
        [&] { sound.stop(id); },
        [&] {
            sound.setVolumeFadeTo(id, 0.2f, 0, 0, true);
            wait(0.5);
        },
    };
    for (const auto& end : enders) {
        sound.play(id, 0, 0.3f, true);
        wait(0.5);
        const int first = sound.getFreeConParam(id).audioId;
        sound.play(id, 0, 0.3f, true);
        wait(0.5);
        // The controller's record now shows the second loop's number, while the first loop goes on
        // under the same id.
        const int second = sound.getFreeConParam(id).audioId;
        ASSERT_NE(first, second);
        sound.clearAllExcept({id});
        // Twice the length of a recording, so whatever still sounds afterwards is looping.
        wait(kSoundSeconds * 2);

        // Stopped past the controller, the newest sound is gone, but the id must still count as
        // playing and the ender must still reach the older loop.
        QFUtils::stopEffect(second);
        EXPECT_TRUE(sound.isPlaying(id)) << "the first loop still sounds";
        end();
        EXPECT_FALSE(QFUtils::isEffectPlayingOrPaused(first));
        EXPECT_FALSE(sound.isPlaying(id));
    }
}

TEST_F(SoundController, IdsWithoutARowOrAFileAreSilentAndNoFailure) {
    EXPECT_EQ(sound.play("Common:017"), -1);
    EXPECT_EQ(sound.play("P006:023"), -1);
    // Neither a sound nor a report of something missing may be recorded.
    EXPECT_THAT(recorder().take(), IsEmpty());
}

TEST_F(SoundController, VoicesSpeakOneAtATimeAndIgnoreTheirRowsCutOff) {
    HVUtils::playVoice("P002:001");
    HVUtils::playVoice("P002:002");
    // Just past the recording's own length, which is enough because a voice does not wait for its
    // row's cut-off. Of the four voices asked for, two are heard.
    wait(kSoundSeconds + 0.1);
    HVUtils::playVoice("P002:003", 0, 2);
    wait(1);
    HVUtils::playVoice("P002:004", 0, 2);
    EXPECT_THAT(recorder().sounds(), ElementsAre("sound/Mirelprincess_001.mp3", "sound/Otherprincess_001.mp3"));
}

}  // namespace
}  // namespace glim
