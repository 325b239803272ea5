/*
 * Checks how the node kinds of a "Content" file become engine nodes with their numbers, sizes,
 * colours, pictures and children. The tests load fragments through LayoutTest and read the outcome
 * from the nodes or, where only drawing shows it, from pixels on the stage. Nodes without an
 * anchor stand on their lower left corner, and the pixel positions below rely on that.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/text/Label.h"
#include "engine/tilemap/TileMap.h"
#include "framework/QFButton.h"
#include "framework/QFSkeletonAnimation.h"
#include "list/QFScrollLayer.h"
#include "scenefile/LayoutTest.h"
#include "scenefile/NestingChain.h"

namespace glim {
namespace {

using testing::ElementsAre;
using QFLayerJson2xTest = LayoutTest;

TEST_F(QFLayerJson2xTest, NumbersAreCutAndNearSkewsJoined) {
    QFLayerJson* layout = load(R"(
        {"ctype": "SpriteObjectData", "Name": "a", "Position": {"X": 12.349, "Y": -0.555}, "Scale": {"ScaleX": 1.05},
         "RotationSkewX": 10.004, "RotationSkewY": 10.2, "VisibleForFrame": 1, "Alpha": "full", "UserData": "plum"},
        {"ctype": "SpriteObjectData", "Name": "b", "RotationSkewX": 10, "RotationSkewY": 10.3},
        {"ctype": "SpriteObjectData", "Name": "c", "Rotation": 30})");
    const QFSprite* a = layout->getSubSprite("a");
    // Numbers are cut towards zero after two decimals: 12.349 gives 12.34 and -0.555 gives -0.55.
    EXPECT_EQ(a->getPosition(), Vec2(12.34f, -0.55f));
    EXPECT_EQ(a->getSavedPosition(), a->getPosition());
    EXPECT_EQ(Vec2(a->getScaleX(), a->getScaleY()), Vec2(1.05f, 1));
    EXPECT_EQ(a->getAnchorPoint(), Vec2());
    // The skews 10 and 10.2 are close enough to be joined, and Y takes the value of X. In "b" a
    // difference of 0.3 keeps them apart.
    EXPECT_EQ(a->getRotationSkewY(), 10);
    // A value of the wrong type does not fall back to the usual one: the number 1 is not true, and
    // the text "full" gives opacity 0.
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(a->getOpacity(), 0);
    EXPECT_EQ(a->getUserString(), "plum");
    EXPECT_EQ(layout->getSubNode("b")->getRotationSkewY(), 10.3f);
    // The member "Rotation" has no effect; the skews carry the rotation.
    EXPECT_EQ(layout->getSubNode("c")->getRotation(), 0);
}

TEST_F(QFLayerJson2xTest, NodesThatAreLeftOutTakeTheirSubtreeAndNoZOrder) {
    QFLayerJson* layout = load(R"(
        {"ctype": "SpriteObjectData", "Name": "marker", "LayoutOnly": true, "FileData": {"Path": "unused.png"},
         "Children": [{"ctype": "SingleNodeObjectData", "Name": "kept"}]},
        {"ctype": "SliderObjectData", "Name": "slider", "Children": [{"ctype": "PanelObjectData", "Name": "knob"}]},
        {"ctype": "ImageViewObjectData", "Name": "guide", "EditorOnly": true},
        {"ctype": "ParticleObjectData", "Name": "sparks", "FileData": {"Path": "none.plist"}},
        {"ctype": "PanelObjectData", "Name": "last"})");
    // A left-out node takes its children along, so knob is missing. "marker" is kept as a plain
    // node, and its child is still read.
    EXPECT_THAT(namesIn(layout), ElementsAre("marker", "kept", "last"));
    EXPECT_EQ(layout->findSub<QFBase>("marker"), nullptr);
    // 20 is the second place among the top-level nodes. The slider, the guide and the sparks are
    // not made and use up no place.
    EXPECT_EQ(layout->getSubNode("last")->getLocalZOrder(), 20);
    // unused.png is not reported, because a "LayoutOnly" node does not ask for its picture.
    EXPECT_THAT(recorder().missing(), ElementsAre("none.plist"));
    EXPECT_THAT(recorder().logLines(), testing::Contains(testing::HasSubstr("slider")));
}

TEST_F(QFLayerJson2xTest, APanelDrawsItsBackgroundsClipsAndCatchesTouches) {
    QFLayerJson* layout = load(R"(
        {"ctype": "SpriteObjectData", "Name": "behind", "FileData": {"Path": "blue.png"}, "Position": {"X": 170, "Y": 170}},
        {"ctype": "PanelObjectData", "Name": "panel", "Size": {"X": 200, "Y": 100}, "Position": {"X": 200, "Y": 200},
         "AnchorPoint": {"ScaleX": 0.5, "ScaleY": 0.5}, "ClipAble": true, "CallBackName": "",
         "ComboBoxIndex": 1, "SingleColor": {"R": 0, "B": 0}, "FileData": {"Path": "red.png"},
         "Children": [{"ctype": "SpriteObjectData", "FileData": {"Path": "blue.png"}, "Position": {"X": 170}}]})");
    // Anchored at its middle, the panel covers x 100 to 300 and y 150 to 250. Its colour lacks G,
    // which defaults to 255, so the fill is green. The picture does not reach this corner and is
    // therefore not stretched.
    EXPECT_TRUE(looksLike(pixel({110, 160}), {0, 255, 0}));
    // The blue sprite behind also covers this point, so red proves that the panel's picture is
    // drawn over it.
    EXPECT_TRUE(looksLike(pixel({200, 200}), kRed));
    // The child spans x 270 to 330 on the stage. It shows at 290 and is clipped from 300 on.
    EXPECT_TRUE(looksLike(pixel({290, 160}), kBlue));
    EXPECT_TRUE(looksLike(pixel({310, 160}), {0, 0, 0}));
    // The colour and the picture are not counted as children; only the sprite is.
    EXPECT_EQ(layout->getSubNode("panel")->getChildrenCount(), 1);

    layout->setSubNodeOnClick("behind", [](auto...) { ADD_FAILURE() << "the touch went through the panel"; });
    tap({200, 200});
}

TEST_F(QFLayerJson2xTest, AnImageViewIsStretchedAndMirrored) {
    Image corner(20, 20);
    // Paints only one quarter of the picture, so that both mirrorings can be told apart.
    for (int y = 0; y < 10; ++y) std::fill_n(&corner.at(0, y), 10, kRed);
    addPicture("corner.png", corner);
    load(R"({"ctype": "ImageViewObjectData", "FileData": {"Path": "corner.png"}, "Size": {"X": 200, "Y": 100},
             "FlipX": true, "FlipY": true})");
    // Stretched to 200 x 100, the red quarter measures 100 x 50. Unmirrored it would lie at the
    // upper left and cover (50, 75); flipped both ways it lies at the lower right.
    EXPECT_TRUE(looksLike(pixel({150, 25}), kRed));
    EXPECT_TRUE(looksLike(pixel({50, 75}), {0, 0, 0}));
}

TEST_F(QFLayerJson2xTest, AButtonKeepsItsSizeAndSwapsItsPictures) {
    QFLayerJson* layout = load(R"(
        {"ctype": "ButtonObjectData", "Name": "go", "Size": {"X": 100, "Y": 100}, "Scale9Enable": true,
         "NormalFileData": {"Path": "red.png"}, "PressedFileData": {"Path": "blue.png"}, "ButtonText": "Go"},
        {"ctype": "ButtonObjectData", "Name": "off", "Position": {"X": 200}, "DisplayState": false,
         "NormalFileData": {"Path": "red.png"}, "DisabledFileData": {"Path": "blue.png"}})");
    layout->setSubNodeOnClick("go", [](auto...) {});
    EXPECT_EQ(layout->getSubButton("go")->getTitleControl()->getString(), "Go");
    // The point lies outside the 40 x 20 of red.png, so the picture must have been stretched to
    // the button's size.
    EXPECT_TRUE(looksLike(pixel({90, 90}), kRed));
    down({90, 90});
    // blue.png is 60 x 60 and would not reach this point either unless it too were stretched.
    EXPECT_TRUE(looksLike(pixel({90, 90}), kBlue));
    // "DisplayState" false shows the disabled picture without any touch.
    EXPECT_TRUE(looksLike(pixel({210, 10}), kBlue));
}

TEST_F(QFLayerJson2xTest, MakesLabelsSkeletonsParticlesAndMaps) {
    // The font has one glyph, code 65 or "A", 40 wide and 20 high, so "AA" measures 80 x 20.
    addFile("a.fnt", "common lineHeight=20\npage id=0 file=red.png\nchar id=65 width=40 height=20 xadvance=40\n");
    addFile("sparks.plist", "<plist><dict><key>texture</key><string>red.png</string></dict></plist>");
    addFile("map.tmx", R"(<map orientation="orthogonal" width="3" height="1" tilewidth="9" tileheight="9"/>)");
    QFLayerJson* layout = load(R"(
        {"ctype": "TextObjectData", "Name": "text", "LabelText": "Hello", "CColor": {"G": 0, "B": 0},
         "IsCustomSize": true, "Size": {"X": 90, "Y": 30}, "HorizontalAlignmentType": "HT_Left"},
        {"ctype": "TextBMFontObjectData", "Name": "digits", "LabelText": "AA", "CColor": {"G": 0, "B": 0},
         "LabelBMFontFile_CNB": {"Path": "a.fnt"}},
        {"ctype": "TQSkeletonObjectData", "Name": "cat", "JsonFile": {"Path": "pets/cat.json"}, "Skin": "tabby",
         "Animation": "purr"},
        {"ctype": "ParticleObjectData", "Name": "sparks", "FileData": {"Path": "sparks.plist"}, "BlendFunc": {"Dst": 1}},
        {"ctype": "GameMapObjectData", "Name": "map", "FileData": {"Path": "map.tmx"}})");
    ASSERT_THAT(namesIn(layout), ElementsAre("text", "digits", "cat", "sparks", "map"));

    const Label* text = layout->getSubLabel("text");
    // The colour of a text label goes to its text and leaves the node white. A bitmap font label
    // is tinted through the node's colour instead.
    EXPECT_EQ(text->getTextColor(), kRed);
    EXPECT_EQ(text->getColor(), kWhite);
    EXPECT_EQ(text->getContentSize(), Size(90, 30));
    EXPECT_EQ(text->getHorizontalAlignment(), TextAlignX::Right);
    EXPECT_EQ(layout->getSubLabel("digits")->getColor(), kRed.rgb());
    EXPECT_EQ(layout->getSubLabel("digits")->getContentSize(), Size(80, 20));
    EXPECT_EQ(layout->getSubSkeleton("cat")->getSkinName(), "tabby");
    // The file says nothing about looping, and the skeleton's animation loops.
    EXPECT_TRUE(layout->getSubSkeleton("cat")->isAnimationLoop(0));
    // Only "Dst" is given, so the default for the missing source factor is part of what makes the
    // blend additive.
    EXPECT_EQ(layout->getSubParticle("sparks")->getBlendFunc(), kBlendAdditive);
    // 3 x 1 tiles of 9 x 9.
    EXPECT_EQ(layout->getSubTMXTiledMap("map")->getContentSize(), Size(27, 9));
}

TEST_F(QFLayerJson2xTest, ScrollViewsAdoptTheirChildrenAndAVerticalListStartsAtItsTop) {
    QFLayerJson* layout = load(R"(
        {"ctype": "ScrollViewObjectData", "Name": "strip", "ScrollDirectionType": "vertical", "DirectionType": "Vertical"},
        {"ctype": "ListViewObjectData", "Name": "list", "DirectionType": "Vertical", "Size": {"X": 80, "Y": 100},
         "ClipAble": true, "FileData": {"Path": "red.png"}, "Children": [
            {"ctype": "SpriteObjectData", "Name": "first", "FileData": {"Path": "blue.png"}, "Position": {"Y": 80}},
            {"ctype": "SpriteObjectData", "Name": "last", "FileData": {"Path": "blue.png"}, "Position": {"Y": -100}}]})");
    // Neither the lower-case "vertical" nor the "DirectionType" that a list goes by makes a scroll
    // view vertical.
    EXPECT_TRUE(layout->getSubScrollLayer("strip")->isHScrollbox());
    EXPECT_EQ(layout->getSubScrollLayer("list")->getItemCount(), 2);
    // The top of "first" would be at 80 + 60 = 140, but the list is only 100 high. Both children
    // move down by 40, to 40 and -140, and the saved position follows.
    EXPECT_EQ(layout->getSubSprite("first")->getSavedPosition(), Vec2(0, 40));
    EXPECT_EQ(layout->getSubNode("last")->getPositionY(), -140);

    // The drag of 250 is longer than the 140 that brings "last" to the list's lower edge. The wait
    // lets the list settle there, with "last" at 0 to 60 and "first" at 180, so the strip at 90 is
    // empty.
    drag({30, 50}, {30, 300});
    wait(2);
    EXPECT_TRUE(looksLike(pixel({30, 10}), kBlue));
    EXPECT_TRUE(looksLike(pixel({30, 90}), {0, 0, 0}));
    // "last" covers the middle of the list, where the background picture sits, and has to be
    // hidden first.
    layout->getSubNode("last")->setVisible(false);
    EXPECT_TRUE(looksLike(pixel({40, 50}), kRed)) << "the background has scrolled away";
}

TEST_F(QFLayerJson2xTest, ANestedLayoutKeepsItsNodesAndStaysEmptyWhenItsFileIsBadOrItsOwnAncestor) {
    addLayout("inner.json",
              R"({"ctype": "ProjectNodeObjectData", "Name": "again", "FileData": {"Path": "./layout.json"}})");
    QFLayerJson* layout = load(R"(
        {"ctype": "ProjectNodeObjectData", "Name": "left", "FileData": {"Path": "inner.json"}},
        {"ctype": "ProjectNodeObjectData", "Name": "right", "FileData": {"Path": "inner.json"}},
        {"ctype": "ProjectNodeObjectData", "Name": "lost", "FileData": {"Path": "none.json"}})");
    // "lost" keeps its place as an empty node. "again" is not listed, because a nested layout's
    // names stay its own.
    EXPECT_THAT(namesIn(layout), ElementsAre("left", "right", "lost"));
    // The path leads back to the layout being loaded, and "./" in front does not disguise it.
    // Opening inner.json twice is fine, since "left" is a sibling of "right" and not its ancestor.
    EXPECT_EQ(layout->getSubLayerJson("right")->getSubLayerJson("again")->getChildrenCount(), 0);
    // The loop is reported once for each of the two copies of inner.json.
    EXPECT_THAT(recorder().missing(), ElementsAre("./layout.json", "./layout.json", "none.json"));
}

TEST_F(QFLayerJson2xTest, AbsurdDepthIsCutOff) {
    // Must stay above kDeepestLayoutNode, or nothing would be cut off.
    constexpr int kDepth = 50000;
    std::string tower;
    for (int i = 0; i < kDepth; ++i) tower += R"({"ctype": "PanelObjectData", "Children": [)";
    for (int i = 0; i < kDepth; ++i) tower += "]}";
    EXPECT_EQ(load(tower)->getSubNodeCount(), kDeepestLayoutNode);
    // The cut is logged once, not for each of the nodes below it.
    EXPECT_EQ(recorder().logLines().size(), 1u);
}

}  // namespace
}  // namespace glim
