#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/Harness.h"

namespace glim {

/// A running engine with an empty stage of 1363 x 768, but no game.
///
/// Names are looked up first among the files that the test writes with `addFile` and `addPicture`, then in the pack.
class EngineTest : public testing::Test, public Harness {
protected:
    explicit EngineTest(HarnessOptions options = {});

    /// Starts a new engine, and a new empty stage, on the same folders.
    void restart(double secondsLater = 0);

    static Scene& stage() { return *director().getRunningScene(); }
    /// Adds `node` to the stage and hands it back.
    template <class T>
    static T* onStage(T* node) {
        stage().addChild(node);
        return node;
    }

    /// Both give the file's path.
    std::string addFile(std::string_view name, std::string_view bytes);
    std::string addPicture(std::string_view name, const Image& image);
    std::string addPicture(std::string_view name, int width, int height, Color4 color = {});

private:
    void setStage();

    TemporaryFolder m_files;
};

/// Passes when no channel differs by more than `tolerance`.
testing::AssertionResult looksLike(Color4 actual, Color4 expected, int tolerance = 3);
testing::AssertionResult isNear(Vec2 actual, Vec2 expected, float tolerance = 0.01f);

void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(Color4 color, std::ostream* out);

}  // namespace glim
