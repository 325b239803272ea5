/*
 * Checks line breaking on plain strings, then labels and a text menu on the real stage. Glyph
 * shapes depend on the font, so the label tests measure the box around the pixels of one colour,
 * or count such pixels, and allow some tolerance. The menu test sends taps and drags and records
 * which actions ran.
 */
#include <algorithm>

#include "engine/DrawingTest.h"
#include "engine/io/FileSystem.h"
#include "engine/text/FontCache.h"
#include "engine/text/Label.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/TextMenu.h"

namespace glim {
namespace {

TEST(LineBreakerTest, BreaksWhereAReaderWould) {
    const struct {
        const char* text;
        float width;
        const char* lines;
    } cases[] = {
        {"a red jam jar", 0, "a red jam jar|"},
        {"a red jam jar", 7, "a red|jam jar|"},
        {"a\n\nb", 5, "a||b|"},
        {"butterfly", 4, "butt|erfl|y|"},
        {"ab   ", 2, "ab|"},
        {"ab", 0.5f, "a|b|"},
        {"我们去花园吧", 4, "我们去花|园吧|"},
        {"我们去吧！好", 4, "我们去|吧！好|"},
        {"我是Yonna", 5, "我是|Yonna|"},
        {"a\xe4\xb8", 0, "a\uFFFD|"},
    };
    // Each character counts as 1 wide, so the widths are character counts. Width 0 means no
    // wrapping, and 0.5 still puts one character on each line. In the case with "！" the mark may
    // not begin a line, so "吧" moves down with it even though four characters would fit.
    for (const auto& [text, width, expected] : cases) {
        const std::u32string characters = decodeUtf8(text);
        std::string joined;
        for (const auto line : breakLines(characters, width, [](auto part) { return 1.0f * part.size(); })) {
            joined += encodeUtf8(line) + "|";
        }
        EXPECT_EQ(joined, expected);
    }
}

class LabelTest : public DrawingTest {
protected:
    /// The world box around the pixels of exactly this colour.
    Rect inkOf(Color4 color) {
        const Image image = screen();
        std::optional<Rect> ink;
        for (int y = 0; y < image.getHeight(); ++y) {
            for (int x = 0; x < image.getWidth(); ++x) {
                // Image rows run downwards and world y upwards, so row 0 becomes the highest y.
                const Rect dot{x, image.getHeight() - 1 - y, 1, 1};
                if (image.at(x, y) == color) ink = ink.value_or(dot).united(dot);
            }
        }
        // Without a matching pixel the result is an empty box.
        return ink.value_or(Rect());
    }
};

TEST_F(LabelTest, TheOutlineSurroundsTheLettersAndTheShadowIsOffset) {
    Label* label = onStage(at(Label::createWithSystemFont("Hj", 80), {100, 100}));
    label->setTextColor(kRed);
    // Softened edge pixels do not match the exact colour, so the box can be slightly small; hence
    // the tolerances below.
    const Rect letters = inkOf(kRed);
    EXPECT_GT(letters.height, 50);
    EXPECT_EQ(label->getBoundingBox().expanded(3).intersection(letters), letters);

    label->enableOutline(kGreen, 4);
    label->enableShadow(kBlue, {10, -10});
    EXPECT_TRUE(isNear(inkOf(kGreen).origin(), letters.origin() - Vec2(4, 4), 1.5f));
    EXPECT_TRUE(isNear(inkOf(kGreen).center(), letters.center(), 1.5f));
    // The shadow is cast by the outlined letters: 4 for the outline and 10 for the offset put its
    // lower edge 14 below.
    EXPECT_NEAR(inkOf(kBlue).bottom(), letters.bottom() - 14, 1);
}

TEST_F(LabelTest, WrapsAndAlignsInItsBox) {
    Label* label = onStage(at(Label::createWithSystemFont("apple apple apple", 40), {0, 0}));
    const Size oneLine = label->getContentSize();
    label->setDimensions({oneLine.width / 2, 0});
    // Half the line has room for one word but not for two, so three words make three lines.
    EXPECT_EQ(label->getContentSize(), Size(oneLine.width / 2, oneLine.height * 3));

    label->setString("H");
    label->setDimensions({400, 300});
    EXPECT_TRUE(isNear(inkOf({}).center(), {15, 275}, 10));
    label->setAlignment(TextAlignX::Right, TextAlignY::Center);
    EXPECT_TRUE(isNear(inkOf({}).center(), {385, 150}, 10));
}

TEST_F(LabelTest, ChineseComesFromTheChineseFont) {
    const auto inkSize = [this](Label* label) {
        // Clears the stage first, so the count covers this label alone.
        stage().removeAllChildren();
        onStage(at(label, {100, 100}));
        return std::ranges::count(screen().getPixels(), Color4());
    };
    const auto direct = inkSize(Label::createWithTTF("我们", kFallbackFontFile, 60));
    EXPECT_GT(direct, 500);
    // The system font has to reach the same glyphs by falling back, within 5 percent of the ink
    // drawn directly.
    EXPECT_NEAR(inkSize(Label::createWithSystemFont("我们", 60)), direct, direct / 20.0);
}

TEST_F(LabelTest, ABadFontGivesNullAndOneLine) {
    const std::string font = service<FileSystem>().read("fonts/latin.ttf").value();
    addFile("bad.ttf", "not a font");
    // The cut files begin like a real font, so the loader must notice the missing data at creation
    // instead of returning a label.
    addFile("header.ttf", font.substr(0, 300));
    addFile("half.ttf", font.substr(0, font.size() / 2));
    for (const char* name : {"bad.ttf", "absent.ttf", "header.ttf", "half.ttf"})
        EXPECT_FALSE(Label::createWithTTF("Yonna", name, 20)) << name;
    EXPECT_EQ(recorder().missing(), (std::vector<std::string>{"bad.ttf", "absent.ttf", "header.ttf", "half.ttf"}));
}

TEST_F(LabelTest, AMenuActsOnTheItemWhereTheFingerLifts) {
    std::string heard;
    TextMenu* menu = onStage(TextMenu::create());
    menu->addItem("One", {100, 100}, [&] { heard += "1"; });
    menu->addItem("Back", {100, 200}, [&] {
        // The action removes its own menu and then still uses what it captured, so it must outlive
        // the menu until it returns.
        menu->removeFromParent();
        heard += "b";
    });
    tap({100, 100});
    drag({100, 100}, {400, 100});
    // The finger goes down on "One" but lifts on "Back", so "Back" acts. The last tap finds no
    // menu and adds nothing.
    drag({100, 100}, {100, 200});
    tap({100, 100});
    EXPECT_EQ(heard, "1b");
}

}  // namespace
}  // namespace glim
