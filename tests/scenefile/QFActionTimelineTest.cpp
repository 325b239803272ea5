/*
 * Checks how a layout's animation timeline is applied, played, trimmed and nested. The shared
 * nodes and flight are loaded, a play is started and step advances it frame by frame, after which
 * positions are compared with values worked out from the keys. From frame 10 on, the bee's x is
 * ten times the frame number, so a position tells directly which frame was reached.
 */
#include "engine/actions/Actions.h"
#include "framework/QFSprite.h"
#include "scenefile/LayoutTest.h"
#include "scenefile/QFActionTimeline.h"

namespace glim {
namespace {

using testing::ElementsAre;

// A track finds its node by ActionTag. Here twin and bee share tag 1, and the tests expect bee,
// the later one, to be moved.
constexpr std::string_view kNodes = R"(
    {"ctype": "SpriteObjectData", "Name": "twin", "ActionTag": 1},
    {"ctype": "SpriteObjectData", "Name": "bee", "ActionTag": 1, "FileData": {"Path": "red.png"}},
    {"ctype": "SpriteObjectData", "Name": "marker", "ActionTag": 2, "LayoutOnly": true})";

/// The bee flies through all 60 frames; the marker only fades in the first 10.
constexpr std::string_view kFlight = R"(
    "AnimationList": [{"Name": "late", "StartIndex": 20, "EndIndex": 40}],
    "Animation": {"Duration": 60, "Timelines": [
        {"ActionTag": 1, "Property": "Position", "Frames": [
            {"FrameIndex": 0, "X": 5}, {"FrameIndex": 10, "X": 100}, {"FrameIndex": 30, "X": 300},
            {"FrameIndex": 60, "X": 600}]},
        {"ActionTag": 2, "Property": "Alpha", "Frames": [{"Value": 200}, {"FrameIndex": 10, "Value": 100}]}]})";

class QFActionTimelineTest : public LayoutTest {
protected:
    static float xOf(const QFLayerJson* layout, std::string_view name) {
        return layout->getSubNode(name)->getPositionX();
    }
};

TEST_F(QFActionTimelineTest, WithoutFramesNothingPlays) {
    QFLayerJson* layout = load(kNodes, R"("Animation": {"Duration": 0})");
    // With 0 frames there is no timeline to hand back, so a caller must be ready for null.
    EXPECT_EQ(layout->playAllAnimation(true, true), nullptr);
    EXPECT_EQ(layout->playAnimationRelative(layout, "late", true, true), nullptr);
    EXPECT_EQ(layout->getAnimationDuration(""), 0);
}

TEST_F(QFActionTimelineTest, ANewLayoutStandsAtFrameZeroOfEveryKindOfTrack) {
    QFLayerJson* layout = load(kNodes, R"(
        "AnimationList": [{"Name": "middle", "StartIndex": 30, "EndIndex": 90}],
        "Animation": {"Duration": 120, "Speed": 2, "Timelines": [
            {"ActionTag": 1, "Property": "Scale", "Frames": [{"Y": 3}]},
            {"ActionTag": 1, "Property": "RotationSkew", "Frames": [{"X": 10, "Y": 20}]},
            {"ActionTag": 1, "Property": "AnchorPoint", "Frames": [{"X": 0.259, "Y": 1}]},
            {"ActionTag": 1, "Property": "CColor", "Frames": [{"Color": {"G": 0, "B": 0}}]},
            {"ActionTag": 1, "Property": "ZOrder", "Frames": [{"Value": -4}]},
            {"ActionTag": 1, "Property": "VisibleForFrame", "Frames": [{"Value": false}]},
            {"ActionTag": 1, "Property": "FileData", "Frames": [{"TextureFile": {"Type": "Normal", "Path": "blue.png"}}]},
            {"ActionTag": 1, "Property": "Sparkle", "Frames": [{}]}]})");
    // Members left out of a key get defaults: the scale's X becomes 0, the colour's R 255. The
    // anchor's 0.259 is cut to 0.25, and the unknown "Sparkle" track does not keep the others from
    // taking effect.
    const Node* bee = layout->getSubNode("bee");
    EXPECT_EQ(Vec2(bee->getScaleX(), bee->getScaleY()), Vec2(0, 3));
    EXPECT_EQ(bee->getRotationSkewY(), 20);
    EXPECT_EQ(bee->getAnchorPoint(), Vec2(0.25, 1));
    EXPECT_EQ(bee->getColor(), kRed.rgb());
    EXPECT_EQ(bee->getLocalZOrder(), -4);
    EXPECT_FALSE(bee->isVisible());
    EXPECT_EQ(bee->getContentSize(), Size(60, 60));
    EXPECT_TRUE(layout->getSubNode("twin")->isVisible());

    // At speed 2 the 120 frames last 120 / (60 x 2) = 1 s. "middle" spans 60 of them, hence 0.5 s.
    EXPECT_EQ(layout->getAnimationDuration(""), 1);
    EXPECT_EQ(layout->getAnimationDuration("middle"), 0.5f);
    EXPECT_EQ(layout->getAnimationDuration("other"), 0);
}

