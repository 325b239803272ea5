/*
 * Draws small pictures through the filter sprites and compares pixels with values that can be
 * worked out by hand. show puts one filter on the stage, and brickThrough clears the stage first
 * and draws the brick with a mask. Pictures are 48 pixels wide and centred on their place, so the
 * step in the edge picture falls on the place's x.
 */
#include "engine/graphics/TextureCache.h"
#include "framework/filters/MaskFilters.h"
#include "framework/filters/QFSpriteShaderBlur.h"
#include "framework/filters/QFSpriteShaderBlurQuick.h"
#include "framework/filters/QFSpriteShaderColorHSL.h"
#include "framework/filters/QFSpriteShaderGray.h"
#include "framework/filters/QFSpriteShaderMosaic.h"
#include "support/EngineTest.h"

namespace glim {
namespace {

constexpr Vec2 kPlace{120, 120};

class FiltersTest : public EngineTest {
protected:
    /// Hue 0, saturation 0.5, lightness 0.4.
    static constexpr Color4 kBrick{153, 51, 51, 255};
    /// Hue 7/12, saturation 1, lightness 0.7.
    static constexpr Color4 kSky{102, 178, 255, 255};

    FiltersTest() {
        addPicture("brick.png", 48, 48, kBrick);
        addPicture("sky.png", 48, 48, kSky);
        addPicture("clear.png", 48, 48, kTransparent);
        Image ramp(48, 48);
        Image edge(48, 48);
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 48; ++x) {
                ramp.at(x, y) = {static_cast<std::uint8_t>(5 * x), static_cast<std::uint8_t>(5 * y), 0, 255};
                edge.at(x, y) = withAlpha(x < 24 ? kBlack : kWhite);
            }
        }
        addPicture("ramp.png", ramp);
        addPicture("edge.png", edge);
    }

    template <class Filter>
    static Filter* show(const std::string& file, Vec2 place = kPlace) {
        Filter* sprite = onStage(QFSpriteShader::create<Filter>(file));
        sprite->setPosition(place);
        return sprite;
    }

    template <class Filter>
    Color4 brickThrough(const std::string& mask) {
        stage().removeAllChildren();
        show<Filter>("brick.png")->setMaskTexture(service<TextureCache>().addImage(mask));
        return pixel(kPlace);
    }
};

TEST_F(FiltersTest, BlendModesMatchAPhotoEditor) {
    // The mask gives the part a mode is named after and the brick the rest: hue 7/12 with
    // saturation 0.5 and lightness 0.4 makes (51, 102, 153). In overlay the brick decides: its red
    // of 0.6 gives 1 - 2 * 0.4 * 0.6 = 0.52, or 133, and its blue of 0.2 gives 2 * 0.2 * 1 = 0.4,
    // or 102.
    EXPECT_TRUE(looksLike(brickThrough<QFSpriteShaderHue>("sky.png"), {51, 102, 153, 255}));
    EXPECT_TRUE(looksLike(brickThrough<QFSpriteShaderSaturation>("sky.png"), {204, 0, 0, 255}));
    EXPECT_TRUE(looksLike(brickThrough<QFSpriteShaderColor>("sky.png"), {0, 102, 204, 255}));
    EXPECT_TRUE(looksLike(brickThrough<QFSpriteShaderLuminosity>("sky.png"), {217, 140, 140, 255}));
    EXPECT_TRUE(looksLike(brickThrough<QFSpriteShaderOverlay>("sky.png"), {133, 71, 102, 255}));
    EXPECT_TRUE(looksLike(brickThrough<QFSpriteShaderScreen>("sky.png"), {194, 193, 255, 255}));
    EXPECT_TRUE(looksLike(brickThrough<QFSpriteShaderMultiply>("sky.png"), {61, 36, 51, 255}));
    EXPECT_TRUE(looksLike(brickThrough<QFSpriteShaderLuminosity>("clear.png"), kBrick));
}

TEST_F(FiltersTest, SpritesShareAProgramButNotItsValues) {
    auto* green = show<QFSpriteShaderColorHSL>("brick.png");
    auto* blue = show<QFSpriteShaderColorHSL>("brick.png", {300, 120});
    green->setMaskColor({0, 255, 0});
    blue->setMaskColor({0, 0, 255});
    blue->setSaturationScale(2);
    blue->setLuminosityScale(2);

    EXPECT_EQ(green->getProgram(), blue->getProgram());
    // A name that is taken returns its program, and the new source is ignored.
    EXPECT_EQ(QFSpriteShader::addShader("colorhsl", "never compiled"), blue->getProgram());
    EXPECT_FALSE(QFSpriteShader::getShader("sepia"));
    // The brick's lightness 0.4 times the mask colour's 0.5 is 0.2; with saturation 0.5 the
    // channels are 0.1 and 0.3, or 26 and 77. The scales of 2 bring the other sprite to saturation
    // 1 and lightness 0.4, so its blue is 204.
    EXPECT_TRUE(looksLike(pixel(kPlace), {26, 77, 26, 255}));
    EXPECT_TRUE(looksLike(pixel({300, 120}), {0, 0, 204, 255}));
}

