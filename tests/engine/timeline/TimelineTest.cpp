/*
 * Drives a timeline by steps or by jumps to a frame and checks what it does to a node and which
 * events it reports. The timeline runs as an action on the fixture's node: addTrack binds value
 * keys to that node, while addEvents has event names collected in heard. At speed 1 a step is one
 * frame.
 */
#include <gmock/gmock.h>

#include "engine/timeline/EventKeyframe.h"
#include "engine/timeline/PropertyKeyframe.h"
#include "engine/timeline/Timeline.h"
#include "support/EngineTest.h"

namespace glim {
namespace {

using testing::ElementsAre;

class TimelineTest : public EngineTest {
protected:
    struct Key {
        KeyTiming timing;
        float value;
    };

    TimelineTest() { node->runAction(timeline); }

    void addTrack(NodeProperty property, const std::vector<Key>& keys) {
        Track track(1);
        for (const Key& key : keys) add(track, PropertyKeyframe(property, {key.value}), key.timing);
        track.bind(node);
        timeline->addTrack(std::move(track));
    }

    void addEvents(const std::vector<int>& frames) {
        Track track(0);
        for (const int frame : frames) add(track, EventKeyframe(std::to_string(frame)), {frame});
        timeline->addTrack(std::move(track));
        timeline->setEventListener([this](const std::string& name, Node*) { heard.push_back(name); });
    }

    // The key is cloned before its timing is set, so callers can pass a temporary, and the track
    // takes over the clone.
    static void add(Track& track, const Keyframe& value, const KeyTiming& timing) {
        auto key = value.clone();
        key->setTiming(timing);
        track.add(std::move(key));
    }

    Ref<Node> node = onStage(Node::create());
    Ref<Timeline> timeline = Timeline::create();
    std::vector<std::string> heard;
};

TEST_F(TimelineTest, EachKeyShapesTheWayToTheNext) {
    // The points (0, 0), (0, 1), (0, 1), (1, 1). Frame 51 is an eighth of the way from 50 to 58: x
    // = s^3 gives s = 0.5, and y = 1 - (1 - s)^3 = 0.875, hence 587.5.
    const std::vector<float> fastStart{0, 0, 0, 1, 0, 1, 1, 1};
    addTrack(NodeProperty::Position, {{{10}, 100},
                                      {{20, true, Ease::QuadIn}, 200},
                                      {{30, false}, 300},
                                      {{40, true, Ease::In, {3, 0}}, 400},
                                      {{50, true, KeyTiming::kBezier, fastStart}, 500},
                                      {{58}, 600}});
    // Outside the keys the end values hold. Frame 25 is 200 + 100 * 0.5^2, frame 39 still has the
    // value of the key that does not blend, and frame 45 is 400 + 100 * 0.5^3.
    const std::pair<int, float> expected[] = {{0, 100},     {15, 150},    {25, 225}, {39, 300},
                                              {45, 412.5f}, {51, 587.5f}, {99, 600}};
    for (const auto& [frame, x] : expected) {
        timeline->pauseAt(frame);
        EXPECT_NEAR(node->getPositionX(), x, 0.05f) << "frame " << frame;
    }
}

TEST_F(TimelineTest, SlowPlayBlendsBetweenFramesAndEndsOnTime) {
    addTrack(NodeProperty::Position, {{{0}, 0}, {{10}, 100}});
    addTrack(NodeProperty::Visibility, {{{0}, 0}, {{10}, 1}});
    timeline->setTimeSpeed(0.5f);
    timeline->playRange({0, 10}, false);

    // At half speed 19 steps make 9.5 frames: the position blends to 95, while visibility waits
    // for its key at frame 10.
    step(19);
    EXPECT_NEAR(node->getPositionX(), 95, 0.01f);
    EXPECT_FALSE(node->isVisible());
    EXPECT_TRUE(timeline->isRunning());
    step();
    EXPECT_EQ(node->getPositionX(), 100);
    EXPECT_TRUE(node->isVisible());
    EXPECT_FALSE(timeline->isRunning());
}

TEST_F(TimelineTest, ATrackAtRestLeavesItsNodeAlone) {
    addTrack(NodeProperty::Position, {{{0}, 0}, {{2}, 20}});
    timeline->playRange({0, 30}, false);
    step(5);
    // The track's last key, at frame 2, has passed, so the running timeline must not write the
    // position again.
    node->setPositionX(77);
    step(30);
    EXPECT_EQ(node->getPositionX(), 77);
}

TEST_F(TimelineTest, AFastLoopMissesNoEventAndKeepsItsPhase) {
    addEvents({0, 2, 5, 6, 11});
    timeline->setTimeSpeed(4);
    timeline->playRange({2, 8}, true);
    // Four steps of 4 frames make 16, which is two laps of 6 and 4 more: 2 + 4 = 6. Events 0 and
    // 11 lie outside the range.
    step(4);
    EXPECT_THAT(heard, ElementsAre("2", "5", "6", "2", "5", "6", "2", "5", "6"));
    EXPECT_EQ(timeline->getCurrentFrame(), 6);
}

TEST_F(TimelineTest, AListenerMayStartAnotherPlayOrRemoveTheNode) {
    addEvents({5, 25});
    timeline->setEventListener([this](const std::string& name, Node*) {
        heard.push_back(name);
        // Both calls come from inside the timeline's own update. The fixture's references keep
        // node and timeline alive after the removal.
        name == "5" ? timeline->playRange({20, 30}, false) : node->removeFromParent();
    });
    timeline->playRange({0, 5}, false);
    step(40);
    EXPECT_THAT(heard, ElementsAre("5", "25"));
    EXPECT_EQ(timeline->getCurrentFrame(), 25);
}

}  // namespace
}  // namespace glim
