/*
 * Shows sprites, sheet frames, nine-slice panels and progress bars made from one 40 by 40 picture
 * and samples their pixels. Its quarters are red and green above, blue and yellow below, so a
 * single pixel tells which part landed where. That makes flips, turns, margins and stretching
 * visible without comparing whole images.
 */
#include "engine/DrawingTest.h"
#include "engine/io/Plist.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/SpriteFrameCache.h"

namespace glim {
namespace {

class SpriteTest : public DrawingTest {
protected:
    SpriteTest() { addPicture("quarters.png", quarters()); }
};

TEST_F(SpriteTest, IsUprightAndCentredAndFlipsInPlace) {
    Sprite* sprite = onStage(Sprite::create("quarters.png"));
    sprite->setPosition({100, 100});
    EXPECT_PIXEL(80, 119, kRed);
    EXPECT_PIXEL(119, 80, kYellow);
    // Centred on 100, the picture covers 80 up to but not including 120.
    EXPECT_PIXEL(120, 80, kEmpty);
    sprite->setFlippedX(true);
    EXPECT_PIXEL(85, 115, kGreen);
    sprite->setFlippedY(true);
    EXPECT_PIXEL(85, 115, kYellow);
}

TEST_F(SpriteTest, AMissingPictureChangesNothing) {
    EXPECT_FALSE(Sprite::create("absent.png"));
    Sprite* sprite = Sprite::create("quarters.png");
    EXPECT_FALSE(sprite->setImage("absent.png"));
    EXPECT_EQ(sprite->getImagePath(), "quarters.png");
    EXPECT_EQ(sprite->getContentSize(), Size(40, 40));
}

TEST_F(SpriteTest, AFrameIsTurnedBackAndGivenItsMargins) {
    const ValueMap frame{
        {"frame", "{{0,0},{20,40}}"}, {"rotated", true}, {"sourceSize", "{60,60}"}, {"offset", "{10,-10}"}};
    addFile("sheet.plist", formatPlist({{"frames", ValueMap{{"strip", frame}}}}));
    auto& frames = service<SpriteFrameCache>();
    ASSERT_TRUE(frames.addFrames("sheet.plist", "quarters.png"));
    Sprite* sprite = onStage(at(Sprite::createWithSpriteFrame(frames.find("strip")), {0, 0}));
    EXPECT_EQ(sprite->getContentSize(), Size(60, 60));
    // The turned frame takes the 40 by 20 red and green strip from the sheet and stands it
    // upright, red below. Its centre is (30 + 10, 30 - 10), so it fills x 30 to 50 and y 0 to 40
    // of the 60 by 60 sprite.
    EXPECT_PIXEL(35, 5, kRed);
    EXPECT_PIXEL(45, 35, kGreen);
    EXPECT_PIXEL(25, 5, kEmpty);

    // A purge spares a frame that a sprite still uses; it goes once the sprite is released.
    director().purgeCachedData();
    EXPECT_TRUE(frames.find("strip"));
    sprite->removeFromParent();
    step();
    director().purgeCachedData();
    EXPECT_FALSE(frames.find("strip"));
}

TEST_F(SpriteTest, NineSlicesKeepTheirCorners) {
    auto* panel = onStage(at(NineSliceSprite::create("quarters.png"), {0, 0}));
    panel->setContentSize({400, 400});
    panel->setCapInsets({25, 25, 10, 10});
    EXPECT_PIXEL(15, 385, kRed);
    EXPECT_PIXEL(23, 385, kGreen);
    EXPECT_PIXEL(15, 377, kBlue);
    // The corner caps keep their size, so (23, 385) is still column 23 of the picture. The 10 by
    // 10 middle, which is yellow, fills the rest; with slicing off the whole picture is stretched
    // tenfold and this point falls on red.
    EXPECT_PIXEL(100, 300, kYellow);
    panel->setScale9Enabled(false);
    EXPECT_PIXEL(100, 300, kRed);
}

TEST_F(SpriteTest, AProgressBarUncoversItsPicture) {
    auto* bar = onStage(at(ProgressBar::create("quarters.png"), {0, 0}));
    bar->setMidpoint({0, 1});
    EXPECT_PIXEL(1, 35, kEmpty);
    bar->runAction(progressTo(0.5, 25));
    wait(1);
    // A quarter of 40 is 10, uncovered from the left edge here and from the right edge once the
    // midpoint's x is 1.
    EXPECT_PIXEL(8, 35, kRed);
    EXPECT_PIXEL(8, 5, kBlue);
    EXPECT_PIXEL(12, 35, kEmpty);

    bar->setMidpoint({1, 0});
    EXPECT_PIXEL(32, 35, kGreen);
    EXPECT_PIXEL(28, 35, kEmpty);
    bar->setPercentage(130);
    EXPECT_EQ(bar->getPercentage(), 100);
}

}  // namespace
}  // namespace glim
