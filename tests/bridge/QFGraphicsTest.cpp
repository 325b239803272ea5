/*
 * Checks pixel work on small images: converting between multiplied and straight alpha, and filling
 * an area up to a boundary colour. The fill tests draw pictures as rows of characters, which flood
 * turns into an image and back.
 */
#include "bridge/QFGraphics.h"
#include "support/EngineTest.h"

namespace glim {
namespace {

TEST(Pixels, UnblendingClampsInsteadOfWrapping) {
    Image image(4, 1);
    image.getPixels() = {{64, 32, 0, 128}, {10, 0, 0, 0}, {200, 100, 0, 100}, {1, 2, 3, 255}};
    // 64 * 255 / 128 is 127.5 and is cut to 127, while 200 * 255 / 100 is 510 and is held at 255.
    // With zero alpha there is nothing to divide by, and any colour becomes 255.
    QFGraphics::unblendAlpha(&image);
    EXPECT_EQ(image.getPixels(),
              (std::vector<Color4>{{127, 63, 0, 128}, {255, 0, 0, 0}, {255, 255, 0, 100}, {1, 2, 3, 255}}));
    QFGraphics::blendAlpha(&image);
    EXPECT_EQ(image.at(2, 0), (Color4{100, 100, 0, 100}));
}

using Drawing = std::vector<std::string>;

/// '#' is the boundary colour, '+' is 30 away from it, and 'o' is the fill.
Drawing flood(Drawing rows, Vec2 point, int tolerance) {
    const std::map<char, Color4> colors{{'.', kTransparent}, {'#', {0, 0, 0}}, {'+', {10, 10, 10}}, {'o', {255, 0, 0}}};
    Image image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x) image.at(x, y) = colors.at(rows[y][x]);
    QFGraphics::fillColor(&image, point, colors.at('o'), colors.at('#'), tolerance);
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.at(x, y) == colors.at('o')) rows[y][x] = 'o';
    return rows;
}

TEST(Pixels, AFloodStopsAtStaircasesNearColoursAndTheFrame) {
    const Drawing picture{".....#.", "....#..", ".#.+...", "..#....", ".#....."};
    // The fill does not pass between diagonal neighbours: it reaches (2, 2) but not (1, 3). The
    // '+' differs by 10 in three channels, so a tolerance of 30 makes it a wall and 29 lets the
    // fill through.
    EXPECT_EQ(flood(picture, {1, 1}, 30), (Drawing{".....#.", ".ooo#..", ".#o+...", "..#....", ".#....."}));
    EXPECT_EQ(flood(picture, {1, 1}, 29), (Drawing{".....#.", ".ooo#o.", ".#oooo.", "..#ooo.", ".#....."}));
    EXPECT_EQ(flood(picture, {99, 99}, 30), (Drawing{".....#.", "....#o.", ".#.+oo.", "..#ooo.", ".#oooo."}));
}

}  // namespace
}  // namespace glim
