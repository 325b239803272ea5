/*
 * Checks how a "widgetTree" file becomes nodes and how its animations play. The helper widget
 * writes one widget as JSON text, with its children as further text, and loadWidgets joins several
 * under a root panel and loads the file. Positions count from the middle of the parent, (100, 50)
 * for the root, so that offset is part of the expected values.
 */
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "framework/QFButton.h"
#include "framework/QFSkeletonAnimation.h"
#include "list/QFScrollLayer.h"
#include "scenefile/LayoutTest.h"
#include "scenefile/QFLayerJson1x.h"

namespace glim {
namespace {

using testing::ElementsAre;

std::string widget(std::string_view kind, std::string_view name, std::string_view options = R"("tag": 0)",
                   std::string_view children = "") {
    // The class name is written twice because the reader compares the two: options of another
    // class are mostly ignored. `options` must not be empty, since a comma precedes it.
    return fmt::format(
        R"({{"classname": "{0}", "options": {{"classname": "{0}", "name": "{1}", {2}}}, "children": [{3}]}})", kind,
        name, options, children);
}

/// The root is a panel of 200 x 100, anchored at its middle.
class QFLayerJson1xTest : public LayoutTest {
protected:
    QFLayerJson1x* loadWidgets(const std::vector<std::string>& widgets, std::string_view more = R"("version": 1)") {
        std::string children;
        for (const std::string& child : widgets) children += (children.empty() ? "" : ",") + child;
        const std::string root = widget("Panel", "root", R"("width": 200, "height": 100)", children);
        addFile("old/layout.json", fmt::format(R"({{"widgetTree": {}, {}}})", root, more));
        // The cast gives null unless create has chosen the class for "widgetTree" files.
        return onStage(dynamic_cast<QFLayerJson1x*>(QFLayerJson::create("old/layout.json")));
    }
};

TEST_F(QFLayerJson1xTest, ReadsEachKindOfWidget) {
    QFLayerJson1x* layout = loadWidgets({
        widget("ImageView", "plum",
               R"("x": 10, "y": -5, "ZOrder": 3, "fileNameData": {"path": "red.png"}, "opacity": 9)",
               widget("Label", "note", R"("text": "Hi", "areaWidth": 100.7, "areaHeight": 40.2, "colorG": 0)")),
        widget("Slider", "slider", R"("x": 0)", widget("Panel", "knob")),
        widget("Button", "go", R"("normalData": {"path": "red.png"}, "pressedData": {"path": "blue.png"},
                                  "ignoreSize": false, "width": 80, "height": 90)"),
        widget("TQSkeletonView", "cat", R"("customProperty":
               "{\"JsonFile\": \"pets/cat.json\", \"AtlasFile\": \"pets/cat.atlas\", \"Animation\": \"purr\"}")"),
        widget("TQSkeletonView", "ghost", R"("customProperty": "{\"JsonFile\": \"pets/cat.json\"}")"),
    });
    // The slider is left out together with its knob, and so is the ghost, which names no atlas or
    // animation. A parent comes before its children.
    ASSERT_THAT(namesIn(layout), ElementsAre("plum", "note", "go", "cat"));

    const QFSprite* plum = layout->getSubSprite("plum");
    // The middle of the root plus (10, -5) is (110, 45). The 40 x 20 picture is centred there, so
    // its box starts at (90, 35).
    EXPECT_EQ(plum->getBoundingBox(), Rect(90, 35, 40, 20));
    EXPECT_EQ(plum->getSavedPosition(), Vec2(110, 45));
    // ZOrder 3 puts plum last among the children, although it is first in the file.
    EXPECT_EQ(layout->getChildren().back(), plum);
    const Label* note = layout->getSubLabel("note");
    // Without x and y the label sits in the middle of its 40 x 20 parent.
    EXPECT_EQ(note->getPosition(), Vec2(20, 10));
    // Fractions of the area are cut off, not rounded: 100.7 becomes 100.
    EXPECT_EQ(note->getContentSize(), Size(100, 40));
    EXPECT_EQ(note->getTextColor(), (Color4{255, 0, 255}));
    // The label has no opacity of its own here; the 9 comes down from plum.
    EXPECT_EQ(note->getDisplayedOpacity(), 9);
    // With "ignoreSize" false the given size wins over the picture's 40 x 20.
    EXPECT_EQ(layout->getSubButton("go")->getContentSize(), Size(80, 90));
    EXPECT_FALSE(layout->getSubButton("go")->getClickEffect());
    EXPECT_EQ(layout->getSubSkeleton("cat")->getAnimationName(0), "purr");
    EXPECT_FALSE(layout->getSubSkeleton("cat")->isAnimationLoop(0));
}

TEST_F(QFLayerJson1xTest, OnlyDirectionOneMakesAListVertical) {
    QFLayerJson1x* layout = loadWidgets({
        widget("PageView", "pages"),
        widget("ListView", "list", R"("direction": 1, "width": 80, "height": 100, "editorClipAble": true)",
               widget("ImageView", "first", R"("y": 70, "fileNameData": {"path": "red.png"})")),
    });
    EXPECT_TRUE(layout->getSubScrollLayer("pages")->isHScrollbox());
    EXPECT_EQ(layout->getSubScrollLayer("list")->getItemCount(), 1);
    EXPECT_TRUE(layout->getSubScrollLayer("list")->isClipAreaEnabled());
    // The top edge of the only item is brought to the list's own height, 100.
    EXPECT_EQ(layout->getSubNode("first")->getBoundingBox().top(), 100);
}

TEST_F(QFLayerJson1xTest, OptionsOfAnotherClassOnlyPlaceTheWidget) {
    QFLayerJson1x* layout = loadWidgets({
        R"({"classname": "Label", "options": {"classname": "Button", "name": "odd", "text": "no", "x": 1}})",
        R"({"classname": "TQSkeletonView", "options": {"classname": "Panel", "name": "unmade"}})",
    });
    // "unmade" is a skeleton by its outer class, but its options belong to a Panel, so nothing
    // tells which skeleton to load and it is left out.
    ASSERT_THAT(namesIn(layout), ElementsAre("odd"));
    // The outer class makes "odd" a label. Its text is skipped with the Button's options, while
    // its name and x still count: 100 + 1 = 101.
    EXPECT_EQ(layout->getSubLabel("odd")->getString(), "");
    EXPECT_EQ(layout->getSubNode("odd")->getPositionX(), 101);
}

TEST_F(QFLayerJson1xTest, PicturesAreSpriteFramesOnlyWhenTheSheetListsPairUp) {
    addPicture("old/sheet.png", 32, 32, kBlue);
    addFile("old/sheet.plist", R"(<plist><dict><key>frames</key><dict><key>red.png</key>
        <dict><key>frame</key><string>{{0,0},{8,8}}</string></dict></dict></dict></plist>)");
    const auto sizeWith = [this](std::string_view sheets) {
        const std::string plum = widget("ImageView", "plum", R"("fileNameData": {"path": "red.png"})");
        return loadWidgets({plum}, sheets)->getSubNode("plum")->getContentSize();
    };
    // One list entry each makes a pair, so red.png is the 8 x 8 frame of the sheet.
    EXPECT_EQ(sizeWith(R"("textures": ["sheet.plist"], "texturesPng": ["sheet.png"])"), Size(8, 8));
    // Two lists of different length switch the sheets off, and red.png is the 40 x 20 picture file
    // again, even though the load before used the frame.
    EXPECT_EQ(sizeWith(R"("textures": ["sheet.plist", "b.plist"], "texturesPng": ["sheet.png"])"), Size(40, 20));
}

// Nodes are matched by name: no widget here is given frog's ActionTag. A "tweenType" shapes the
// way to the key that carries it, not the way from it.
constexpr std::string_view kAnimations = R"("animation": {"actionlist": [
    {"name": "hop", "actionnodelist": [
        {"name": "nobody", "actionframelist": [{"frameid": 99}]},
        {"name": "frog", "ActionTag": 4, "actionframelist": [
            {"positionx": 10}, {"frameid": 10, "positionx": 110, "tweenType": 23},
            {"frameid": 25, "positionx": 410, "opacity": 55, "tweenType": 28}]}]},
    {"name": "spin", "loop": true, "unittime": 0.5, "actionnodelist": [
        {"name": "leaf", "actionframelist": [{}, {"frameid": 1, "rotation": 90}]}]}]})";