TEST_F(QFActionTimelineTest, APlayCallsBackBeforeItBeginsAndEndsByItself) {
    QFLayerJson* layout = load(kNodes, kFlight);
    std::vector<float> xAtStart;
    const auto started = [&](QFActionTimeline* timeline) {
        xAtStart.push_back(xOf(layout, "bee"));
        timeline->setPositionFrameOffset("bee", {1, 0});
    };
    layout->playAnimation("", false, true, nullptr, started);
    // This foreign action would raise the bee. The next play passes true as its second argument
    // and stops it too, so y stays 0.
    layout->getSubNode("bee")->runAction(repeatForever(moveBy(1, {0, 50})));
    layout->playAnimation("late", true, false, nullptr, started);
    // One entry for two plays: the first made no call. The value is still 5, so the callback ran
    // before frame 20 was applied.
    EXPECT_THAT(xAtStart, ElementsAre(5));
    EXPECT_EQ(xOf(layout, "bee"), 201);

    step(20);
    // Twenty steps lead from frame 20 to 40: 300 + 300 x 10 / 30 = 400, plus the offset of 1.
    EXPECT_TRUE(isNear(layout->getSubNode("bee")->getPosition(), {401, 0}));
    EXPECT_EQ(layout->getNumberOfRunningActions() + layout->getSubNode("bee")->getNumberOfRunningActions(), 0);
    layout->playAnimation("late", true, false);
    EXPECT_EQ(xOf(layout, "bee"), 200) << "the edit has reached the stored timeline";
}

TEST_F(QFActionTimelineTest, AnUnknownAnimationIsReportedAndLeavesNoAction) {
    QFLayerJson* layout = load(kNodes, kFlight);
    layout->playAnimation("early", false, true);
    step();
    EXPECT_EQ(xOf(layout, "bee"), 5);
    EXPECT_EQ(layout->getNumberOfRunningActions(), 0);
    EXPECT_THAT(recorder().missing(), ElementsAre("early"));
}

TEST_F(QFActionTimelineTest, TrimmingDropsFirstWholeTracksAndThenKeys) {
    QFLayerJson* layout = load(kNodes, kFlight);
    layout->playAnimationOnly("late", true, false);
    // The marker's track has no key between 20 and 40 and is dropped whole. The bee's track keeps
    // its keys, so frame 20 is interpolated between frames 10 and 30.
    EXPECT_EQ(xOf(layout, "bee"), 200);
    layout->playAnimationFramesOnly("late", true, false);
    // Now keys outside the range go too. Of the bee's only the one at frame 30 is left, and its
    // value holds at frame 20 as well.
    EXPECT_EQ(xOf(layout, "bee"), 300);
    EXPECT_EQ(layout->getSubNode("marker")->getOpacity(), 200);
    layout->playAnimation("late", true, false);
    // Untrimmed, the marker's track is back, and past its last key it holds that key's 100.
    EXPECT_EQ(layout->getSubNode("marker")->getOpacity(), 100);
}

TEST_F(QFActionTimelineTest, ATargetTakesAllTracksAndOutlastsTheLayoutsStop) {
    QFLayerJson* layout = load(kNodes, kFlight);
    Node* moth = onStage(Node::create());
    moth->setPosition({1000, 50});
    layout->playAnimationRelative(moth, std::nullopt, true, true);
    layout->stopAllAnimation();
    step(70);
    // 70 steps in a loop of 60 frames end at frame 10, where the flight gives x 100. That is added
    // to the moth's starting 1000. The tracks of both tags act on the moth, though it was given no
    // tag.
    EXPECT_TRUE(isNear(moth->getPosition(), {1100, 50}));
    EXPECT_EQ(moth->getOpacity(), 100);
    EXPECT_EQ(xOf(layout, "bee"), 5);
}

TEST_F(QFActionTimelineTest, APlayGoesOnWhenOneOfItsNodesDies) {
    QFLayerJson* layout = load(kNodes, kFlight);
    layout->playAllAnimation(false, false);
    layout->getSubNode("bee")->removeFromParent();
    // The running timeline has to pass over the removed bee and still reach the marker's key at
    // frame 10.
    step(10);
    EXPECT_EQ(layout->getSubNode("marker")->getOpacity(), 100);
}

TEST_F(QFActionTimelineTest, AnInnerActionStartsTheNestedTimelineWithinTheOuterOne) {
    addLayout("inner.json", kNodes, kFlight);
    QFLayerJson* layout = load(
        R"({"ctype": "ProjectNodeObjectData", "Name": "hive", "ActionTag": 9, "FileData": {"Path": "inner.json"}})", R"(
        "AnimationList": [{"Name": "tail", "StartIndex": 55, "EndIndex": 60}],
        "Animation": {"Duration": 60, "Timelines": [
            {"ActionTag": 1, "Property": "Position", "Frames": [{"X": -1}]},
            {"ActionTag": 9, "Property": "ActionValue", "Frames": [
                {"FrameIndex": 1, "InnerActionType": "LoopAction"},
                {"FrameIndex": 20, "SingleFrameIndex": 10},
                {"FrameIndex": 50, "InnerActionType": "NoLoopAction", "CurrentAniamtionName": "late"}]}]})");
    const QFLayerJson* hive = layout->getSubLayerJson("hive");
    layout->playAnimation("tail", false, false);
    step(10);
    // A play that starts at 55 does not make up for inner actions keyed earlier. Nor does the
    // outer track for tag 1 reach the hive's bee, since tags count only within their own layout.
    EXPECT_EQ(xOf(hive, "bee"), 5);

    layout->playAllAnimation(false, false);
    step(16);
    // The loop starts at outer frame 1, so outer frame 16 shows inner frame 15.
    EXPECT_NEAR(xOf(hive, "bee"), 150, 0.01f);
    step(24);
    EXPECT_EQ(xOf(hive, "bee"), 100) << "the loop goes on under the single frame";
    step(60);
    // "late" starts at outer frame 50 from inner frame 20 and stops with the outer timeline at 60,
    // so it gets to frame 30 and not to its own end at 40.
    EXPECT_EQ(xOf(hive, "bee"), 300);
}

}  // namespace
}  // namespace glim
