/*
 * Checks which textures the cache keeps and when its background loads report back. Callbacks for
 * success and failure write to one list, so order and number are checked together. Loads that need
 * a file to be decoded finish while the engine steps, whereas known textures and absent files are
 * answered within the call.
 */
#include "engine/DrawingTest.h"
#include "engine/graphics/TextureCache.h"

namespace glim {
namespace {

class TextureCacheTest : public DrawingTest {
protected:
    void load(const std::string& name) {
        cache.loadImageAsync(
            name, [this](Texture* texture) { heard.push_back(texture->getPath()); },
            [this, name] { heard.push_back("no " + name); });
    }

    TextureCache& cache = service<TextureCache>();
    std::vector<std::string> heard;
};

TEST_F(TextureCacheTest, ThePurgeDropsOnlyWhatIsUnusedSoARewrittenFileIsReadAgain) {
    const std::string path = addPicture("kept.png", 8, 8);
    addPicture("cake.png", 10, 10, kRed);
    onStage(Sprite::create("kept.png"));
    Sprite* cake = onStage(Sprite::create("cake.png"));
    EXPECT_EQ(cache.addImage(path), cache.find("kept.png"));
    engine().draw();

    const std::size_t bytes = Texture::totalBytes();
    cake->removeFromParent();
    // The step lets the frame release the removed sprite. Until then its texture counts as used
    // and the purge would keep it.
    step();
    director().purgeCachedData();
    step();
    // 10 by 10 pixels at 4 bytes each are 400.
    EXPECT_EQ(Texture::totalBytes(), bytes - 400);
    EXPECT_TRUE(cache.find("kept.png"));

    addPicture("cake.png", 10, 10, kBlue);
    onStage(Sprite::create("cake.png"));
    EXPECT_PIXEL(2, 2, kBlue);
}

TEST_F(TextureCacheTest, EveryBackgroundLoadEndsInOneCallback) {
    addPicture("cached.png", 4, 4);
    addPicture("a.png", 4, 4);
    addFile("broken.png", "crumbs");
    cache.addImage("cached.png");
    // "absent.png" and "cached.png" are answered at once, ahead of the first "a.png". The rest
    // follow in the order asked, and asking twice for "a.png" brings two callbacks.
    for (const char* name : {"a.png", "broken.png", "absent.png", "cached.png", "a.png"}) load(name);
    EXPECT_EQ(heard, (std::vector<std::string>{"no absent.png", "cached.png"}));

    heard.clear();
    ASSERT_TRUE(waitUntil([&] { return !cache.isLoading(); }));
    EXPECT_EQ(heard, (std::vector<std::string>{"a.png", "no broken.png", "a.png"}));
    EXPECT_EQ(recorder().missing(), (std::vector<std::string>{"absent.png", "broken.png"}));
}

TEST_F(TextureCacheTest, ACallbackMayAskForMoreAndTheEngineMayEndMeanwhile) {
    for (const char* name : {"a.png", "b.png", "c.png"}) addPicture(name, 64, 64);
    cache.loadImageAsync("a.png", [this](Texture*) { load("b.png"); });
    step(3);
    load("c.png");
    // "c.png" may still be loading when the engine ends, and its callback must not arrive
    // afterwards.
    restart();
    step(3);
    EXPECT_EQ(heard, std::vector<std::string>{"b.png"});
}

}  // namespace
}  // namespace glim
