#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/QFSprite.h"
#include "support/EngineTest.h"

namespace glim {

/// A stage with plain pictures to put on it, and a diary of the callbacks that ran.
class FrameworkTest : public EngineTest {
protected:
    using Words = std::vector<std::string>;

    static constexpr Color4 kRed{255, 0, 0, 255};
    static constexpr Color4 kGreen{0, 255, 0, 255};
    static constexpr Color4 kBlue{0, 0, 255, 255};
    static constexpr Color4 kEmpty{0, 0, 0, 255};

    explicit FrameworkTest(HarnessOptions options = {}) : EngineTest(std::move(options)) {
        addPicture("red.png", 100, 100, kRed);
        addPicture("green.png", 100, 100, kGreen);
        addPicture("blue.png", 100, 100, kBlue);
        addPicture("base/none.png", 2, 2, kTransparent);
    }

    /// A sprite of 100 x 100 with its middle at `position`.
    static QFSprite* box(Vec2 position, Node* parent = &stage(), std::string_view file = "red.png") {
        QFSprite* sprite = QFSprite::create(file);
        sprite->setPosition(position);
        if (parent) parent->addChild(sprite);
        return sprite;
    }

    /// A callback of any signature that writes `word` into the diary.
    auto note(std::string word) {
        return [this, word = std::move(word)](auto...) { m_diary.push_back(word); };
    }

    /// What was written since the last call.
    Words heard() { return std::exchange(m_diary, {}); }

private:
    Words m_diary;
};

}  // namespace glim
