#pragma once

#include <gmock/gmock.h>

#include "app/Common.h"
#include "config/SoundTemplate.h"
#include "engine/io/FileSystem.h"
#include "framework/QFSprite.h"
#include "support/EngineTest.h"

namespace glim {

/// An empty stage with the Chinese tables, on which every sound that a test asks for lasts the same short time.
class AppTest : public EngineTest {
protected:
    static constexpr double kSoundSeconds = 0.5;

    AppTest() {
        ConfigLanguageSetting::instance()->setCurLanguage(Language::Chinese);
        service<FileSystem>().addSearchPath(m_sounds.path(), true);
    }

    /// The decoder goes by a file's content, so a silent wave serves under any name.
    void addSounds(const std::string& group) {
        constexpr char kHeader[] =
            "RIFF\xc4\x0f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\xa0\x0f\0\0";
        const std::string wave = std::string(kHeader, sizeof kHeader - 1) + std::string(4000, '\x80');
        for (const SoundTemplate* row : ConfigDataTemplate<SoundTemplate>::Lis(group)) {
            std::vector<std::string> files;
            TQAudioControllerT::split(row->files, ':', files);
            for (const std::string& file : files) m_sounds.write(file, wave);
        }
    }

    /// A square of 100 points on the stage, at home where it stands.
    QFSprite* addSquare(Vec2 position, float scale = 1, Color4 color = {}) {
        QFSprite* square = onStage(QFSprite::create(addPicture("square.png", 100, 100, color)));
        square->setPosition(position);
        square->setScale(scale);
        square->saveCurrentProperties();
        return square;
    }

private:
    TemporaryFolder m_sounds;
};

}  // namespace glim
