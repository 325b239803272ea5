/*
 * Colours parts of a layer with a simulated finger, rubs out the cells of another, and checks the
 * result on the screen. In the first fixture a touch layer hands each stage of a touch to the
 * drawing layer, along with the name of the part to paint; an empty name leaves both parts open.
 * The second fixture bites cells out of a picture by direct calls and asks whether enough is gone.
 */
#include <algorithm>

#include "framework/QFSprite.h"
#include "paint/HVDrawLayer.h"
#include "paint/HVEraserLayer.h"
#include "paint/QFCanvas.h"
#include "support/EngineTest.h"

namespace glim {
namespace {

constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kBlue{0, 0, 255, 255};
constexpr Color4 kGreen{0, 255, 0, 255};
constexpr Color4 kBare{0, 0, 0, 255};

/// A picture whose upper half has one colour and whose lower half another.
Image halves(int width, int height, Color4 upper, Color4 lower) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        // Rows count from the top of the image, whereas the world's y grows upwards, so flag.png
        // is red above y = 100 and blue below.
        for (int x = 0; x < width; ++x) image.at(x, y) = y < height / 2 ? upper : lower;
    }
    return image;
}

/// A layer over the world's (0, 0) to (400, 200), with a part of 100 x 100 in each half. The right one has no top half.
struct Colouring : EngineTest {
    Colouring() {
        addPicture("square.png", 100, 100);
        addPicture("low.png", halves(100, 100, kTransparent, {}));
        addPicture("flag.png", halves(400, 200, kRed, kBlue));
        addPicture("green.png", 100, 100, kGreen);
        layer->setAnchorPoint({});
        addPart("left", "square.png", {100, 100});
        addPart("right", "low.png", {300, 100});

        QFLayer* hand = onStage(QFLayer::create());
        // The lambda reads part when the finger comes down, so a test can change it between
        // strokes.
        hand->setOnTouchAble([this](Node*, QFTouchEvent* event) {
            layer->drawTouchAble(event, part, {});
            return true;
        });
        hand->setOnWillMoveTo([this](Node*, QFTouchEvent* event) {
            layer->drawTouchMove(event);
            return false;
        });
        hand->setOnTouchEnded([this](Node*, QFTouchEvent* event) { layer->drawTouchEnd(event); });
    }

    void addPart(const std::string& name, std::string_view shape, Vec2 position) {
        QFSprite* sprite = QFSprite::create(shape);
        sprite->setPosition(position);
        layer->addRenderTexture(name, sprite);
    }

    void sweep() { drag({0, 100}, {400, 100}); }

    HVDrawLayer* layer = onStage(HVDrawLayer::create({400, 200}));
    std::string part;
};

TEST_F(Colouring, UncoversThePictureUprightAndOnlyInsideTheParts) {
    layer->changeCommonSprite("flag.png");
    down({0, 100});
    slide({400, 100});
    for (const bool lifted : {false, true}) {
        if (lifted) up();
        EXPECT_TRUE(looksLike(pixel({100, 115}), kRed));
        EXPECT_TRUE(looksLike(pixel({100, 85}), kBlue));
        EXPECT_TRUE(looksLike(pixel({300, 85}), kBlue));
        // These lie in the missing upper half of the right part, between the parts, and inside the
        // left part but beyond the brush.
        for (const Vec2 outside : {Vec2(300, 115), Vec2(200, 100), Vec2(100, 145)}) {
            EXPECT_TRUE(looksLike(pixel(outside), kBare));
        }
    }
}

TEST_F(Colouring, AStrokeThatIsWatchedAsItGrowsLooksAsItDoesOnceItHasSunkIn) {
    addPicture("haze.png", 400, 200, {0, 255, 0, 128});
    layer->changeCommonSprite("haze.png");
    drag({300, 60}, {300, 90});

    down({60, 60});
    for (const Vec2 point : {Vec2(63, 61), Vec2(140, 62), Vec2(100, 110), Vec2(104, 112)}) {
        // Taking the screen before each move has the stroke drawn in stages, instead of all at
        // once at the end.
        screen();
        move(point);
    }
    const Image watched = screen();
    up();
    EXPECT_TRUE(std::ranges::equal(watched.getPixels(), screen().getPixels(),
                                   [](Color4 a, Color4 b) { return std::abs(a.g - b.g) <= 2; }));
    // Haze of 128 laid over itself would reach about 192, so a value near 128 shows that a
    // stroke's overlaps with itself count once.
    for (const Vec2 rim : {Vec2(102, 138), Vec2(73, 110)}) EXPECT_NEAR(pixel(rim).g, 128, 8);
}

TEST_F(Colouring, ANamedStrokeKeepsToItsPartAndProtectedPaintCannotBeErased) {
    layer->changeCommonSprite("flag.png");
    part = "left";
    sweep();
    EXPECT_TRUE(looksLike(pixel({300, 85}), kBare));
    layer->protectRender();

    part.clear();
    // No part is called "absent", and that call must change nothing.
    for (const char* name : {"left", "right", "absent"}) layer->changeRenderSprite(name, QFSprite::create("green.png"));
    sweep();
    layer->changeToEraser(false);
    sweep();
    EXPECT_TRUE(looksLike(pixel({100, 115}), kGreen));

    layer->changeToEraser(true);
    sweep();
    // The eraser takes the green away down to the protected red. The right part had no paint when
    // protectRender was called, as the named stroke kept out of it, so it goes bare.
    EXPECT_TRUE(looksLike(pixel({100, 115}), kRed));
    EXPECT_TRUE(looksLike(pixel({300, 85}), kBare));
}

