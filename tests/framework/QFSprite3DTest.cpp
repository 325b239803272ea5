/*
 * Builds small glTF models in memory, loads them as QFSprite3D nodes and judges them by screen
 * pixels, taps, touch boxes and running actions. The fixture stores the binary numbers and the
 * JSON as files, creates the node from them and sets it at the middle of the view, so the
 * positions below are offsets from there. The damaged models are made by replacing one piece of
 * the same JSON. DrawNode3D is tested apart from the models, for how its buffer grows.
 */
#include <algorithm>

#include "engine/graphics/Image.h"
#include "framework/DrawNode3D.h"
#include "framework/QFSprite3D.h"
#include "support/EngineTest.h"

namespace glim {
namespace {

constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kBlue{0, 0, 255, 255};
constexpr Color4 kBackground{0, 0, 0, 255};

/// A red card of 100 x 100, 20 in front of a blue one that its skin can slide 200 to the right in a second.
constexpr std::string_view kCards = R"({
    "asset": {"version": "2.0"},
    "nodes": [
        {"name": "front", "mesh": 0, "translation": [0, 0, 20]},
        {"name": "back", "mesh": 1, "skin": 0},
        {"name": "slider"}],
    "skins": [{"joints": [2]}],
    "meshes": [
        {"primitives": [{"attributes": {"POSITION": 0}, "material": 0}]},
        {"primitives": [{"attributes": {"POSITION": 0, "WEIGHTS_0": 3}, "material": 1}]}],
    "materials": [
        {"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}, "doubleSided": true},
        {"pbrMetallicRoughness": {"baseColorFactor": [0, 0, 1, 1]}, "doubleSided": true}],
    "animations": [{"name": "slide", "samplers": [{"input": 1, "output": 2}],
                    "channels": [{"sampler": 0, "target": {"node": 2, "path": "translation"}}]}],
    "accessors": [
        {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 6},
        {"bufferView": 0, "componentType": 5126, "type": "SCALAR", "count": 2, "byteOffset": 72},
        {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 2, "byteOffset": 80},
        {"bufferView": 0, "componentType": 5126, "type": "VEC4", "count": 6, "byteOffset": 104}],
    "bufferViews": [{"buffer": 0, "byteLength": 200}],
    "buffers": [{"uri": "cards.bin", "byteLength": 200}]})";

/// A square of 100 x 100 with "flag.png" upright on it. Its numbers follow it in one binary file.
constexpr std::string_view kFlag = R"({
    "asset": {"version": "2.0"},
    "nodes": [{"mesh": 0}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "TEXCOORD_0": 1}, "indices": 2, "material": 0}]}],
    "materials": [{"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}],
    "textures": [{"source": 0}],
    "images": [{"uri": "flag.png"}],
    "accessors": [
        {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 4},
        {"bufferView": 0, "componentType": 5126, "type": "VEC2", "count": 4, "byteOffset": 48},
        {"bufferView": 0, "componentType": 5123, "type": "SCALAR", "count": 6, "byteOffset": 80}],
    "bufferViews": [{"buffer": 0, "byteLength": 92}],
    "buffers": [{"byteLength": 92}]})";

// Copies the numbers' memory as it lies, in the machine's byte order. glTF is little-endian, so
// the models come out right on a little-endian machine.
template <class Number>
std::string bytesOf(const std::vector<Number>& numbers) {
    return {reinterpret_cast<const char*>(numbers.data()), numbers.size() * sizeof(Number)};
}

