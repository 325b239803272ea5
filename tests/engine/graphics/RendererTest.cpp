/*
 * Draws small scenes and checks the resulting pixels and the number of draw calls. Reading a pixel
 * or asking for the count goes with drawing the stage as it stands, so a test can change a node
 * and check again. Pictures have a different colour in each quarter, which shows misplaced or
 * flipped parts. World coordinates start at the bottom left, while image rows start at the top.
 * Painters queue their own quads and commands where nodes are not enough.
 */
#include <algorithm>

#include "engine/DrawingTest.h"
#include "engine/graphics/Program.h"
#include "engine/graphics/RenderTarget.h"
#include "engine/scene/ClipNode.h"
#include "engine/text/Label.h"
#include "support/Allocations.h"

namespace glim {
namespace {

using RendererTest = DrawingTest;

/// Draws whatever the test likes.
class Painter : public Node {
public:
    explicit Painter(std::function<void(Renderer&)> paint) : m_paint(std::move(paint)) {}
    void draw(Renderer& renderer, const Transform&) override { m_paint(renderer); }

private:
    std::function<void(Renderer&)> m_paint;
};

TEST_F(RendererTest, OneBatchUntilTheStateChangesAndNoneForWhatCannotBeSeen) {
    const Ref<Texture> texture = Texture::fromImage(quarters());
    const auto add = [&](Vec2 corner) { return onStage(at(Sprite::createWithTexture(texture), corner)); };
    add({0, 0});
    Sprite* middle = add({50, 0});
    middle->setColor({128, 128, 128});
    // It is 40 wide and ends at x = -1, just off the screen. This picture and the next, fully
    // transparent one have textures of their own, so drawing either would break the batch.
    onStage(picture(quarters(), {-41, 0}));
    onStage(picture(quarters()))->setOpacity(0);
    add({100, 0});
    EXPECT_EQ(drawCalls(), 1);
    EXPECT_PIXEL(55, 35, {128, 0, 0});
    EXPECT_PIXEL(105, 35, kRed);

    // The middle sprite now needs its own state, which splits the batch into before, itself and
    // after. Its tint alone did not.
    middle->setBlendFunc(kBlendAdditive);
    EXPECT_EQ(drawCalls(), 3);
}

TEST_F(RendererTest, BlankMarginsAreLeftOutWithoutChangingThePicture) {
    Image image(200, 150);
    // The one visible patch covers columns 120 to 149 and rows 30 to 59, so wide margins can be
    // left out.
    for (int y = 30; y < 60; ++y) std::fill_n(&image.at(120, y), 30, Color4{200, 100, 0, 200});
    const Ref<Texture> trimmed = Texture::fromImage(image);
    // A target's texture is never trimmed.
    const Ref<Texture> whole = RenderTarget::withSize(200, 150)->getTexture();
    whole->write(image);
    // This lands in rows 100 to 139, outside the patch, so the trimmed texture has to widen the
    // area it draws.
    for (Texture* texture : {trimmed.get(), whole.get()}) texture->write(quarters(), 110, 100);

    Sprite* sprite = onStage(Sprite::create());
    sprite->setPosition({300, 300});
    // An odd scale, a turn and a flip together would reveal a trimmed quad that is shifted or has
    // the wrong texture coordinates.
    sprite->setScale(2.3f);
    sprite->setRotation(25);
    sprite->setFlippedX(true);
    const auto screenWith = [&](Texture* texture, const Rect& part) {
        sprite->setTexture(texture, part);
        engine().draw();
        return service<Renderer>().readScreen().getPixels();
    };
    const auto alike = [](Color4 a, Color4 b) { return std::abs(a.r - b.r) <= 4; };
    // The parts are the full image, one that cuts through both patches, and one that ends at
    // column 120, where it holds just a strip of the later write.
    for (const Rect& part : {Rect{0, 0, 200, 150}, Rect{70, 40, 65, 100}, Rect{10, 0, 110, 150}}) {
        EXPECT_TRUE(std::ranges::equal(screenWith(trimmed, part), screenWith(whole, part), alike)) << part.x;
    }

    sprite->setTexture(trimmed, {0, 0, 100, 150});
    EXPECT_EQ(drawCalls(), 0);
    // The part is blank, which normally means nothing to draw. With this blending, blank pixels
    // also change what lies beneath, so the quad must not be skipped.
    sprite->setBlendFunc(kBlendMask);
    EXPECT_EQ(drawCalls(), 1);
}

TEST_F(RendererTest, MoreVerticesThanAnIndexCanCountAreAllDrawn) {
    // 20000 quads have 80000 vertices, more than the 65536 that a 16-bit index can tell apart. The
    // green one comes last, so it appears in its place only if the work is split correctly.
    std::vector<Quad> quads(20000, makeQuad({0, 0, 2, 2}, kRed));
    quads.back() = makeQuad({100, 100, 10, 10}, kGreen);
    onStage(make<Painter>([&](Renderer& renderer) { renderer.drawQuads({}, quads, {}); }));
    EXPECT_PIXEL(105, 105, kGreen);
}

TEST_F(RendererTest, GlobalZComesFirstAndThenTheOrderGiven) {
    onStage(box(kRed, {0, 0, 10, 10}))->setGlobalZOrder(1);
    // Many entries with an equal z would show a sort that does not keep their order. The green box
    // must stay over them because it was added later.
    for (int i = 0; i < 40; ++i) onStage(picture(quarters()));
    onStage(box(kGreen, {0, 0, 20, 20}));
    onStage(box(kBlue, {0, 0, 60, 60}))->setGlobalZOrder(-1);
    EXPECT_PIXEL(5, 5, kRed);
    EXPECT_PIXEL(15, 15, kGreen);
    EXPECT_PIXEL(50, 50, kBlue);
}

TEST_F(RendererTest, AnOpaqueTextureStillBlendsOnceItIsFadedOrHoled) {
    onStage(box(kGreen, {0, 0, 100, 100}));
    Sprite* sprite = onStage(picture(quarters()));
    sprite->setOpacity(128);
    // Red at opacity 128 leaves 127 of the green below. A texture known to be opaque might be
    // drawn without blending, and fading it has to turn blending back on.
    EXPECT_PIXEL(5, 35, {128, 127, 0});

    sprite->setOpacity(255);
    // An empty image makes a hole in the top left corner, 10 by 10. (5, 35) lies in it and shows
    // the green box, while (15, 25) is in row 14 and stays red.
    ASSERT_TRUE(sprite->getTexture()->write(Image(10, 10)));
    EXPECT_PIXEL(5, 35, kGreen);
    EXPECT_PIXEL(15, 25, kRed);
    // Columns 35 to 44 would pass the edge at 40, so the write is refused.
    EXPECT_FALSE(sprite->getTexture()->write(Image(10, 10), 35, 0));
}

TEST_F(RendererTest, ClipsNestAndFollowTheViewport) {
    // The surface is 384 pixels high but the points below reach 420, so they are in world units,
    // and clip areas have to be scaled to pixels.
    director().setSurfaceSize({1363, 384});
    auto* outer = onStage(at(ClipNode::create({200, 200}), {100, 100}));
    // In the world it covers x from 200 to 600 and y from 100 to 140. The outer clip ends at x =
    // 300, so red is left between 200 and 300.
    auto* inner = at(ClipNode::create({400, 40}), {100, 0});
    outer->addChild(inner);
    inner->addChild(box(kRed, {-500, -500, 2000, 2000}));
    outer->addChild(box(kGreen, {-500, 100, 2000, 40}));
    Node* lifted = box(kBlue, {300, 300, 40, 40});
    // A global z takes the box out of its parent's turn and so out of its clip. It shows at (400,
    // 400), beyond the outer edge of 300.
    lifted->setGlobalZOrder(1);
    outer->addChild(lifted);
    onStage(box(kYellow, {0, 0, 40, 40}));

    EXPECT_PIXEL(205, 120, kRed);
    EXPECT_PIXEL(195, 120, kEmpty);
    EXPECT_PIXEL(305, 120, kEmpty);
    EXPECT_PIXEL(105, 220, kGreen);
    EXPECT_PIXEL(95, 220, kEmpty);
    EXPECT_PIXEL(420, 420, kBlue);
    EXPECT_PIXEL(20, 20, kYellow);
}

TEST_F(RendererTest, EquationsAndCommandsTakeEffectInTheirTurn) {
    int callsBeforeCommand = -1;
    onStage(make<Painter>([&](Renderer& renderer) {
        renderer.drawQuad({}, makeQuad({0, 0, 30, 10}, kYellow), {});
        // This subtracts the new colour from what is there: yellow minus red is green. The old
        // equation is put back at once, so the blue quad is added and makes yellow white.
        const BlendEquation before = renderer.setBlendEquation(BlendEquation::ReverseSubtract);
        renderer.drawQuad({.blend = kBlendAdditive}, makeQuad({0, 0, 10, 10}, kRed), {});
        renderer.setBlendEquation(before);
        // It runs between the quads queued around it, so it sees two draw calls and not the third.
        renderer.addCommand([&] { callsBeforeCommand = renderer.getDrawCallCount(); });
        renderer.drawQuad({.blend = kBlendAdditive}, makeQuad({20, 0, 10, 10}, kBlue), {});
    }));
    EXPECT_PIXEL(5, 5, kGreen);
    EXPECT_PIXEL(25, 5, {255, 255, 255});
    EXPECT_EQ(callsBeforeCommand, 2);
}

TEST_F(RendererTest, UsersOfOneProgramKeepTheirOwnValues) {
    const Ref<Program> program = Program::compile(R"(
        uniform vec3 tint;
        uniform sampler2D mask;
        void main() { gl_FragColor = vec4(tint, 1.0) * texture2D(mask, v_texCoord); })");
    ASSERT_TRUE(program);
    const Ref<Texture> mask = Texture::fromImage(quarters());
    // Both boxes use the same program, so a value stored in the program itself would give them the
    // same tint.
    for (const float green : {0.0f, 1.0f}) {
        Visual* node = onStage(box(kBlue, {green * 50, 0, 40, 40}));
        node->setProgram(program);
        node->setUniform("tint", {1 - green, green, 0});
        node->getProgramState()->setSampler("mask", mask);
    }
    // The mask is yellow at the lower right, so each tint passes through it. At (55, 5) it is
    // blue, and blue times green is black.
    EXPECT_PIXEL(35, 5, kRed);
    EXPECT_PIXEL(85, 5, kGreen);
    EXPECT_PIXEL(55, 5, kEmpty);

    EXPECT_FALSE(Program::compile("void main() { nonsense; }"));
    EXPECT_EQ(recorder().logLines().size(), 1u);
}

TEST_F(RendererTest, AnIdleFrameAllocatesNothing) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "A sanitizer also counts the graphics driver's own allocations.";
#endif
    // Covers sorting by global z, clipping and text, each of which could allocate in every frame.
    onStage(picture(quarters()))->setGlobalZOrder(2);
    onStage(ClipNode::create({50, 50}))->addChild(box(kRed, {0, 0, 80, 80}));
    onStage(Label::createWithSystemFont("Yonna", 30));
    const auto frame = [this] {
        step();
        engine().draw();
        service<Renderer>().finish();
    };
    // The graphics driver compiles its code during the first frames.
    for (int i = 0; i < 3; ++i) frame();
    const auto before = allocationCount();
    frame();
    EXPECT_EQ(allocationCount(), before);
}

}  // namespace
}  // namespace glim
