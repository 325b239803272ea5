/*
 * Builds small scene layouts from JSON fragments for the tests that include it. The constructor
 * provides the pictures and the skeleton; load wraps the given nodes in a file, creates the layer
 * from it and puts it on stage. Because load always writes layout.json, a nested file can point
 * back to the layout that holds it.
 */
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "scenefile/QFLayerJson.h"
#include "support/EngineTest.h"

namespace glim {

inline constexpr Color4 kRed{255, 0, 0};
inline constexpr Color4 kBlue{0, 0, 255};

/// Offers "red.png" (40 x 20), "blue.png" (60 x 60) and the skeleton "pets/cat", and writes layouts around fragments.
class LayoutTest : public EngineTest {
protected:
    LayoutTest() {
        addPicture("red.png", 40, 20, kRed);
        addPicture("blue.png", 60, 60, kBlue);
        addSkeleton("pets", "cat");
    }

    void addSkeleton(std::string_view folder, std::string_view name) {
        addPicture(fmt::format("{}/{}.png", folder, name), 16, 16, kBlue);
        // The page line leaves out the folder: for "pets" and "cat" it reads cat.png, while the
        // picture is stored as pets/cat.png.
        addFile(fmt::format("{}/{}.atlas", folder, name), fmt::format("\n{}.png\n0 0 16 16 fur\n", name));
        addFile(fmt::format("{}/{}.json", folder, name), R"({
            "bones": [{"name": "root"}],
            "slots": [{"name": "body", "bone": "root", "attachment": "fur"}],
            "skins": {"default": [{"slot": "body", "name": "fur"}], "tabby": [{"slot": "body", "name": "fur"}]},
            "animations": {"purr": {"duration": 1, "timelines": []}}})");
    }

    /// A second-generation file. `more` holds further members of its inner object.
    void addLayout(std::string_view file, std::string_view children, std::string_view more = R"("Name": "")") {
        // Doubled braces are literal ones to fmt. A comma precedes `more`, so an empty one would
        // break the JSON; hence the default member.
        addFile(file, fmt::format(R"({{"content": {{"Content": {{"ObjectData": {{"Children": [{}]}}, {}}}}}}})",
                                  children, more));
    }

    QFLayerJson* load(std::string_view children, std::string_view more = R"("Name": "")") {
        addLayout("layout.json", children, more);
        return onStage(QFLayerJson::create("layout.json"));
    }

    static std::vector<std::string> namesIn(const QFLayerJson* layout) {
        std::vector<std::string> names;
        for (int i = 0; i < layout->getSubNodeCount(); ++i) names.push_back(layout->getSubKeyByIndex(i));
        return names;
    }
};

}  // namespace glim
