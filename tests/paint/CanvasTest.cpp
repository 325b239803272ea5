/*
 * Draws on a canvas with simulated touches and checks the picture that is left, the undo history,
 * and the pens' colours and curves. The fixture gives each test a fresh canvas that takes touches.
 * colorAt reads the canvas's own image, while pixel looks at the screen and so also sees a line
 * that is only shown for a while. The last two tests call the colour and smoothing helpers
 * directly and need no canvas.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/RenderTexture.h"
#include "paint/QFCanvas.h"
#include "paint/QFPenDouble.h"
#include "paint/Smoothing.h"
#include "support/EngineTest.h"

namespace glim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kBlue{0, 0, 255, 255};

/// A canvas of 200 x 100 at the world's origin, with a red brush of 2 x 2.
struct CanvasTest : EngineTest {
    CanvasTest() {
        addPicture("red.png", 2, 2, kRed);
        canvas->setPen(QFPen::create("red.png"));
        canvas->setTouchDrawEnabled(true);
    }

    static Color4 colorAt(const QFCanvas* of, Vec2 point) {
        Image image;
        of->readCanvasImage(image);
        return image.at(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    bool isPainted(Vec2 point) const { return colorAt(canvas, point).a > 0; }

    std::vector<int> paintedColumns(int row) const {
        std::vector<int> columns;
        // The brush is 2 wide, so steps of 2 count each stamp once.
        for (int x = 0; x < 200; x += 2) {
            if (isPainted({x, row})) columns.push_back(x);
        }
        return columns;
    }

    QFCanvas* canvas = onStage(QFCanvas::create(200, 100));
};

TEST_F(CanvasTest, StampsStayEvenlySpacedAcrossMovesInEitherDrawingMode) {
    canvas->getPen()->setDrawStep(10);
    for (const auto& [queued, row] : {std::pair{true, 20}, {false, 70}}) {
        QFCanvas::setUseRenderQueueMode(queued);
        down({20, row});
        move({45, row});
        // The move to 45 leaves 5 over after the stamp at 40. They must carry into this move, or
        // its stamp would miss 50.
        move({52, row});
        up();
        EXPECT_THAT(paintedColumns(row), ElementsAre(20, 30, 40, 50));
    }
    EXPECT_TRUE(looksLike(pixel({20, 20}), kRed));
}

TEST_F(CanvasTest, HeedsItsStartAreaOffsetAndFlip) {
    drag({250, 50}, {100, 50});
    EXPECT_THAT(paintedColumns(50), IsEmpty());
    canvas->setTouchDrawOffset({10, 0}, true);
    canvas->setTouchDrawFlipY(true);
    // The offset makes x 30 + 10 = 40, and the flip makes the row 100 - 10 = 90.
    tap({30, 10});
    EXPECT_THAT(paintedColumns(90), ElementsAre(40));
}

TEST_F(CanvasTest, UndoesTheLastStrokesUpToItsBound) {
    std::vector<CanvasUndoType> events;
    canvas->setOnUndoChanged([&](QFCanvas*, CanvasUndoType type) { events.push_back(type); });
    canvas->setEnableUndo(true, 2);
    for (const int x : {10, 20, 30}) tap({x, 10});
    EXPECT_EQ(events.back(), CanvasUndoType::PushedAndDropped);
    while (canvas->undo()) {
    }
    // The third tap pushed out the blank picture, so two undos end with the first mark still
    // there.
    EXPECT_THAT(paintedColumns(10), ElementsAre(10));

    canvas->setEnableUndo(true, 0);
    tap({40, 10});
    EXPECT_FALSE(canvas->undo());
}

TEST_F(CanvasTest, UndoesOnlyPicturesOfItsOwnSize) {
    std::vector<CanvasUndoType> events;
    canvas->setOnUndoChanged([&](QFCanvas*, CanvasUndoType type) { events.push_back(type); });
    canvas->setEnableUndo(true, 5);
    tap({100, 50});
    for (const Size size : {Size(220, 120), Size(150, 80)}) {
        tap({10, 10});
        canvas->setCanvasSize(static_cast<int>(size.width), static_cast<int>(size.height));
        EXPECT_EQ(events.back(), CanvasUndoType::Cleared);
        events.clear();
        EXPECT_FALSE(canvas->undo());
        EXPECT_THAT(events, IsEmpty());
        // The picture keeps its middle, so the mark at (100, 50) moves to (110, 60) and then to
        // (75, 40).
        EXPECT_TRUE(isPainted(size.center()));

        tap({10, 10});
        EXPECT_TRUE(canvas->undo());
        EXPECT_EQ(events.back(), CanvasUndoType::Undone);
        EXPECT_FALSE(isPainted({10, 10}));
        EXPECT_TRUE(isPainted(size.center()));
    }

    QFCanvas::UndoImages strangers;
    strangers.emplace_back(10, 10);
    canvas->setEnableUndo(true, 2, std::move(strangers));
    events.clear();
    EXPECT_FALSE(canvas->undo());
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(canvas->getUndoSize(), 1);
    EXPECT_TRUE(isPainted({75, 40}));
}

TEST_F(CanvasTest, AnOddSizeKeepsTexturesAndPicturesOnWholePoints) {
    tap({20, 10});
    canvas->setCanvasSize(201, 101);
    EXPECT_TRUE(looksLike(colorAt(canvas, {20, 10}), kRed));
    EXPECT_EQ(colorAt(canvas, {21, 11}).a, 0) << "the picture was moved by half a pixel";

    canvas->setTouchDrawEnabled(true, false, true);
    tap({60, 60});
    int textures = 0;
    for (const auto& child : canvas->getChildren()) {
        if (!dynamic_cast<RenderTexture*>(child.get())) continue;
        ++textures;
        // Half of 201 x 101 is (100.5, 50.5), and a texture placed there would be spread over
        // neighbouring pixels.
        EXPECT_EQ(child->getPosition(), Vec2(100, 50));
    }
    EXPECT_EQ(textures, 2);
}

TEST_F(CanvasTest, ARandomGroundTakesItsChannelsFromTheRunsGeneratorOrFromItsList) {
    // Each channel is a draw of 31 bits, as fine as the texture can tell, and not one of 8 bits.
    Random twin = service<Random>();
    // The twin is copied before the first clearing, so it draws the same numbers as the canvas
    // does. A draw of 0x80000000 becomes 0x40000000, then 0.5 and 127.5, which rounds to 128.
    const auto channel = [&] {
        return static_cast<std::uint8_t>(std::nearbyint(static_cast<float>(twin.next() >> 1) * 0x1p-31f * 255));
    };
    for (int i = 0; i < 16; ++i) {
        canvas->clearWithRandomColor();
        // Braces evaluate from left to right, which keeps the draws in the order red, green, blue;
        // function arguments in parentheses would not promise that.
        const Color4 expected{channel(), channel(), channel(), 255};
        EXPECT_EQ(colorAt(canvas, {0, 0}), expected);
    }
    canvas->setRandomCanvasColorArray({{10, 20, 30}});
    canvas->clearWithRandomColor();
    const Color4 listed{10, 20, 30, 255};
    EXPECT_EQ(colorAt(canvas, {0, 0}), listed);
}

TEST_F(CanvasTest, ATemporaryLineVanishesAndASmoothedOneIsRounded) {
    canvas->setTouchDrawEnabled(true, true);
    down({10, 10});
    slide({100, 10});
    EXPECT_TRUE(looksLike(pixel({50, 10}), kRed));
    up();
    EXPECT_FALSE(looksLike(pixel({50, 10}), kRed));

    canvas->setTouchDrawEnabled(true, false, true);
    stroke({{20, 30}, {120, 30}, {120, 90}}, 600);
    // The path comes down to three points, and the curve still has to pass through the corner.
    EXPECT_THAT(canvas->getTouchDrawSmoothPoints(), testing::SizeIs(3));
    EXPECT_TRUE(isPainted({120, 30}));
    EXPECT_FALSE(isPainted({80, 30})) << "the curve swings out before the corner";
}

TEST_F(CanvasTest, ADoublePenKeepsItsSecondBrushOnTopWhereAStrokeCrossesItself) {
    addPicture("blue.png", 20, 20, kBlue);
    canvas->setPen(QFPenDouble::create("blue.png", 255, "red.png"));
    stroke({{20, 50}, {150, 50}, {100, 90}, {100, 10}});
    // The last leg crosses row 50 at x = 100, where the blue brush covers 90 to 110. The red line
    // of the first leg must still show there at 106.
    EXPECT_TRUE(looksLike(colorAt(canvas, {106, 50}), kRed));
    EXPECT_TRUE(looksLike(colorAt(canvas, {50, 56}), kBlue));
}

TEST_F(CanvasTest, APenThatTurnsAlongItsStrokeStillLeavesAMarkForATap) {
    addPicture("bar.png", 20, 2, kRed);
    canvas->setPen(QFPen::create("bar.png"));
    canvas->getPen()->setPenAutoRotate(true);
    drag({50, 30}, {50, 60});
    // Turned upright, the bar of 20 reaches 10 past the end of the stroke, to 70. Left level, it
    // would cover 40 to 60 and so paint 56.
    EXPECT_TRUE(isPainted({50, 68}));
    EXPECT_FALSE(isPainted({56, 45}));
    tap({150, 50});
    EXPECT_TRUE(isPainted({150, 50}));
}

TEST_F(CanvasTest, ThePictureSurvivesAResizeAndACloneUpright) {
    tap({20, 10});
    canvas->setCanvasSize(220, 120);
    // Growing by 20 each way adds 10 on every side, so (20, 10) becomes (30, 20).
    EXPECT_TRUE(isPainted({30, 20}));
    EXPECT_TRUE(looksLike(colorAt(dynamic_cast<QFCanvas*>(canvas->clone(false, false)), {30, 20}), kRed));
}

TEST_F(CanvasTest, BadSettingsDoNoHarm) {
    EXPECT_EQ(QFPen::create("absent.png"), nullptr);
    EXPECT_EQ(QFCanvas::create(0, 10), nullptr);
    QFPen* pen = canvas->getPen();
    // The zeros must not lead to a division or an endless walk, and the white tint leaves the
    // brush red.
    pen->setRandomPenRotate(true, 0);
    pen->setSmoothPenColor(3, 9);
    pen->setDrawStep(0);
    pen->setPenColorArray({kWhite});
    pen->setSmoothPenColorEveryPoint(true, 0);
    tap({10, 10});
    EXPECT_TRUE(looksLike(colorAt(canvas, {10, 10}), kRed));
}

TEST(PenColors, FadeFromEachToTheNextAndRound) {
    PenColors colors;
    colors.setColors({{0, 0, 0}, {200, 0, 0}});
    colors.setSteps(4);
    std::vector<int> reds(10);
    for (int& red : reds) red = colors.next().r;
    // Four steps cover the 200 in fifties. At a turn the colour comes twice, once as the end of a
    // fade and once as the start of the next.
    EXPECT_THAT(reds, ElementsAre(50, 100, 150, 200, 200, 150, 100, 50, 0, 0));
    colors.jumpTo(0, 5);
    EXPECT_EQ(colors.current().r, 150);
}

TEST(Smoothing, KeepsTheEndsOfAStraightPathAndTheSharpnessOfAFold) {
    EXPECT_THAT(Smoothing::keyPointsOf({{0, 0}, {10, 0}, {20, 0}, {30, 0}}), ElementsAre(Vec2(0, 0), Vec2(30, 0)));
    // The path turns straight back here, so the handle falls onto the point itself and the tip
    // stays sharp.
    EXPECT_EQ(Smoothing::handlesAt({0, 0}, {100, 0}, {0, 5}, 0).before, Vec2(100, 0));
    // On a straight path the handle lies a third of the way to the next point: 30 + 30 / 3 = 40.
    EXPECT_TRUE(isNear(Smoothing::handlesAt({0, 0}, {30, 0}, {60, 0}, 0).after, {40, 0}));
}

}  // namespace
}  // namespace glim
