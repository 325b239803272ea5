/*
 * Checks that a node can be captured to an image and that the last capture can then be saved,
 * copied or sent to the album. The captures share one "last screenshot", which the saving calls
 * read and a release or a failed capture clears. The recorder stands in for the platform: its
 * replies name the folders, and its list of actions shows what the platform was told.
 */
#include <gmock/gmock.h>

#include "bridge/Capture.h"
#include "engine/graphics/Texture.h"
#include "engine/io/FileSystem.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"

namespace glim {
namespace {

using namespace QFUtils;

constexpr Color4 kRed{255, 0, 0, 255};

/// A card with a red square from (20, 10) to (60, 50), under a parent that is moved and scaled.
class CaptureTest : public EngineTest {
protected:
    CaptureTest() {
        recorder().replies[40] = temporaryFolder();
        addPicture("red.png", 40, 40, kRed);
        m_square = Sprite::create("red.png");
        m_square->setPosition({40, 30});
        m_card->setContentSize({200, 100});
        m_card->setAnchorPoint(kAnchorCenter);
        m_card->setPosition({50, 50});
        m_card->addChild(m_square);
        stage().setPosition({300, 200});
        stage().setScale(0.5f);
        onStage(m_card);
    }

    Texture* capture(bool framePixels = false) { return captureScreen(m_card, {20, 10, 100, 50}, framePixels); }

    Node* m_card = Node::create();
    Sprite* m_square = nullptr;
};

TEST_F(CaptureTest, ShowsTheAreaUprightWithoutTheAncestorsAndPutsTheNodeBack) {
    // The surface has twice the design size of 1363 by 768, so a capture in frame pixels comes out
    // twice as large.
    director().setSurfaceSize({2 * 1363, 2 * 768});
    for (const int zoom : {1, 2}) {
        const Texture* texture = capture(zoom == 2);
        EXPECT_EQ(texture, getLastScreenShotTexture());
        EXPECT_EQ(texture->getSize(), Size(100 * zoom, 50 * zoom));
        const Image& image = *getLastScreenShotImage();
        // The area starts at the square's lower left corner and is 50 high, while row 0 is the
        // top. At zoom 1 the square therefore fills columns 0 to 39 and rows 10 to 49, and the
        // four samples lie just inside and just outside its edges.
        EXPECT_EQ(image.at(0, 50 * zoom - 1), kRed);
        EXPECT_EQ(image.at(40 * zoom - 1, 10 * zoom), kRed);
        EXPECT_EQ(image.at(40 * zoom, 10 * zoom), kTransparent);
        EXPECT_EQ(image.at(0, 10 * zoom - 1), kTransparent);
    }
    // The box is still centred on (50, 50), so the position, scale and anchor used while drawing
    // were restored.
    EXPECT_EQ(m_card->getBoundingBox(), Rect(-50, 0, 200, 100));
    EXPECT_FALSE(getCaptureInProgress().s_isCaptureScreen);
    EXPECT_EQ(captureScreen(m_card, false)->getSize(), Size(1363, 768));

    // An area without height gives no texture and also drops the previous capture.
    EXPECT_FALSE(captureScreen(m_card, {0, 0, 10, 0}, false));
    EXPECT_FALSE(getLastScreenShotTexture());
}

TEST_F(CaptureTest, SavingUnblendsACopy) {
    m_square->setOpacity(128);
    capture();
    for (int time = 0; time < 2; ++time) {
        const std::string path = saveLastScreenShot(false, true);
        ASSERT_EQ(path, temporaryFolder() + "screenshot.png");
        const StraightAlphaScope straight;
        EXPECT_TRUE(looksLike(Image::load(path)->at(5, 45), {255, 0, 0, 128}));
    }
    // The kept image still has its colour multiplied by alpha, 128 instead of 255, so saving must
    // have worked on a copy.
    EXPECT_TRUE(looksLike(getLastScreenShotImage()->at(5, 45), {128, 0, 0, 128}));
}

TEST_F(CaptureTest, AFileIsCopiedOrTurnedIntoAJpeg) {
    FileSystem& files = service<FileSystem>();
    ASSERT_TRUE(captureScreenFromFile("red.png"));
    // A capture from a file keeps no decoded image, which is why saving it as PNG gives back the
    // same bytes.
    EXPECT_FALSE(getLastScreenShotImage());
    EXPECT_EQ(files.read(saveLastScreenShot(false, false)), files.read("red.png"));

    const std::string jpeg = saveLastScreenShot(true, false);
    EXPECT_THAT(files.read(jpeg).value_or(""), testing::StartsWith("\xff\xd8"));
    EXPECT_TRUE(looksLike(Image::load(jpeg)->at(5, 5), kRed));

    EXPECT_FALSE(saveLastScreenShot(dataFolder() + "no/folder.png", false, false));
    releaseLastScreenShot();
    EXPECT_EQ(saveLastScreenShot(true, false), "");
}

TEST_F(CaptureTest, TheAlbumHearsOnlyOfPhotosThatWereWritten) {
    capture();
    int writes = 0;
    // The gate refuses the first write and allows later ones. The call without an album folder
    // must not reach it, the next call is refused, and the last one succeeds.
    service<FileSystem>().setWriteGate([&](const std::string&) { return ++writes > 1; });
    recorder().replies[5] = "";
    EXPECT_FALSE(saveLastScreenShotToSystemAlbum("name", true, false));
    EXPECT_EQ(writes, 0);
    recorder().replies[5] = albumFolder();
    EXPECT_FALSE(saveLastScreenShotToSystemAlbum("name", true, false));
    EXPECT_FALSE(recorder().sentAction(17) || recorder().sentAction(34));

    EXPECT_TRUE(saveLastScreenShotToSystemAlbum("../up/", true, false));
    // Slashes are taken out of the name, so it cannot lead out of the album folder, and the
    // clock's time is appended.
    const std::string path = albumFolder() + "..up20260131100000.jpg";
    EXPECT_TRUE(looksLike(Image::load(path).value().at(5, 40), kRed, 12));
    const auto actions = recorder().actions();
    EXPECT_EQ(std::pair(actions.end()[-2].action, actions.end()[-2].text), std::pair(17, path));
    EXPECT_EQ(actions.back().action, 34);
}

}  // namespace
}  // namespace glim