TEST_F(QFLayerJson1xTest, AnAnimationEasesFromKeyToKeyAndCanBePlayedAgain) {
    QFLayerJson1x* layout = loadWidgets({widget("ImageView", "frog")}, kAnimations);
    const Node* frog = layout->getSubNode("frog");
    // 25 frames at 0.1 s each. The key at 99 would make it 9.9 s, but "nobody" names no widget and
    // does not count.
    EXPECT_FLOAT_EQ(layout->getAnimationDuration("hop"), 2.5f);
    EXPECT_EQ(layout->getAnimationDuration("spin"), 0);

    for (int round = 0; round < 2; ++round) {
        // The final true does not make "hop" loop; the file's own "loop" member decides, as the
        // end of each round shows.
        layout->playAnimation("hop", false, true);
        wait(0.5);
        // Halfway between the keys at 0 and 10: x is 10 + 100 x ease, and the root's middle adds
        // 100.
        EXPECT_TRUE(isNear(frog->getPosition(), {110 + 100 * applyEase(Ease::BackOut, 0.5f), 50}));
        wait(1);
        // At 1.5 s frame 15 is a third of the way from 10 to 25, so x is 110 + 300 / 3 = 210, plus
        // 100.
        EXPECT_TRUE(isNear(frog->getPosition(), {310, 50}));
        wait(1.1);
        EXPECT_EQ(frog->getOpacity(), 55);
        EXPECT_FALSE(layout->isAnimationPlaying("hop"));
    }
}

TEST_F(QFLayerJson1xTest, PlaysStopOnlyWhatTheyAreToldToAndSkipDeadNodes) {
    QFLayerJson1x* layout = loadWidgets({widget("ImageView", "frog"), widget("ImageView", "leaf")}, kAnimations);
    Node* frog = layout->getSubNode("frog");
    // A foreign action, long enough to outlast the test, shows which plays clear the node.
    frog->runAction(delay(100));
    layout->playAllAnimation(false, false);
    layout->playAnimation("hop", false, false);
    // The second play of "hop" replaces the first instead of adding to it, which leaves one action
    // beside the delay.
    EXPECT_EQ(frog->getNumberOfRunningActions(), 2);
    layout->playAnimation("hop", true, false);
    // With true the delay is stopped as well, and only "hop" remains.
    EXPECT_EQ(frog->getNumberOfRunningActions(), 1);

    frog->removeFromParent();
    wait(3);
    // "spin" was started with false but loops because the file says so.
    EXPECT_TRUE(layout->isAnimationLoop("spin") && layout->isAnimationPlaying("spin"));
    // The only widget "hop" moves is gone by now, so this play must cope with finding no node.
    layout->playAnimation("hop", true, false);
    layout->stopAllAnimation();
    EXPECT_FALSE(layout->isAnimationPlaying("spin") || layout->isAnimationPlaying("hop"));
}

}  // namespace
}  // namespace glim
