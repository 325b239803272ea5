/*
 * Decodes the sound files named in the sound table and compares their lengths with the table's
 * cut-off times. The fixture selects SDL's dummy audio driver before the test creates its mixer,
 * so no real sound device is needed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "bridge/Strings.h"
#include "config/SoundTemplate.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Service.h"
#include "engine/io/FileSystem.h"
#include "support/EngineTest.h"

namespace glim {
namespace {

constexpr double kShortestTune = 30;

class SoundFiles : public EngineTest {
protected:
    // Only a mixer with a device decodes a file to its end.
    SoundFiles() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    ~SoundFiles() override { unsetenv("SDL_AUDIODRIVER"); }

    /// 0 for a file that is missing or does not decode.
    double secondsOf(const Mixer& mixer, const std::string& file) {
        // Rows and languages can name the same file, so its length is kept after the first
        // decoding, even when that failed.
        if (!m_seconds.contains(file)) {
            const auto clip = mixer.load(service<FileSystem>().read(file).value_or(""));
            m_seconds[file] = clip ? clip->seconds : 0;
        }
        return m_seconds[file];
    }

private:
    std::map<std::string, double> m_seconds;
};

TEST_F(SoundFiles, EveryNamedFileDecodesAndEndsBeforeItsCutOff) {
    const Mixer mixer(Mixer::Output::Device);
    // Without a device the lengths would mean nothing, so the test stops here.
    ASSERT_TRUE(mixer.isAudible());

    for (const Language language : {Language::Chinese, Language::English}) {
        ConfigLanguageSetting::instance()->setCurLanguage(language);
        for (const auto& [id, sound] : ConfigDataTemplate<SoundTemplate>::all()) {
            // This row names no file in Chinese, and splitting an empty string still gives one
            // empty name.
            if (id == "P006:023") continue;
            for (const std::string& file : QFUtils::split(sound.files, ":")) {
                const double seconds = secondsOf(mixer, file);
                EXPECT_GT(seconds, id.starts_with("BGM:") ? kShortestTune : 0) << id << ' ' << file;
                // A duration of 0 sets no cut-off.
                EXPECT_TRUE(sound.duration == 0 || seconds <= sound.duration) << id << " cuts off " << file;
            }
        }
    }
}

}  // namespace
}  // namespace glim
