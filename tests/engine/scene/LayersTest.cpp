/*
 * Places gradients, lines, parallax layers and a fading scene on the stage and samples single
 * pixels of the result. The sampled points lie where a wrong direction, share or timing would show
 * another colour.
 */
#include "engine/DrawingTest.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/FadeTransition.h"
#include "engine/scene/GradientLayer.h"
#include "engine/scene/ParallaxNode.h"

namespace glim {
namespace {

using LayersTest = DrawingTest;

TEST_F(LayersTest, AGradientRunsAlongItsVector) {
    onStage(GradientLayer::create(kRed, kBlue));
    EXPECT_PIXEL(10, 767, kRed);
    EXPECT_PIXEL(1300, 384, {128, 0, 128});
    EXPECT_PIXEL(10, 0, kBlue);
}

TEST_F(LayersTest, LinesStayUntilCleared) {
    DrawNode* lines = onStage(DrawNode::create());
    lines->drawLine({0, 0}, {100, 100}, {0, 1, 0, 1}, 4);
    EXPECT_PIXEL(50, 50, kGreen);
    // This point is 6 / sqrt(2), about 4.2, from the diagonal, just outside a line drawn with 4.
    EXPECT_PIXEL(50, 56, kEmpty);
    lines->clear();
    EXPECT_PIXEL(50, 50, kEmpty);
}

TEST_F(LayersTest, ParallaxLayersTakeTheirShareOfTheScrollAndOfTheDrawingOffset) {
    auto* parallax = onStage(ParallaxNode::create());
    parallax->addLayer(box(kRed, {0, 0, 10, 10}), 0, {0.5, 1}, {100, 100});
    parallax->setPosition({200, 20});
    // The layer sits at 100 + 0.5 * 200 = 200 and 100 + 20 = 120. The drawing offset of -200 then
    // shifts it right by its half share, 100.
    EXPECT_PIXEL(205, 125, kRed);
    setVisitPositionOffset({-200, 0});
    EXPECT_PIXEL(305, 125, kRed);
}

TEST_F(LayersTest, AFadeGoesThroughBlackToTheNextScene) {
    onStage(ColorLayer::create(kRed));
    Scene* next = Scene::create();
    next->addChild(ColorLayer::create(kGreen));
    director().runScene(FadeTransition::create(2, next));
    wait(0.5);
    // Each half of the fade takes 1 s, so 0.5 s and 1.5 s are the half-dark moments of the old and
    // the new scene.
    EXPECT_PIXEL(9, 9, {128, 0, 0}, 15);
    wait(1);
    EXPECT_PIXEL(9, 9, {0, 128, 0}, 15);
    wait(1);
    EXPECT_PIXEL(9, 9, kGreen);
    EXPECT_EQ(&stage(), next);
    EXPECT_EQ(next->getChildrenCount(), 1);
}

}  // namespace
}  // namespace glim
