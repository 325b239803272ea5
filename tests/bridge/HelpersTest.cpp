/*
 * Checks the small helpers for taps, files, angles, nodes and Bezier paths. Most tests share the
 * engine fixture, whose settable clock, data folder and stage let them fix the time, write input
 * files and measure nodes in world space. The path tests write a plist first and then read it back
 * both as points and as actions.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

#include "bridge/Bezier.h"
#include "bridge/Files.h"
#include "bridge/Geometry.h"
#include "bridge/Nodes.h"
#include "bridge/Time.h"
#include "engine/actions/Action.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Plist.h"
#include "support/EngineTest.h"

namespace glim {
namespace {

using namespace QFUtils;
using testing::ElementsAre;
using HelpersTest = EngineTest;

TEST_F(HelpersTest, RefusedTapsDoNotExtendTheThrottle) {
    const auto tapAt = [](int64_t time, const char* key) {
        service<Clock>().setWallTime(time, 0);
        return canClick(key, 500);
    };
    EXPECT_EQ(getSystemYMDHMS(), "20260131100000");
    EXPECT_TRUE(tapAt(0, "a") && tapAt(0, "b"));
    // The tap at 500 is refused because more than 500 must have passed since the accepted one. Had
    // the refused taps restarted the wait, the tap at 501 would fail too.
    EXPECT_FALSE(tapAt(300, "a") || tapAt(500, "a"));
    EXPECT_TRUE(tapAt(501, "a"));
    EXPECT_FALSE(tapAt(502, "a"));
    // Time 100 lies before the accepted tap at 501, so the tap passes and the wait counts from 100
    // again.
    EXPECT_TRUE(tapAt(100, "a")) << "a clock that was set back must not deaden the key";
    EXPECT_FALSE(tapAt(101, "a"));
}

TEST_F(HelpersTest, FilesAreCopiedAndListed) {
    const std::string folder = getWritableFolderPath("photos/2024");
    ASSERT_EQ(folder, dataFolder() + "photos/2024/");
    addFile("source", "bytes");
    for (const char* name : {"b.png", "a.png", ".hidden.png", "c.jpg"}) EXPECT_TRUE(copyFile("source", folder + name));
    EXPECT_FALSE(copyFile("none", folder + "a.png"));
    EXPECT_EQ(service<FileSystem>().read(folder + "a.png"), "bytes");

    std::vector<std::string> paths;
    recorder().replies[28] = "x.png|y.png|unfinished";
    getFolderFiles(folder, paths, ".png", FileOrder::Sorted);
    // The second call appends to the same list and then reverses all of it, so the two files of
    // the first call end up last and in reverse order.
    getFolderFiles("/sdcard", paths, ".png", FileOrder::Reversed);
    EXPECT_THAT(paths, ElementsAre("/sdcard/y.png", "/sdcard/x.png", folder + "/b.png", folder + "/a.png"));
}

TEST_F(HelpersTest, WritableFoldersAreMadeLevelByLevelForAllToReadButOnlyTheOwnerToWrite) {
    namespace fs = std::filesystem;
    fs::create_directory(dataFolder() + "kept");
    fs::permissions(dataFolder() + "kept", fs::perms::owner_all);
    // With the mask cleared, the bits read below are the ones the helper asked for; a usual mask
    // of 022 would turn 0777 into 0755 and hide the difference.
    const mode_t mask = umask(0);
    const std::string folder = getWritableFolderPath("kept/photos/2024");
    umask(mask);

    ASSERT_EQ(folder, dataFolder() + "kept/photos/2024/");
    const auto bitsOf = [&](const char* level) {
        return static_cast<unsigned>(fs::status(dataFolder() + level).permissions());
    };
    // A folder that already exists keeps its own permissions.
    EXPECT_EQ(bitsOf("kept"), 0700u);
    EXPECT_EQ(bitsOf("kept/photos"), 0755u);
    EXPECT_EQ(bitsOf("kept/photos/2024"), 0755u);
}

TEST(Angles, DirectionsRunCounterClockwiseThroughOneTurn) {
    const std::pair<Vec2, float> table[] = {{{1, 0}, 0},    {{0, 1}, 90},   {{-1, 1}, 135}, {{-1, 0}, 180},
                                            {{0, -1}, 270}, {{1, -1}, 315}, {{0, 0}, 180}};
    for (const auto& [point, degrees] : table) EXPECT_NEAR(twoPointDegreeNormal(point, {}), degrees, 0.001f);
    // The difference is taken the short way round through 0, in either order of arguments: 20, not
    // 340.
    EXPECT_EQ(subDegree(10, 350), 20);
    EXPECT_EQ(subDegree(350, 10), 20);
}

TEST_F(HelpersTest, NodesAreMeasuredThroughTheirAncestorsAndSearchedNearestFirst) {
    Node* parent = onStage(Node::create());
    parent->setScale(2, 3);
    Node* child = Node::create();
    child->setContentSize({10, 20});
    child->setPosition({5, 5});
    parent->addChild(child, 0, 7);
    // The parent's scale of 2 by 3 turns (5, 5) into (10, 15) and 10 by 20 into 20 by 60. The null
    // entry is skipped.
    EXPECT_EQ(combineAABBInWorld({child, nullptr}), Rect(10, 15, 20, 60));
    EXPECT_EQ(getNodeToWorldScale(child), Vec2(2, 3));

    child->setScale(-2, 4);
    // Changing the anchor alone would shift the node, so the helper must move the position to make
    // up for it, here with a mirrored scale and below with a rotation as well.
    const Vec2 corner = child->convertToWorldSpace({});
    setNodeAnchorPoint(child, {1, 0.5});
    EXPECT_TRUE(isNear(child->convertToWorldSpace({}), corner));
    child->setRotation(30);
    const Vec2 turnedCorner = child->convertToWorldSpace({});
    setNodeAnchorPoint2(child, {0.2, 1});
    EXPECT_TRUE(isNear(child->convertToWorldSpace({}), turnedCorner));

    EXPECT_EQ(findChildByTag(&stage(), 7), child);
    Node* nearer = onStage(Node::create());
    nearer->setTag(7);
    // The new node was added later but is a direct child of the stage, so it is found before the
    // grandchild.
    EXPECT_EQ(findChildByTag(&stage(), 7), nearer);
}

// An entry holds a point, the control point arriving at it and the control point leaving it.
const ValueVector kCorner{"{0,0}|{0,0}|{33.333,0}", "{100,0}|{66.667,0}|{100,33.333}",
                          "{100,100}|{100,66.667}|{-80,100}"};

TEST_F(HelpersTest, APathGivesEvenPointsAndAFlight) {
    addFile("path.plist", formatPlist({{"points", kCorner}, {"curves", ValueVector{"0,1,2", "1", "0,1,2,2"}}}));
    const auto trails = readBezierPonitsFromPlist("path.plist", 10, 8);
    ASSERT_EQ(trails.size(), 3u);
    // Two segments of 8 steps share their joint, which makes 17 points. Index 9 is one step into
    // the second segment, at a height of 100 / 8 = 12.5.
    ASSERT_EQ(trails[0].size(), 17u);
    EXPECT_TRUE(isNear(trails[0][9], {100, 12.5}));
    EXPECT_EQ(trails[0].back(), Vec2(100, 100));
    EXPECT_TRUE(trails[1].empty());

    const auto flights = readBezierActionPlist("path.plist", 1, true);
    // Closing a curve adds a flight from its last point to its first, so even a single point gets
    // one.
    EXPECT_EQ(flights.at(1).size(), 1u);
    Node* fly = onStage(Node::create());
    fly->setPosition({100, 100});
    fly->runAction(flights.at(2).back());
    wait(0.5);
    // The closing flight leaves (100, 100) by way of (-80, 100) for (0, 0). Halfway, x is (100 - 3
    // * 80) / 8 = -17.5 and y is (100 + 3 * 100) / 8 = 50.
    EXPECT_TRUE(isNear(fly->getPosition(), {-17.5, 50}, 3));
    wait(0.6);
    EXPECT_TRUE(isNear(fly->getPosition(), {0, 0}));
}

TEST_F(HelpersTest, AMalformedPathGivesNoCurvesAndOneLine) {
    // The three cases are a missing curve list, an index past the last point, and a point without
    // its controls.
    for (const ValueMap& root :
         {ValueMap{{"points", kCorner}}, ValueMap{{"points", kCorner}, {"curves", ValueVector{"0,3"}}},
          ValueMap{{"points", ValueVector{"{0,0}"}}, {"curves", ValueVector{"0"}}}}) {
        addFile("bad.plist", formatPlist(root));
        recorder().take();
        EXPECT_TRUE(readBezierActionPlist("bad.plist", 1, false).empty());
        EXPECT_THAT(recorder().missing(), ElementsAre("bad.plist"));
    }
}

}  // namespace
}  // namespace glim
