/*
 * Draws nodes into render textures and checks the outcome on screen and as images read back.
 * Screen points count y upwards from the bottom, while toImage() puts the top row first unless
 * told otherwise, so the same corner has different coordinates in the two. Several tests draw into
 * a texture while something else is being drawn, to show that the outer drawing carries on
 * undisturbed.
 */
#include "engine/DrawingTest.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/RenderTexture.h"

namespace glim {
namespace {

class RenderTextureTest : public DrawingTest {
protected:
    // begin() does not clear, so successive calls build on the earlier content; the mask and
    // eraser test relies on this.
    static void drawInto(RenderTexture& target, Node* node) {
        target.begin();
        target.drawNode(*node);
        target.end();
    }
};

/// Redraws a render texture in the middle of every frame.
class Redrawer : public Node {
public:
    Redrawer(RenderTexture* target, Node* subject) : m_target(target), m_subject(subject) {}

    // Runs while the frame itself is being drawn, so end() has to bring back the frame's own
    // target and clipping for the nodes that follow.
    void draw(Renderer&, const Transform&) override {
        m_target->beginWithClear();
        m_target->drawNode(*m_subject);
        m_target->end();
    }

private:
    // The subject has no parent to keep it alive, so the node holds references to both.
    Ref<RenderTexture> m_target;
    Ref<Node> m_subject;
};

TEST_F(RenderTextureTest, IgnoresAncestorsAndIsShownUprightAndCentred) {
    Node* parent = at(Node::create(), {500, 500});
    Sprite* subject = picture(quarters(), {10, 0});
    parent->addChild(subject);
    auto* target = onStage(RenderTexture::create(60, 40));
    target->setPosition({100, 100});
    drawInto(*target, subject);

    // The texture covers x 70 to 130 and y 80 to 120. The subject keeps its own x of 10 but not
    // its parent's 500, so it starts at x 80 and its red upper left quarter contains (85, 115).
    EXPECT_PIXEL(85, 115, kRed);
    EXPECT_PIXEL(115, 85, kYellow);
    EXPECT_EQ(target->toImage().at(15, 0), kRed);
    EXPECT_EQ(target->toImage(false).at(15, 0), kBlue);
    EXPECT_EQ(target->toImage().at(5, 0), kTransparent);
    EXPECT_FALSE(RenderTexture::create(0, 10));
}

TEST_F(RenderTextureTest, CanBeDrawnInsideAClippedFrameWithoutDisturbingIt) {
    auto* target = RenderTexture::create(40, 40);
    auto* clip = onStage(at(ClipNode::create({50, 50}), {200, 200}));
    clip->addChild(box(kRed, {0, 0, 100, 10}));
    clip->addChild(make<Redrawer>(target, picture(quarters())));
    clip->addChild(box(kGreen, {0, 20, 100, 10}));
    onStage(target)->setPosition({20, 20});

    EXPECT_PIXEL(5, 5, kBlue);
    EXPECT_PIXEL(245, 205, kRed);
    // The green box is drawn after the redrawer, so this pixel and the empty one at x 255, beyond
    // the clip's edge at 250, show that the clip survived.
    EXPECT_PIXEL(245, 225, kGreen);
    EXPECT_PIXEL(255, 225, kEmpty);
}

TEST_F(RenderTextureTest, NestedDrawingKeepsItsOrderAndOneStampServesMany) {
    auto* outer = RenderTexture::create(40, 20);
    auto* inner = RenderTexture::create(20, 20);
    outer->begin();
    for (const Color4 color : {kRed, kGreen}) {
        // The inner texture is cleared again while the outer one is still open. The red stamp must
        // already be drawn by then, or both places would turn green.
        inner->clear(toFloats(color));
        inner->setPosition({color == kRed ? 10 : 30, 10});
        outer->drawNode(*inner);
    }
    outer->end();
    EXPECT_EQ(outer->toImage().at(10, 10), kRed);
    EXPECT_EQ(outer->toImage().at(30, 10), kGreen);
}

TEST_F(RenderTextureTest, BlendPairsActOnAlphaAndTransparentTexelsMask) {
    auto* target = RenderTexture::create(40, 40);
    target->clear({1, 0, 0, 1});
    Image stencil(40, 40);
    stencil.at(5, 5) = stencil.at(30, 30) = kBlue;
    Sprite* mask = picture(stencil);
    mask->setBlendFunc(kBlendMask);
    // The mask's transparent texels have to act too: they wipe (10, 10), whereas the two opaque
    // texels spare what is under them. The eraser then takes x 20 to 40, and with it (30, 30).
    drawInto(*target, mask);
    Visual* rubber = box(kBlue, {20, 0, 20, 40});
    rubber->setBlendFunc(kBlendErase);
    drawInto(*target, rubber);

    const Image result = target->toImage();
    EXPECT_EQ(result.at(5, 5), kRed);
    EXPECT_EQ(result.at(10, 10), kTransparent);
    EXPECT_EQ(result.at(30, 30), kTransparent);
}

TEST_F(RenderTextureTest, AnEarlierImageCanBePutBackAndDrawnOn) {
    auto* target = RenderTexture::create(40, 40);
    drawInto(*target, picture(quarters()));
    Image earlier;
    target->readImage(earlier);
    target->clear();
    ASSERT_TRUE(target->replaceWithImage(earlier));
    drawInto(*target, box(kGreen, {0, 0, 10, 10}));
    EXPECT_EQ(target->toImage().at(5, 5), kRed);
    // The box lies at the bottom, so it appears in row 35 of the image, while the restored red
    // stays in the top rows.
    EXPECT_EQ(target->toImage().at(5, 35), kGreen);
}

TEST_F(RenderTextureTest, ASavedPictureLooksTheSameEvenUnderANameInUse) {
    const std::string path = dataFolder() + "bag.png";
    auto* target = RenderTexture::create(10, 10);
    // The first, empty picture is saved and shown so that its path is already in use. The second
    // sprite must show the new content, red at half opacity over black, not the old picture.
    ASSERT_TRUE(target->saveToFile("bag.png"));
    onStage(Sprite::create(path));

    drawInto(*target, box({255, 0, 0, 128}, {0, 0, 10, 10}));
    ASSERT_TRUE(target->saveToFile("bag.png"));
    onStage(Sprite::create(path));
    EXPECT_PIXEL(2, 2, {128, 0, 0});
}

}  // namespace
}  // namespace glim
