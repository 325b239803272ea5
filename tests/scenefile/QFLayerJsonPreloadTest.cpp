/*
 * Preloads layout files and skeletons in the background and checks what a request reports and what
 * it leaves in the texture and skeleton caches. The start and complete listeners and the request
 * callbacks all append to one story, so a single list shows their order. The same listeners keep
 * pending, which finish() waits on before a test looks at the caches. Most tests write their own
 * files, ask for a preload, finish, and then compare.
 */
#include "engine/core/Events.h"
#include "engine/core/Service.h"
#include "engine/graphics/TextureCache.h"
#include "framework/QFSkeletonDataCache.h"
#include "scenefile/LayoutTest.h"
#include "scenefile/QFLayerJsonPreload.h"

namespace glim {
namespace {

using testing::ElementsAre;

std::string skeletonNode(std::string_view file) {
    return fmt::format(R"({{"ctype": "TQSkeletonObjectData", "JsonFile": {{"Path": "{}"}}}})", file);
}

class QFLayerJsonPreloadTest : public LayoutTest {
protected:
    // A start adds one to pending and a complete takes one away, so zero means that no started
    // request is still open.
    QFLayerJsonPreloadTest() {
        listen(kPreloadStartEvent, "start", 1);
        listen(kPreloadCompleteEvent, "complete", -1);
    }

    // The entry gets the suffix " other" when the event's user data is not this fixture, which
    // tells a test's own requests from nested ones. The lambda outlives this call, so it holds
    // entry and change by copy.
    void listen(std::string_view event, std::string entry, int change) {
        service<Events>().listenFor<void*>(nullptr, event, [=, this](void* userData) {
            story.push_back(userData == this ? entry : entry + " other");
            pending += change;
        });
    }

    void preload(std::string_view file) {
        preloader->asyncPreload(file, this, [this](const std::string& name, void*) { story.push_back(name); });
    }

    // Needs the start events to have been sent already, since pending is also zero before the
    // first one. A failed ASSERT leaves only this helper, and the test goes on.
    void finish() {
        ASSERT_TRUE(waitUntil([this] { return pending == 0; }));
        EXPECT_EQ(preloader->getTaskCount(), 0);
    }

    /// Those of `files` that have a texture.
    static std::vector<std::string> cachedOf(std::vector<std::string> files) {
        // What remains keeps the order of the argument, so tests can compare it with ElementsAre.
        std::erase_if(files, [](const std::string& file) { return !service<TextureCache>().find(file); });
        return files;
    }

