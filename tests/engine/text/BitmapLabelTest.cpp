/*
 * Builds a two-letter bitmap font from a drawn page and a short description, then checks where a
 * label puts the letters and what happens when a font cannot be used. The two letters differ in
 * colour and height, so a pixel shows both which letter was drawn and where. A failed font change
 * must leave the label's earlier font working.
 */
#include <gmock/gmock.h>

#include "engine/text/BitmapLabel.h"
#include "support/EngineTest.h"

namespace glim {
namespace {

constexpr Color4 kRed{255, 0, 0};
constexpr Color4 kBlue{0, 0, 255};
constexpr Color4 kNothing{0, 0, 0};

/// "A" is a red square that hangs from the top of the line; "猫" a blue one that stands 10 lower.
class BitmapLabelTest : public EngineTest {
protected:
    BitmapLabelTest() {
        Image page(20, 40);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 20; ++x) page.at(x, y) = y < 20 ? kRed : kBlue;
        }
        addPicture("letters/two squares.png", page);
        // The description mixes line endings, quotes a file name with a space and has no final
        // line break. The page is named relative to the folder of the description.
        addFile("letters/squares.fnt",
                "info face=\"Squares\"\r\ncommon lineHeight=30\r\npage id=0 file=\"two squares.png\"\r\n"
                "char id=65 x=0 y=0 width=20 height=20 xoffset=0 yoffset=0 xadvance=24 page=0\r\n"
                "char id=29483 x=0 y=20 width=20 height=20 xoffset=2 yoffset=10 xadvance=26 page=0\r\n"
                "kerning first=65 second=29483 amount=-4");
        label->setAnchorPoint({0, 0});
        EXPECT_TRUE(label->setBitmapFont("letters/squares.fnt"));
    }

    BitmapLabel* label = onStage(BitmapLabel::create());
};

TEST_F(BitmapLabelTest, PlacesLettersByOffsetsKerningAndAlignment) {
    label->setAlignment(TextAlignX::Right, TextAlignY::Top);
    label->setString("A?猫\nA");
    // The font has no "?", which takes no room and does not interrupt the kerning: 24 - 4 + 26 =
    // 46, by two lines of 30.
    EXPECT_EQ(label->getContentSize(), Size(46, 60));

    EXPECT_TRUE(looksLike(pixel({10, 55}), kRed));
    EXPECT_TRUE(looksLike(pixel({10, 35}), kNothing));
    // The blue letter starts at 24 - 4 + 2 = 22 and, being 10 lower, covers y 30 to 50.
    EXPECT_TRUE(looksLike(pixel({24, 35}), kBlue));
    EXPECT_TRUE(looksLike(pixel({32, 55}), kNothing));
    EXPECT_TRUE(looksLike(pixel({10, 20}), kNothing));
    label->setOpacity(128);
    EXPECT_TRUE(looksLike(pixel({32, 20}), {128, 0, 0}));
}

TEST_F(BitmapLabelTest, AnUnusableFontIsReportedAndChangesNothing) {
    addFile("stray.fnt", "common lineHeight=9\npage id=0 file=a.png\nchar id=65 page=3\n");
    addFile("blind.fnt", "common lineHeight=9\npage id=0 file=gone.png\n");
    label->setString("A");
    for (auto file : {"none.fnt", "stray.fnt", "blind.fnt"}) EXPECT_FALSE(label->setBitmapFont(file));
    // A missing page picture is reported under its own name, not that of the font.
    EXPECT_THAT(recorder().missing(), testing::ElementsAre("none.fnt", "stray.fnt", "gone.png"));
    EXPECT_EQ(label->getContentSize(), Size(24, 30));
}

}  // namespace
}  // namespace glim