// Packs a GLB: a 12-byte header, then a JSON and a binary chunk, each led by its length and type.
// The numbers are not padded, so their size must already be a multiple of four, as the flag's 92
// is.
std::string binaryModel(std::string json, const std::string& numbers) {
    const auto word = [](size_t number) { return bytesOf<std::uint32_t>({static_cast<std::uint32_t>(number)}); };
    // Chunks end on a four-byte boundary and JSON may be filled up with spaces: 13 bytes become
    // (13 + 3) / 4 * 4 = 16.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    // The zero byte is added as a char, because a literal would be cut off at it.
    const std::string chunks = word(json.size()) + "JSON" + json + word(numbers.size()) + "BIN" + '\0' + numbers;
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

class QFSprite3DTest : public EngineTest {
protected:
    QFSprite3DTest() {
        // Six corners of two triangles, shared by both cards. The blocks must follow the
        // accessors' offsets: 72 bytes of corners, 8 of key times, 24 of slides and 96 of weights
        // make 200.
        std::vector<float> numbers{-50, -50, 0, 50, -50, 0, 50, 50, 0, -50, -50, 0, 50, 50, 0, -50, 50, 0};
        numbers.insert(numbers.end(), {0, 1});
        numbers.insert(numbers.end(), {0, 0, 0, 200, 0, 0});
        // The whole weight lies on the first influence, so the back card moves as far as the
        // slider.
        for (int point = 0; point < 6; ++point) numbers.insert(numbers.end(), {1, 0, 0, 0});
        addFile("cards.bin", bytesOf(numbers));
        addFile("cards.gltf", kCards);

        cards = onStage(QFSprite3D::create("cards.gltf"));
        cards->setPosition(middle);
    }

    bool hits(Vec2 point) {
        bool clicked = false;
        // The callback refers to a local variable, so it has to be taken off before the method
        // returns.
        cards->setOnClick([&](auto&&...) { clicked = true; });
        tap(point);
        cards->setOnClick({});
        return clicked;
    }

    const Vec2 middle = visibleSize().center();
    QFSprite3D* cards;
};

TEST_F(QFSprite3DTest, NearerFacesHideFartherOnes) {
    EXPECT_EQ(cards->getContentSize(), Size(100, 100));
    EXPECT_TRUE(looksLike(pixel(middle), kRed));
    // Half a turn puts the red card 20 behind the blue one, whose edge is 50 from the middle: 45
    // is on it, 55 past it. The cards show their backs now, which is why both materials are
    // double-sided.
    cards->setTilt({0, 180});
    EXPECT_TRUE(looksLike(pixel(middle + Vec2(45, 0)), kBlue));
    EXPECT_TRUE(looksLike(pixel(middle + Vec2(55, 0)), kBackground));
}

TEST_F(QFSprite3DTest, ABinaryModelWearsItsOwnPictureOrAnotherOne) {
    Image flag(2, 8);
    // Row 0 is the top of the picture, and the upper corners have a v of 0, so red lands in the
    // upper half.
    for (int y = 0; y < 8; ++y) flag.at(0, y) = flag.at(1, y) = y < 4 ? kRed : kBlue;
    addPicture("flag.png", flag);
    addPicture("blue.png", 2, 2, kBlue);
    // Corners take 48 bytes, texture coordinates 32 and indices 12, in the order of the accessors.
    const std::string numbers = bytesOf<float>({-50, -50, 0, 50, -50, 0, 50, 50, 0, -50, 50, 0}) +
                                bytesOf<float>({0, 1, 1, 1, 1, 0, 0, 0}) + bytesOf<std::uint16_t>({0, 1, 2, 0, 2, 3});
    addFile("flag.glb", binaryModel(std::string(kFlag), numbers));
    cards->removeFromParent();

    QFSprite3D* own = QFSprite3D::create("flag.glb");
    ASSERT_TRUE(own);
    onStage(own)->setPosition(middle);
    EXPECT_TRUE(looksLike(pixel(middle + Vec2(0, 30)), kRed));
    EXPECT_TRUE(looksLike(pixel(middle - Vec2(0, 30)), kBlue));

    // The clone covers the first flag, which is red up here, so blue shows that the replacement
    // picture was used and survived cloning.
    onStage(QFSprite3D::create("flag.glb", "blue.png")->clone(false, false)->nodeInstance())->setPosition(middle);
    EXPECT_TRUE(looksLike(pixel(middle + Vec2(0, 30)), kBlue));

    addFile("flag.png", "no picture");
    EXPECT_FALSE(QFSprite3D::create("flag.glb"));
}

TEST_F(QFSprite3DTest, TouchesFollowTheCamerasRays) {
    EXPECT_TRUE(hits(middle + Vec2(45, 0)));
    EXPECT_FALSE(hits(middle + Vec2(90, 0)));

    Camera* close = Camera::create(60, 1, 1000);
    // From 280 in front of the red card it looks large enough to reach past 90, where the default
    // camera showed nothing to hit.
    close->lookAt({middle.x, middle.y, 300}, {middle.x, middle.y, 0});
    cards->setCamera3d(close);
    EXPECT_TRUE(hits(middle + Vec2(90, 0)));
    EXPECT_TRUE(looksLike(pixel(middle + Vec2(90, 0)), kRed));

    // The small box replaces the model's own for touches, though the card is still drawn under the
    // finger.
    cards->setCustomizeTouchAABB({{-5, -5, -5}, {5, 5, 5}});
    EXPECT_FALSE(hits(middle + Vec2(90, 0)));
}

TEST_F(QFSprite3DTest, AnimationsMoveTheSkinAndRepeat) {
    EXPECT_FALSE(cards->playAnimation("", "fold", 0, 1, 1, true));
    // Plays the quarter second from 0.5 three times, 0.75 seconds in all: still running after 0.7,
    // over after 0.9.
    cards->playAnimation(0.5f, 0.25f, 3, true);
    wait(0.7);
    EXPECT_EQ(cards->getNumberOfRunningActions(), 1);
    wait(0.2);
    EXPECT_EQ(cards->getNumberOfRunningActions(), 0);
    // The last pose is at 0.75 seconds, a slide of 150, which takes the blue card's right edge
    // from 50 to 200.
    EXPECT_NEAR(cards->getTouchAABB().max.x, 200, 0.01f);
    EXPECT_TRUE(looksLike(pixel(middle + Vec2(150, 0)), kBlue));

    // A repeat count of 0 runs without end.
    cards->playAnimation("cards.gltf", "slide", 0, 1, 0, false);
    wait(10);
    EXPECT_EQ(cards->getNumberOfRunningActions(), 1);
}

TEST_F(QFSprite3DTest, DebugDrawingOutlinesTheTouchBox) {
    cards->setCustomizeTouchAABB({{-100, -100, 0}, {100, 100, 0}});
    cards->setDebugDrawEnabled(true);
    // Switching it on twice must not add a second drawing child.
    cards->setDebugDrawEnabled(true);
    step();
    const Vec2 edge = middle + Vec2(100, 0);
    EXPECT_EQ(cards->getChildrenCount(), 1);
    EXPECT_TRUE(looksLike(pixel(edge), {0, 255, 0, 255}));
    cards->setDebugDrawEnabled(false);
    EXPECT_TRUE(looksLike(pixel(edge), kBackground));
}

TEST_F(QFSprite3DTest, DebugLinesBehindTheModelAreHiddenByIt) {
    // The box lies 1 behind the blue card and is wider than it, so its lines show beyond 50 from
    // the middle and are covered within.
    cards->setCustomizeTouchAABB({{-100, -20, -1}, {100, 20, -1}});
    cards->setDebugDrawEnabled(true);
    step();
    // Accepts the row above or below too, as perspective shifts lines that are off the zero plane.
    const auto isLineNear = [&](Vec2 point) {
        return std::ranges::any_of(std::array{-1, 0, 1}, [&](int below) {
            return looksLike(pixel(middle + point + Vec2(0, below)), {0, 255, 0, 255});
        });
    };
    EXPECT_TRUE(isLineNear({75, 20}));
    EXPECT_TRUE(isLineNear({-75, -20}));
    EXPECT_FALSE(isLineNear({0, 20}));
    EXPECT_FALSE(isLineNear({40, -20}));
    EXPECT_TRUE(looksLike(pixel(middle + Vec2(0, 20)), kRed));

    // In front of the nearer card, the lines pass over the model whole.
    cards->setCustomizeTouchAABB({{-100, -20, 25}, {100, 20, 25}});
    step();
    for (const Vec2 point : {Vec2(75, 20), Vec2(0, 20), Vec2(40, -20), Vec2(-40, -20)})
        EXPECT_TRUE(isLineNear(point)) << point.x << ", " << point.y;
}

TEST(DrawNode3D, ItsRoomForLinesAtLeastDoublesAsItGrows) {
    const Ref<DrawNode3D> lines = DrawNode3D::create();
    // Draws up to the given number of lines. Capacity counts points, two for each line, so 256
    // lines fill 512 exactly and the next one doubles it.
    const auto capacityAfter = [&](int count) {
        while (lines->getLineCount() < count) lines->drawLine({}, {1, 1, 1}, {});
        return lines->getBufferCapacity();
    };
    EXPECT_EQ(capacityAfter(256), 512);
    EXPECT_EQ(capacityAfter(257), 1024);
    lines->clear();
    lines->ensureCapacity(3000);
    // Doubling 1024 would not hold 3000 points, so the request itself is added: 1024 + 3000 =
    // 4024, room for 2012 lines.
    EXPECT_EQ(lines->getBufferCapacity(), 4024);
    EXPECT_EQ(capacityAfter(2012), 4024);
}

TEST_F(QFSprite3DTest, AMalformedModelGivesNullAndOneLine) {
    // Each pair breaks one thing: the JSON syntax, a count beyond the buffer, an index past its
    // list, a float accessor used for indices, a child listed twice, or a missing file.
    const std::pair<std::string_view, std::string_view> faults[] = {
        {R"("asset")", "asset"},
        {R"("count": 6})", R"("count": 600})"},
        {R"("mesh": 1)", R"("mesh": 9)"},
        {R"("joints": [2])", R"("joints": [9])"},
        {R"("node": 2)", R"("node": 9)"},
        {R"("material": 0)", R"("indices": 2)"},
        {R"({"name": "slider"})", R"({"children": [1, 1]})"},
        {"cards.bin", "nothing.bin"},
    };
    for (const auto& [sound, damaged] : faults) {
        std::string text(kCards);
        // Starts from a fresh copy and changes the first match. A text that is not found would
        // make replace throw.
        addFile("damaged.gltf", text.replace(text.find(sound), sound.size(), damaged));
        EXPECT_FALSE(QFSprite3D::create("damaged.gltf")) << damaged;
        EXPECT_EQ(recorder().logLines().size(), 1u) << damaged;
        // Empties the record, so that the next model's single log line is counted alone.
        recorder().take();
    }
}

}  // namespace
}  // namespace glim