    QFLayerJsonPreload* preloader = QFLayerJsonPreload::getInstance();
    std::vector<std::string> story;
    int pending = 0;
};

// Covers a missing file, a picture that cannot be decoded, a good file asked for twice and a
// skeleton that cannot be had. Each of them still gets its own callback followed by its own
// complete event.
TEST_F(QFLayerJsonPreloadTest, EveryRequestCompletesLaterAndInOrderWhateverFails) {
    addFile("torn.png", "not a picture");
    addLayout("torn.json", R"({"ctype": "SpriteObjectData", "FileData": {"Path": "torn.png"}})");
    addLayout("red.json", R"({"ctype": "SpriteObjectData", "FileData": {"Path": "red.png"}})");
    addLayout("ghost.json", skeletonNode("pets/none.json"));
    for (auto file : {"none.json", "torn.json", "red.json", "red.json", "ghost.json"}) preload(file);
    EXPECT_EQ(preloader->getTaskCount(), 5);
    // All five starts are sent during the calls themselves and nothing else is. The exchange
    // empties the story, so the check below sees only what came later.
    EXPECT_EQ(std::exchange(story, {}), std::vector<std::string>(5, "start"));

    finish();
    EXPECT_THAT(story, ElementsAre("none.json", "complete", "torn.json", "complete", "red.json", "complete", "red.json",
                                   "complete", "ghost.json", "complete"));
}

TEST_F(QFLayerJsonPreloadTest, LoadsWhatASecondGenerationFileWillShow) {
    // Listed in the order that the result is compared in. The last one hangs below a LayoutOnly
    // node and must stay unloaded, while deep.png is reached through a node of unknown type.
    const std::vector<std::string> pictures{"pressed.png", "font.png", "frame.png", "deep.png", "unused.png"};
    for (const std::string& picture : pictures) addPicture(picture, 4, 4);
    addLayout(
        "scene.json", skeletonNode("pets/cat.json") + R"(,
        {"ctype": "ButtonObjectData", "PressedFileData": {"Path": "pressed.png"}, "NormalFileData": {"Path": "no.png"}},
        {"ctype": "TextBMFontObjectData", "LabelBMFontFile_CNB": {"Path": "font.fnt"}},
        {"ctype": "Unknown", "Children": [{"ctype": "PanelObjectData", "FileData": {"Path": "deep.png"}}]},
        {"ctype": "SpriteObjectData", "LayoutOnly": true,
         "Children": [{"ctype": "SpriteObjectData", "FileData": {"Path": "unused.png"}}]})",
        R"("Animation": {"Timelines": [{"Property": "FileData", "Frames": [{"TextureFile": {"Path": "frame.png"}}]}]})");
    preload("scene.json");
    finish();
    EXPECT_THAT(cachedOf(pictures), ElementsAre("pressed.png", "font.png", "frame.png", "deep.png"));
    EXPECT_TRUE(service<TextureCache>().find("pets/cat.png"));
    EXPECT_TRUE(QFSkeletonDataCache::getInstance()->getSkeletonData("pets/cat.json"));
    // Although no.png is named in the layout and not written here, preloading must not report it
    // as missing.
    EXPECT_THAT(recorder().missing(), ElementsAre());
}

TEST_F(QFLayerJsonPreloadTest, AFirstGenerationFileGivesEitherItsSheetsOrItsPictures) {
    addPicture("old/sheet.png", 4, 4);
    // The text for sheets is pasted between the brackets of "textures", so it brings its own
    // quotes, and an empty text gives an empty array. The doubled braces are single ones after
    // formatting.
    const auto picturesWith = [this](std::string_view sheets) {
        addFile("old/scene.json", fmt::format(R"({{"texturesPng": ["sheet.png"], "textures": [{}], "widgetTree": {{
            "children": [{{"classname": "Button", "options": {{"disabledData": {{"path": "red.png"}}}}}}]}}}})",
                                              sheets));
        // Drops the textures of the run before. Otherwise the second call would still find
        // old/sheet.png and could not tell that it was not loaded again.
        service<TextureCache>().removeUnused();
        preload("old/scene.json");
        finish();
        return cachedOf({"old/sheet.png", "red.png"});
    };
    // A sheet in "textures" brings in its picture from the layout's own folder and leaves the
    // button's picture alone. With no sheet it is the other way round, even though "texturesPng"
    // still names sheet.png.
    EXPECT_THAT(picturesWith(R"("sheet.plist")"), ElementsAre("old/sheet.png"));
    EXPECT_THAT(picturesWith(""), ElementsAre("red.png"));
}

TEST_F(QFLayerJsonPreloadTest, AnAtlasNamesAPageOnEachLineThatFollowsAnEmptyOne) {
    addPicture("x/A.png", 4, 4);
    addPicture("x/B.png", 4, 4);
    const auto pagesOf = [this](std::string_view atlas) {
        addFile("x/pet.atlas", atlas);
        service<TextureCache>().removeUnused();
        preloader->asyncPreloadSkeleton("x/pet.json", "x/pet.atlas", this);
        finish();
        return cachedOf({"x/A.png", "x/B.png"});
    };
    // In the first case A.png and B.png each follow an empty line, so both are pages, and "size:
    // 16,16" is not. The second has the same shape with Windows line ends. In the third A.png is
    // the very first line, with no empty one before it. In the fourth B.png lacks a line end and
    // is not taken.
    const std::vector<std::pair<std::string_view, std::vector<std::string>>> cases{
        {"\nA.png\nsize: 16,16\n\nB.png\n", {"x/A.png", "x/B.png"}},
        {"\r\nA.png\r\n0 0 4 4 fur\r\n\r\nB.png\r\n", {"x/A.png", "x/B.png"}},
        {"A.png\n\nB.png\n", {"x/B.png"}},
        {"\nA.png\n\nB.png", {"x/A.png"}},
    };
    for (const auto& [atlas, pages] : cases) EXPECT_EQ(pagesOf(atlas), pages) << testing::PrintToString(atlas);
}

