/*
 * Builds a small skeleton from text and checks the helpers that queue its animations, test points
 * against its slots and hang sprites on its bones. The fixture's bones stand 100 points to either
 * side of the root, and the expected positions follow from that.
 */
#include "app/AppTest.h"
#include "app/HVUtils.h"
#include "framework/QFSkeletonAnimation.h"

namespace glim {
namespace {

class SkeletonHelpers : public AppTest {
protected:
    // With the tree at (500, 300), bone left lies at (400, 300), turned by 45 degrees, and bone
    // right at (600, 300). Slot leaf carries a box of 100 by 20 and slot bare carries nothing. The
    // files must be added before the skeleton is created from them.
    SkeletonHelpers() {
        addPicture("tree.png", 8, 8);
        addFile("tree.atlas", "\ntree.png\n0 0 8 8 leaf\n");
        addFile("tree.json", R"({
            "bones": [{"name": "root"},
                      {"name": "left", "parent": "root", "position": [-100, 0], "rotation": 45},
                      {"name": "right", "parent": "root", "position": [100, 0]}],
            "slots": [{"name": "leaf", "bone": "left", "attachment": "leaf"}, {"name": "bare", "bone": "right"}],
            "skins": {"default": [{"slot": "leaf", "name": "leaf", "size": [100, 20]}]},
            "animations": {"grow": {"duration": 1, "timelines": []}, "sway": {"duration": 0.5, "timelines": []}}})");
        tree = onStage(QFSkeletonAnimation::createWithFile("tree"));
        tree->setPosition({500, 300});
    }

    QFSkeletonAnimation* tree = nullptr;
};

TEST_F(SkeletonHelpers, AQueuePlaysInTurnAndLoopsOnlyItsLast) {
    // The result is the length of one pass, 1 s for grow and 0.5 s for sway.
    EXPECT_EQ(HVUtils::playSkeletonAnimationQueue(tree, true, {"grow", "sway", ""}), 1.5f);
    wait(0.9);
    EXPECT_EQ(tree->getPlayingAnimationName(), "grow");
    wait(2);
    // One pass ended at 1.5 s, so an animation still playing at 2.9 s shows that the last one
    // loops.
    EXPECT_EQ(tree->getPlayingAnimationName(), "sway");
}

TEST_F(SkeletonHelpers, ASlotsBoxTurnsWithItsBone) {
    // The point is 30 right and 30 up from the bone, 42 points along the turned box and within its
    // half length of 50. Its mirror image below lies 42 points across the box, where the half
    // height is 10.
    EXPECT_TRUE(HVUtils::isPointInSkeletonBoundbox({430, 330}, tree, "leaf"));
    EXPECT_FALSE(HVUtils::isPointInSkeletonBoundbox({430, 270}, tree, "leaf"));
    EXPECT_FALSE(HVUtils::isPointInSkeletonBoundbox({600, 300}, tree, "bare"));
    EXPECT_FALSE(HVUtils::isPointInSkeletonBoundbox({400, 300}, tree, "unknown"));
}

TEST_F(SkeletonHelpers, NoBoneGetsTwoSprites) {
    std::vector<std::string> bones{"left", "right"};
    const auto fruit = HVUtils::bindSpriteToSkeleton(tree, {"tree.png"}, bones, 5, {0, 10});
    step();
    ASSERT_EQ(fruit.size(), 2u);
    // The offset of 10 goes straight up even on the turned bone. Which sprite gets which bone is
    // left open, so the order is not checked.
    EXPECT_THAT((std::vector{fruit[0]->getWorldPosition(), fruit[1]->getWorldPosition()}),
                testing::UnorderedElementsAre(Vec2(400, 310), Vec2(600, 310)));
}

}  // namespace
}  // namespace glim
