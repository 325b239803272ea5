/*
 * Checks music and effects through the volume that can be heard, which is separate from the volume
 * that was asked for. Mute switches and the game's pause bring the audible volume to 0 while the
 * sound goes on playing, and fades keep moving the remembered volume underneath. Effects must be
 * added before they can be played by their bare name.
 */
#include <gmock/gmock.h>

#include "bridge/Sound.h"
#include "engine/audio/Audio.h"
#include "support/EngineTest.h"
#include "support/Sounds.h"

namespace glim {
namespace {

using namespace QFUtils;

class SoundTest : public EngineTest {
protected:
    SoundTest() {
        for (const char* file : {"tune.wav", "a/pop.wav", "b/pop.wav", "ding.wav"}) addFile(file, steadyWave(0.2));
        addEffect("a/pop.wav");
    }

    static float heard(int id) { return service<Audio>().getAudibleVolume(id); }
};

TEST_F(SoundTest, EachMuteSwitchSilencesOnlyItsOwnAndOutlastsARestart) {
    const int music = playBackgroundMusic("tune.wav", 0.5f);
    const int effect = playEffect("pop", true, 0.25f);
    // Asking for the track that is already playing returns its id and leaves its volume alone, as
    // the 0.5 below shows.
    EXPECT_EQ(playBackgroundMusic("tune.wav", 1), music);

    setIsEffectMute(true);
    EXPECT_EQ(std::pair(heard(music), heard(effect)), std::pair(0.5f, 0.0f));
    setIsBGMusicMute(true);
    setIsEffectMute(false);
    EXPECT_EQ(std::pair(heard(music), heard(effect)), std::pair(0.0f, 0.25f));

    setIsEffectMute(true);
    restart();
    // The list of effects does not outlast the restart, unlike the switches, so the effect is
    // added again.
    addEffect("a/pop.wav");
    // A forced effect is heard despite the switch, whereas a plain one plays on in silence.
    EXPECT_EQ(heard(playEffectForce("pop")), 1);
    const int muted = playEffect("pop");
    EXPECT_TRUE(isEffectPlaying(muted));
    EXPECT_EQ(heard(muted) + heard(playBackgroundMusic("tune.wav", 0.5f)), 0);
    setIsBGMusicMute(false);
    // The volume asked for while the music was muted was remembered.
    EXPECT_EQ(heard(getBackgroundMusicId()), 0.5f);
}

TEST_F(SoundTest, GameSoundComesBackExceptWhatIsMuted) {
    const int music = playBackgroundMusic("tune.wav");
    const int effect = playEffect("pop", true);
    receiveAnswer(0, "", 94);
    EXPECT_EQ(heard(music) + heard(effect), 0);
    // Type 94 silences the effect without ending it, so type 76 can bring it back.
    EXPECT_TRUE(isEffectPlaying(effect));

    // The switch is set during the pause, and coming back must respect it.
    setIsBGMusicMute(true);
    receiveAnswer(0, "", 76);
    EXPECT_EQ(std::pair(heard(music), heard(effect)), std::pair(0.0f, 1.0f));
}

TEST_F(SoundTest, EffectsAreKnownByTheirBareNameAndEndWhenCleared) {
    addEffectOnce("b/pop.wav");
    addEffect("ding.wav");
    addEffect("none.wav");
    EXPECT_THAT(recorder().logLines(),
                testing::ElementsAre("QFUtils: WARNING addEffect: Not found sound file: none.wav"));
    EXPECT_THAT(recorder().missing(), testing::ElementsAre("none.wav"));
    // Both files have the bare name "pop". The first one keeps it and the second takes no index,
    // which leaves 1 for "ding".
    EXPECT_EQ(getEffectFileNameByKey("pop"), "a/pop.wav");
    EXPECT_EQ(getEffectIndexByKey("ding"), 1);
    EXPECT_EQ(playEffect("none"), -1);

    const int music = playBackgroundMusic("tune.wav");
    const int pop = playEffect("pop");
    const int ding = playEffect("ding");
    clearAllEffectExcept({"ding.wav"});
    EXPECT_FALSE(isEffectPlayingOrPaused(pop));
    // Clearing ends the sound and also forgets its name.
    EXPECT_EQ(playEffect("pop"), -1);

    pauseAllEffect();
    EXPECT_TRUE(isEffectPaused(ding));
    stopAllEffect();
    EXPECT_FALSE(isEffectPlayingOrPaused(ding));
    EXPECT_TRUE(isEffectPlaying(music));
}

TEST_F(SoundTest, AFadeRunsEvenlyAfterItsDelayUnlessBroken) {
    // Both effects loop, since the 0.2 second file would otherwise end before the fade begins.
    const int faded = playEffect("pop", true);
    const int broken = playEffect("pop", true);
    int done = 0;
    stopEffectFadeOut(faded, 1, 0.5f, [&] { done += 1; });
    const std::string key = stopEffectFadeOut(broken, 1, 0.5f, [&] { done += 10; });
    // An id of -1 has nothing to fade, but its callback still runs.
    stopEffectFadeOut(-1, 0, 0, [&] { done += 100; });

    wait(1);
    // After 1 second the delay of 0.5 has passed and half of the one-second fade is done.
    EXPECT_NEAR(heard(faded), 0.5f, 0.02f);
    breakEffectVolumeFade(key);
    wait(2);
    EXPECT_FALSE(isEffectPlaying(faded));
    EXPECT_NEAR(heard(broken), 0.5f, 0.02f);
    // The finished fade adds 1 and the invalid id 100; the missing 10 shows that a broken fade
    // does not call back.
    EXPECT_EQ(done, 101);
}

TEST_F(SoundTest, MutedMusicStaysSilentThroughAFade) {
    setIsBGMusicMute(true);
    const int music = playBackgroundMusic("tune.wav", 0.2f);
    setEffectVolumeFadeTo(music, 0.5f, 0.8f);
    // The wait is meant to run out: a single audible moment during the fade would end it early and
    // fail the test.
    EXPECT_FALSE(waitUntil([&] { return heard(music) > 0; }, 1));
    setIsBGMusicMute(false);
    EXPECT_EQ(heard(music), 0.8f);
}

TEST_F(SoundTest, AMusicFadeIsHeardWhileEffectsAreMuted) {
    setIsEffectMute(true);
    const int music = playBackgroundMusic("tune.wav", 0.2f);
    const int effect = playEffect("pop", true, 0.2f);
    setEffectVolumeFadeTo(music, 0.5f, 0.8f);
    setEffectVolumeFadeTo(effect, 0.5f, 0.8f);
    wait(0.25);
    // Halfway from 0.2 to 0.8 is 0.5.
    EXPECT_NEAR(heard(music), 0.5f, 0.03f);
    wait(0.5);
    EXPECT_EQ(std::pair(heard(music), heard(effect)), std::pair(0.8f, 0.0f));
    EXPECT_EQ(getBackgroundMusicVolume(), 0.8f);
}

TEST_F(SoundTest, FadesStaySilentWhileTheGameSoundIsPaused) {
    const int music = playBackgroundMusic("tune.wav", 0.2f);
    const int effect = playEffect("pop", true, 0.2f);
    pauseGameSound();
    setEffectVolumeFadeTo(music, 1, 0.8f);
    setEffectVolumeFadeTo(effect, 1, 0.8f);
    EXPECT_FALSE(waitUntil([&] { return heard(music) + heard(effect) > 0; }, 0.5));

    // Back from the pause, the track is heard at its remembered volume until the fade's next step.
    resumeGameSound();
    EXPECT_EQ(heard(music), 0.2f);
    wait(0.1);
    // The fade's time ran on during the pause, so 0.6 of it is over: 0.2 + 0.6 * 0.6 = 0.56.
    EXPECT_NEAR(heard(music), 0.56f, 0.03f);
    EXPECT_NEAR(heard(effect), 0.56f, 0.03f);
    wait(0.5);
    EXPECT_EQ(std::pair(heard(music), heard(effect)), std::pair(0.8f, 0.8f));

    // A fade that ends during the pause leaves its target to come back.
    pauseGameSound();
    setEffectVolumeFadeTo(music, 0.25f, 0.4f);
    EXPECT_FALSE(waitUntil([&] { return heard(music) > 0; }, 1));
    EXPECT_EQ(getBackgroundMusicVolume(), 0.4f);
    resumeGameSound();
    EXPECT_EQ(heard(music), 0.4f);
}

}  // namespace
}  // namespace glim
