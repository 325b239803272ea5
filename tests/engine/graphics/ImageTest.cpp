/*
 * Saves small pictures, loads them again and compares the pixels, for PNG and JPEG. Loading
 * multiplies the colours by alpha unless a scope object switches that off, so expected values
 * depend on where the load happens. Damaged files and failed writes must give an empty result or
 * false.
 */
#include "engine/DrawingTest.h"
#include "engine/io/FileSystem.h"

namespace glim {
namespace {

using ImageTest = DrawingTest;

TEST_F(ImageTest, FilesComeBackUpright) {
    addPicture("a.png", quarters());
    EXPECT_EQ(Image::load("a.png")->getPixels(), quarters().getPixels());

    EXPECT_TRUE(service<FileSystem>().read(addPicture("a.jpg", quarters()))->starts_with("\xff\xd8"));
    const Image photo = Image::load("a.jpg").value();
    // JPEG loses detail, so the points lie well inside a quarter and may differ by 8. PNG has to
    // match exactly.
    EXPECT_TRUE(looksLike(photo.at(5, 5), kRed, 8));
    EXPECT_TRUE(looksLike(photo.at(35, 35), kYellow, 8));
}

TEST_F(ImageTest, DecodingPremultipliesUnlessSwitchedOff) {
    addPicture("a.png", 2, 2, {200, 100, 0, 128});
    {
        const StraightAlphaScope straight;
        EXPECT_EQ(Image::load("a.png")->at(0, 0), Color4({200, 100, 0, 128}));
    }
    // 200 * 128 / 255 is about 100, and 100 * 128 / 255 about 50.
    EXPECT_EQ(Image::load("a.png")->at(0, 0), Color4({100, 50, 0, 128}));

    // Saving without alpha keeps the multiplied colours and makes the pixel opaque, so loading
    // does not darken it again.
    ASSERT_TRUE(Image::load("a.png")->save(dataFolder() + "flat.png", false));
    EXPECT_EQ(Image::load(dataFolder() + "flat.png")->at(0, 0), Color4({100, 50, 0, 255}));
}

TEST_F(ImageTest, BadFilesGiveNothingAndOneLine) {
    const std::string png = service<FileSystem>().read(addPicture("a.png", quarters())).value();
    const std::string jpeg = service<FileSystem>().read(addPicture("a.jpg", quarters())).value();
    // A PNG's width starts at byte 16, high byte first, so this claims a width of over two billion
    // pixels.
    const std::string huge = std::string(png).replace(16, 2, "\x7f\x7f");
    for (const std::string& bytes : {std::string(), std::string("text"), png.substr(0, png.size() / 2), huge,
                                     jpeg.substr(0, jpeg.size() - 20), jpeg.substr(0, 30)}) {
        addFile("bad.png", bytes);
        // Empties the record, so the count below belongs to this file alone.
        recorder().take();
        EXPECT_FALSE(Image::load("bad.png"));
        EXPECT_EQ(recorder().missing().size(), 1u);
    }
}

TEST_F(ImageTest, AFailedWriteIsReported) {
    EXPECT_FALSE(quarters().save(dataFolder() + "no/such/folder.png"));
    EXPECT_FALSE(Image().save(dataFolder() + "empty.png"));
}

}  // namespace
}  // namespace glim
