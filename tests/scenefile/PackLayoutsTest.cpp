/*
 * Finds the layouts in the pack folder, then loads and plays each, expecting no missing resource,
 * no log line and no action left over. One stage, recorder and cache serve the whole loop, so each
 * round has to clear them for the next.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "scenefile/QFLayerJson.h"
#include "support/EngineTest.h"

namespace glim {
namespace {

using PackLayoutsTest = EngineTest;

std::vector<std::string> layoutsInPack() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(packFolder())) {
        const std::string file = entry.path().lexically_relative(packFolder()).string();
        if (file.ends_with(".json") && JsonDocument::load(file).root()["Content"]) files.push_back(file);
    }
    return files;
}

TEST_F(PackLayoutsTest, EveryLayoutLoadsAndPlaysWithoutComplaint) {
    const std::vector<std::string> files = layoutsInPack();
    // An empty list would let the loop below pass without testing anything.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        QFLayerJson* layout = onStage(QFLayerJson::create(file));
        ASSERT_NE(layout, nullptr);
        layout->playAllAnimation(false, false);
        // The extra 0.1 s carries the play past its end before actions are counted.
        wait(layout->getAnimationDuration("") + 0.1);
        EXPECT_EQ(layout->getNumberOfRunningActions(), 0);
        EXPECT_THAT(recorder().missing(), testing::IsEmpty());
        EXPECT_THAT(recorder().logLines(), testing::IsEmpty());
        recorder().take();
        stage().removeAllChildren();
        director().purgeCachedData();
    }
}

}  // namespace
}  // namespace glim