TEST_F(FiltersTest, GrayWeighsTheChannels) {
    show<QFSpriteShaderGray>("sky.png")->onInit();
    // The usual luma weights: 0.299 * 102 + 0.587 * 178 + 0.114 * 255 = 164.
    EXPECT_TRUE(looksLike(pixel(kPlace), {164, 164, 164, 255}));
}

TEST_F(FiltersTest, TheQuickBlurIsTheDefaultBlur) {
    auto* blur = show<QFSpriteShaderBlur>("edge.png");
    const Vec2 beside{200, 0};
    show<QFSpriteShaderBlurQuick>("edge.png", kPlace + beside);
    // Values too small to blur with must not switch the filter off; the sprite still has to match
    // the quick blur.
    blur->setBlurRadius(0);
    blur->setBlurSampleNum(1);

    for (const float x : {-3.5f, -1.5f, 2.5f}) {
        EXPECT_TRUE(looksLike(pixel(kPlace + Vec2(x, 0)), pixel(kPlace + beside + Vec2(x, 0))));
    }
    // 170 is two thirds of 255, the share of the weight that falls on white half a pixel right of
    // the edge.
    EXPECT_TRUE(looksLike(pixel(kPlace + Vec2(0.5, 0)), {170, 170, 170, 255}));
    EXPECT_EQ(pixel(kPlace + Vec2(-6.5, 0)).r, 0);
    blur->setBlurRadius(15);
    EXPECT_GT(pixel(kPlace + Vec2(-6.5, 0)).r, 20);
}

TEST_F(FiltersTest, MosaicCellsAreEvenAndIgnoreTheTint) {
    show<QFSpriteShaderMosaic>("ramp.png")->setColor(kBlack);
    const Color4 cell = pixel(kPlace + Vec2(0.5, 0.5));
    EXPECT_TRUE(looksLike(pixel(kPlace + Vec2(11.5, 11.5)), cell, 1));
    const Color4 next = pixel(kPlace + Vec2(12.5, 12.5));
    // Cells are 12 pixels wide and the ramp rises by 5 a pixel, so neighbours differ by 60.
    // Picture rows count downwards and the stage upwards, hence the minus for green.
    EXPECT_NEAR(next.r - cell.r, 60, 2);
    EXPECT_NEAR(next.g - cell.g, -60, 2);
}

TEST_F(FiltersTest, ANewPictureBringsBackTheFiltersProgramAndDefaults) {
    auto* blur = show<QFSpriteShaderBlur>("edge.png");
    auto* mosaic = show<QFSpriteShaderMosaic>("ramp.png", {300, 120});
    blur->setBlurRadius(15);
    blur->setBlurSampleNum(6);
    mosaic->setMosaic(4);
    for (Sprite* sprite : std::initializer_list<Sprite*>{blur, mosaic}) {
        sprite->setProgram(QFSpriteShaderGray::getShader());
    }

    // Loading a picture replaces the foreign program and resets the values set above.
    blur->loadSpriteTexture("ramp.png");
    mosaic->loadSpriteTexture("edge.png");
    EXPECT_EQ(blur->getProgram(), QFSpriteShaderBlur::getShader());
    EXPECT_EQ(mosaic->getProgram(), QFSpriteShaderMosaic::getShader());
    EXPECT_EQ(blur->getBlurRadius(), 5);
    EXPECT_EQ(blur->getBlurSampleNum(), 3);
    EXPECT_EQ(mosaic->getMosaic(), 12);
}

TEST_F(FiltersTest, TheBlendEquationHoldsForTheSpriteAndItsChildrenOnly) {
    const auto place = [](Node* parent, Node* sprite, Vec2 position) {
        // The parent comes first, since a world position can only be turned into a local one once
        // the node has its parent.
        parent->addChild(sprite);
        sprite->setWorldPosition(position);
    };
    const Vec2 second{220, 120};
    const Vec2 third{320, 120};
    for (const Vec2 position : {kPlace, second, third}) place(&stage(), Sprite::create("sky.png"), position);
    auto* shadow = QFSpriteBlendEquation::create("brick.png");
    shadow->setBlendFunc(kBlendAdditive);
    place(&stage(), shadow, kPlace);
    Sprite* child = Sprite::create("brick.png");
    child->setBlendFunc(kBlendAdditive);
    place(shadow, child, second);
    // Drawn after the shadow and its child, so an equation left switched on would show here.
    place(&stage(), Sprite::create("brick.png"), third);

    shadow->setBlendGlFuncReverseSutract();
    // Picture minus sprite, held at 0: (102 - 153, 178 - 51, 255 - 51) is (0, 127, 204). The
    // subtraction below goes the other way round, where only red, 153 - 102 = 51, stays above 0.
    EXPECT_TRUE(looksLike(pixel(second), {0, 127, 204, 255}));
    EXPECT_TRUE(looksLike(pixel(third), kBrick));
    shadow->setBlendGlFuncSubtract();
    EXPECT_TRUE(looksLike(pixel(kPlace), {51, 0, 0, 255}));
}

}  // namespace
}  // namespace glim