TEST_F(Colouring, MeasuresHowMuchIsPaintedAndCanFinishAtOnce) {
    layer->enableDrawFinish({5, 5});
    // With no picture chosen yet nothing counts as finished, even with both arguments at 0.
    EXPECT_FALSE(layer->isDrawFinish(0, 0));
    layer->changeCommonSprite("flag.png");
    layer->enableDrawFinish({5, 5});
    sweep();
    EXPECT_TRUE(layer->isDrawFinish(0.25f, 0));
    EXPECT_FALSE(layer->isDrawFinish(0.4f, 0));

    down({10, 10});
    // The call comes in the middle of a stroke, whose end must not undo it. The sweep along row
    // 100 does not reach row 145, so red there comes from this call.
    layer->showFullContent();
    up();
    EXPECT_TRUE(looksLike(pixel({100, 145}), kRed));
}

TEST_F(Colouring, TheBrushStampsAllTheWayToWhereTheFingerStops) {
    down({60, 100});
    move({63, 100});
    up();
    // The point is 30 from where the finger stops but 33 from where it came down, beyond the first
    // stamp's reach.
    EXPECT_FALSE(looksLike(pixel({93, 100}), kBare)) << "a finger that moved 3 points left no stamp there";
}

struct Erasing : EngineTest {
    /// 100 cells of 10 x 10 from the world's (100, 100) to (200, 200), under as many transparent ones.
    Erasing() {
        addPicture("leaf.png", halves(100, 200, kTransparent, kGreen));
        addPicture("bite.png", 10, 10);
        QFSprite* leaf = onStage(QFSprite::create("leaf.png"));
        leaf->setPosition({150, 200});
        // Cells without a width are refused. A constructor can use EXPECT but not ASSERT, which
        // returns a value.
        EXPECT_EQ(HVEraserLayer::create(leaf, {0, 10}), nullptr);
        layer = HVEraserLayer::create(leaf, {10, 10});
        layer->setPen("bite.png", 1, 0);
    }

    /// Never two neighbours in a row, since a bite must be over a cell's width from the last.
    void eatCells(int from, int to) {
        for (int i = from; i < to; ++i) {
            // 33 and 100 share no factor, so i from 0 to 99 meets each cell once: 33, 66, 99, 32
            // and so on. Cell 33 has its middle at (135, 135), and cell 0 comes last.
            const int cell = (i + 1) * 33 % 100;
            EXPECT_TRUE(layer->erasePoint({105 + cell % 10 * 10, 105 + cell / 10 * 10}));
        }
    }

    HVEraserLayer* layer = nullptr;
};

TEST_F(Erasing, BitesOnlyWhereThereIsSomethingAndNotTwiceInOneSpot) {
    EXPECT_FALSE(layer->erasePoint({150, 250}));
    EXPECT_TRUE(layer->erasePoint({150, 120}));
    // This is only 5 from the last bite, within a cell's width.
    EXPECT_FALSE(layer->erasePoint({155, 120}));
    EXPECT_TRUE(looksLike(pixel({150, 120}), kBare));
    EXPECT_TRUE(looksLike(pixel({150, 180}), kGreen));
}

TEST_F(Erasing, CountsItsAllowanceInSinglePrecisionAndThrottlesItsChecks) {
    eatCells(0, 94);
    // Six of the 100 cells are left, and 0.95 allows five.
    EXPECT_FALSE(layer->isEraseFinish(100, 0.95f));
    eatCells(94, 99);
    EXPECT_FALSE(layer->isEraseFinish(100, 0.95f)) << "too soon";
    wait(0.2);
    EXPECT_TRUE(layer->isEraseFinish(100, 0.95f));
    // In single precision (1 - 0.99f) * 100 comes to about 0.999999, just under the one cell that
    // is left.
    EXPECT_FALSE(layer->isEraseFinish(0, 0.99f)) << "one cell in a hundred is one too many";
    layer->eraseAll();
    EXPECT_TRUE(layer->isEraseFinish(0, 1));
    EXPECT_TRUE(looksLike(pixel({150, 150}), kBare));
}

TEST_F(Erasing, ACanvasThatTakesFingersItselfTakesThemFromOutsideAndLetsThemThrough) {
    QFCanvas* canvas = nullptr;
    for (const auto& child : layer->getChildren()) {
        if (auto* found = dynamic_cast<QFCanvas*>(child.get())) canvas = found;
    }
    ASSERT_TRUE(canvas);
    canvas->setTouchDrawEnabled(true);
    int heardBehind = 0;
    QFLayer* behind = onStage(QFLayer::create());
    behind->setLocalZOrder(-1);
    behind->setOnTouchAble([&](Node*, QFTouchEvent*) { return ++heardBehind > 0; });
    behind->setOnWillMoveTo([](auto...) { return false; });

    // This drag starts 10 outside the cells and must still erase, while the layer behind has to
    // hear both touches.
    drag({90, 150}, {190, 150});
    drag({170, 110}, {170, 190});
    EXPECT_TRUE(looksLike(pixel({120, 150}), kBare));
    EXPECT_EQ(heardBehind, 2);
}

}  // namespace
}  // namespace glim