// The two layouts contain each other. The inner one gives a second start with other user data, but
// outer.json is not started again below it, or this would not end. The outer request calls back
// and completes before the inner one does.
TEST_F(QFLayerJsonPreloadTest, ANestedLayoutIsARequestOfItsOwnUnlessItIsItsOwnAncestor) {
    addLayout("outer.json", R"({"ctype": "ProjectNodeObjectData", "FileData": {"Path": "inner.json"}})");
    addLayout("inner.json", R"({"ctype": "ProjectNodeObjectData", "FileData": {"Path": "outer.json"}})");
    preload("outer.json");
    finish();
    EXPECT_THAT(story, ElementsAre("start", "start other", "outer.json", "complete", "complete other"));
}

TEST_F(QFLayerJsonPreloadTest, ItDoesTheSkeletonCachesBackgroundLoads) {
    auto* cache = QFSkeletonDataCache::getInstance();
    cache->addSkeletonDataAsync("pets/cat.json", "pets/cat.atlas", this, [&](const std::string& file, auto&&...) {
        // The data must already be in the cache when the callback runs. The lambda refers to the
        // local cache, so finish() has to come before the test returns.
        story.push_back(cache->getSkeletonData(file) ? "cached" : "not cached");
    });
    finish();
    EXPECT_THAT(story, ElementsAre("start", "cached", "complete"));
}

// Twenty-four requests are open while the main thread shows the same layouts and empties both
// caches of unused data in each frame. A texture must survive from its loading until the callback
// of its request.
TEST_F(QFLayerJsonPreloadTest, WorkersRunFreeWhileTheMainThreadBuildsDrawsAndPurges) {
    constexpr int kPets = 24;
    std::vector<std::string> purgedTooSoon;
    for (int i = 0; i < kPets; ++i) {
        addSkeleton("zoo", std::to_string(i));
        addLayout(fmt::format("zoo/cage{}.json", i), skeletonNode(fmt::format("zoo/{}.json", i)));
    }
    for (int i = 0; i < kPets; ++i) {
        preloader->asyncPreload(fmt::format("zoo/cage{}.json", i), nullptr, [&, i](const std::string& file, void*) {
            // Runs inside the callback, the first moment at which the requester could use the
            // texture. A name in the list means that a purge got in between.
            if (!service<TextureCache>().find(fmt::format("zoo/{}.png", i))) purgedTooSoon.push_back(file);
        });
    }
    // The engine's own step, which does not wait for the workers.
    for (int frame = 0; pending > 0 && frame < 100000; ++frame) {
        stage().removeAllChildren();
        onStage(QFLayerJson::create(fmt::format("zoo/cage{}.json", frame % kPets)));
        engine().step();
        engine().draw();
        QFSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
        service<TextureCache>().removeUnused();
    }
    // The loop also ends at its limit of frames, so a request that hangs shows up here and not as
    // an endless test.
    EXPECT_EQ(pending, 0);
    EXPECT_THAT(purgedTooSoon, ElementsAre());
}

TEST_F(QFLayerJsonPreloadTest, TheEngineMayEndWhileRequestsAreOpen) {
    addLayout("cat.json", skeletonNode("pets/cat.json"));
    // Each of the fifty callbacks holds a copy of this pointer. A use count of one after the
    // restart proves that all of them were destroyed, whether they had been called or not.
    const auto captured = std::make_shared<int>();
    for (int i = 0; i < 50; ++i) preloader->asyncPreload("cat.json", nullptr, [captured](auto&&...) {});
    for (int i = 0; i < 5; ++i) engine().step();
    restart();
    EXPECT_EQ(captured.use_count(), 1);
    // Asks for the instance again, since the preloader member was fetched before the restart.
    EXPECT_EQ(QFLayerJsonPreload::getInstance()->getTaskCount(), 0);
}

}  // namespace
}  // namespace glim
