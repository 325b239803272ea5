/*
 * Plays a small puppet skeleton on the stage and checks its animation node: names remembered by
 * track, reverse play, slots, bound nodes, touches, clones and the shared data cache. puppetAt
 * makes nodes that share data, so a change can belong to one node, as a slot picture does, or
 * reach others through the atlas page they draw from.
 */
#include <thread>

#include "engine/graphics/TextureCache.h"
#include "engine/skeleton/SlotTextures.h"
#include "framework/QFSkeletonAnimation.h"
#include "support/Puppet.h"

namespace glim {
namespace {

using Lines = std::vector<std::string>;

constexpr Vec2 kPlace{300, 300};
// The middle of the glove's picture in the setup pose: it starts at 150 and is 20 wide.
constexpr Vec2 kGlove{160, 0};
constexpr Color4 kYellow{255, 255, 0, 255};

class QFSkeletonAnimationTest : public PuppetTest {
protected:
    static QFSkeletonAnimation* puppetAt(Vec2 place = kPlace) {
        QFSkeletonAnimation* puppet = onStage(QFSkeletonAnimation::createWithFile("puppet"));
        puppet->setPosition(place);
        return puppet;
    }

    static QFSkeletonDataCache& cache() { return *QFSkeletonDataCache::getInstance(); }
};

TEST_F(QFSkeletonAnimationTest, RemembersWhatEachTrackStarted) {
    QFSkeletonAnimation* puppet = puppetAt();
    EXPECT_TRUE(puppet->isSkeletonAniCompleted(4));
    EXPECT_FALSE(puppet->isAnimationLoop(4));

    Lines seen;
    // The start listener runs before the new name is stored, so it still sees the one before, and
    // an empty name at first. The complete listener sees the animation that ended.
    puppet->setStartListener([&](int track) { seen.push_back("start after " + puppet->getAnimationName(track)); });
    puppet->setCompleteListener([&](int track, int) { seen.push_back("complete " + puppet->getAnimationName(track)); });
    puppet->playAnimation("rise", false);
    puppet->addAnimation("wave", false, 0, puppet->getAnimationDuration("rise"));
    EXPECT_FALSE(puppet->playAnimation("dance", true));
    EXPECT_EQ(recorder().missing(), Lines{"dance"});
    wait(2);

    EXPECT_EQ(seen, (Lines{"start after ", "complete rise", "start after rise", "complete wave"}));
    EXPECT_EQ(puppet->getAnimationName(), "wave");
    EXPECT_EQ(puppet->getPlayingAnimationName(), "");
}

TEST_F(QFSkeletonAnimationTest, PlaysBackwardsUntilTheNextAnimation) {
    QFSkeletonAnimation* puppet = puppetAt();
    for (const bool loop : {false, true}) {
        puppet->playAnimationReverse("rise", loop);
        // The arm rises by 120 a second for half a second. Reverse play starts at 0.49, which
        // gives 58.8. After 0.75 seconds a single play rests at 0, while a loop has wrapped to
        // 0.49 - 0.75 + 0.5 = 0.24, which gives 28.8.
        EXPECT_NEAR(puppet->getBonePosition("arm").y, 58.8f, 0.01f);
        wait(0.75);
        EXPECT_NEAR(puppet->getBonePosition("arm").y, loop ? 28.8f : 0, 0.01f);
    }

    TrackEntry* entry = puppet->playAnimation("rise", false);
    wait(0.1);
    puppet->pauseAnimation(entry);
    wait(1);
    EXPECT_NEAR(puppet->getBonePosition("arm").y, 12, 0.01f);
}

TEST_F(QFSkeletonAnimationTest, AnswersQuestionsAboutEventsAndSlots) {
    QFSkeletonAnimation* puppet = puppetAt();
    EXPECT_EQ(puppet->getAnimationEventTime("wave", "hello", "loud"), 0.5f);
    // -1 means that no event matched the wanted values as well as the name.
    EXPECT_EQ(puppet->getAnimationEventTime("wave", "hello", "soft"), -1);
    EXPECT_EQ(puppet->getAnimationEventTime("wave", "hello", std::nullopt, 0), -1);

    puppet->setScaleX(-2);
    // The bone is at 150, and times -2 that makes -300. The anchor of (0, 0.5) puts it on the left
    // edge of the picture.
    EXPECT_TRUE(isNear(puppet->getSlotWorldPosition("glove"), kPlace + Vec2(-300, 0)));
    EXPECT_TRUE(isNear(puppet->getSlotAnchorPoint("glove"), {0, 0.5}));
    EXPECT_EQ(puppet->getSlotAnchorPoint("halo"), Vec2());
    EXPECT_EQ(puppet->getBonePosition("tail"), Vec2());
}

TEST_F(QFSkeletonAnimationTest, SlotFadesReplaceEachOtherAndStopAtTheirTarget) {
    QFSkeletonAnimation* puppet = puppetAt();
    for (int opacity = 0; opacity <= 255; ++opacity) {
        puppet->setSlotOpacity("body", static_cast<std::uint8_t>(opacity));
        ASSERT_EQ(puppet->getSlotOpacity("body"), opacity);
    }
    puppet->slotFadeOut("body", 0);
    puppet->slotFadeOut("body", 1);
    wait(0.5);
    // Halfway through the second fade, 255 * 0.5 is 127. The fade to 200 below must end this one
    // too, or the slot would go on to 0.
    EXPECT_EQ(puppet->getSlotOpacity("body"), 127);
    puppet->slotFadeTo("body", 0.5f, 200);
    wait(2);
    EXPECT_TRUE(looksLike(pixel(kPlace), {200, 0, 0, 255}));
}

TEST_F(QFSkeletonAnimationTest, BoundNodesRideOnBonesAnywhereInTheTree) {
    QFSkeletonAnimation* puppet = puppetAt();
    puppet->setScale(2);
    Node* shelf = onStage(Node::create());
    shelf->setRotation(30);
    shelf->setScale(4);
    const Weak<Node> ring = Node::create();
    // The shelf keeps the ring alive; the binding must not.
    shelf->addChild(ring);
    Node* spark = Node::create();
    puppet->addChild(spark);

    EXPECT_FALSE(puppet->bindNodeToBone(ring, "tail"));
    EXPECT_TRUE(puppet->bindNodeToBone(ring, "hand", {5, 0}, true, 7, true, 3));
    EXPECT_TRUE(puppet->bindNodeToSlotAttachment(spark, "glove"));
    puppet->playAnimation("wave", false);
    wait(1);
    EXPECT_TRUE(isNear(ring->getWorldPosition(), kPlace + Vec2(210, 100)));
    // The bone's world angle plus the offset of 7, less the shelf's own 30. The scale is likewise
    // 3 * 2 / 4 = 1.5, with the puppet's 2 and the shelf's 4.
    EXPECT_NEAR(ring->getRotation(), -90 + 7 - 30, 0.01f);
    EXPECT_NEAR(ring->getScaleY(), 1.5f, 0.001f);
    EXPECT_TRUE(isNear(spark->getPosition(), {100, 60}));

    ring->removeFromParent();
    puppet->removeBindNode(spark);
    puppet->setToSetupPose();
    step(2);
    EXPECT_FALSE(ring);
    EXPECT_TRUE(isNear(spark->getPosition(), {100, 60}));
}

TEST_F(QFSkeletonAnimationTest, TakesTouchesWhereItIsDrawnHoweverItIsTurned) {
    QFSkeletonAnimation* puppet = puppetAt();
    int clicks = 0;
    puppet->setOnClick([&](auto&&...) { ++clicks; });
    puppet->setScaleX(-1);
    puppet->setRotation(90);
    // The rectangle is in the node's own space, so mirror and turn do not show in it. On the stage
    // they take the glove from (160, 0) to (0, 160).
    EXPECT_EQ(puppet->getContentRectInNode(), Rect(-20, -20, 190, 40));
    tap(kPlace + kGlove);
    EXPECT_EQ(clicks, 0);
    tap(kPlace + Vec2(0, 160));
    EXPECT_EQ(clicks, 1);

    puppet->setScale(0);
    EXPECT_EQ(puppet->getContentRectInNode(), Rect());
}

TEST_F(QFSkeletonAnimationTest, ASlotImageTakesThePlaceAndSizeOfTheSetupPicture) {
    Image flag(64, 64);
    for (int i = 0; i < 64 * 64; ++i) flag.at(i % 64, i / 64) = i / 64 < 32 ? kYellow : kBlue;
    const std::string file = std::string(200, 'f') + ".png";
    addPicture(file, flag);
    QFSkeletonAnimation* puppet = puppetAt();
    QFSkeletonAnimation* twin = puppetAt({300, 600});

    for (const bool flip : {false, true}) {
        puppet->setSlotTexture("glove", file, flip);
        // Neither a new skin nor a purge may take the picture from the slot. Its 64 pixels are
        // fitted into the glove's 20, so 8 to the right of the middle is inside and 12 is outside.
        puppet->setSkin("cold");
        director().purgeCachedData();
        EXPECT_TRUE(looksLike(pixel(kPlace + kGlove + Vec2(8, 6)), flip ? kBlue : kYellow));
        EXPECT_TRUE(looksLike(pixel(kPlace + kGlove + Vec2(12, 6)), kBackground));
    }
    EXPECT_TRUE(looksLike(pixel(twin->getPosition() + kGlove), kGreen));

    // A picture that cannot be found leaves the last one, still flipped, in place.
    puppet->setSlotTexture("glove", "nothing.png");
    EXPECT_TRUE(looksLike(pixel(kPlace + kGlove + Vec2(0, 6)), kBlue));
    puppet->clearSlotTexture("glove");
    EXPECT_TRUE(looksLike(pixel(kPlace + kGlove), kBackground));
    // Once cleared, the slot no longer holds the texture, so the purge can drop it.
    director().purgeCachedData();
    EXPECT_FALSE(service<TextureCache>().find(file));
}

TEST_F(QFSkeletonAnimationTest, ARegisteredTextureStandsInForAFile) {
    Texture* yellow = service<TextureCache>().addImage(addPicture("yellow.png", 2, 2, kYellow));
    _addSlotAttachmentTexture("drawing", yellow);
    // The first texture registered under a name stays; this one is ignored.
    _addSlotAttachmentTexture("drawing", service<TextureCache>().addImage("puppet.png"));
    puppetAt()->setSlotTexture("body", "drawing");
    EXPECT_TRUE(looksLike(pixel(kPlace), kYellow));
}

TEST_F(QFSkeletonAnimationTest, PaintingARegionShowsInEverySkeletonThatSharesThePage) {
    QFSkeletonAnimation* puppet = puppetAt({300, 600});
    puppetAt();
    // Patches smaller and larger than the region have to fill it out towards its corners and spare
    // the glove. The painting goes through one puppet and is read at the other.
    for (const int side : {3, 8, 50}) {
        EXPECT_TRUE(puppet->setSlotAttachmentTexture("body", "", nullptr));
        EXPECT_TRUE(looksLike(pixel(kPlace), kBackground));
        EXPECT_TRUE(puppet->setSlotAttachmentTexture("body", "body", addPicture("patch.png", side, side, kYellow)));
        EXPECT_TRUE(looksLike(pixel(kPlace + Vec2(15, -15)), kYellow));
        EXPECT_TRUE(looksLike(pixel(kPlace + kGlove), kGreen));
    }
    EXPECT_FALSE(puppet->setSlotAttachmentTexture("halo", "", nullptr));
    EXPECT_FALSE(puppet->setSlotAttachmentTexture("body", "body", "nothing.png"));
}

TEST_F(QFSkeletonAnimationTest, ACloneOutlivesItsSourceAndItsData) {
    QFSkeletonAnimation* source = onStage(QFSkeletonAnimation::createWithOwnData("puppet.json", "puppet.atlas", 2));
    source->setPosition(kPlace);
    source->setOpacity(100);
    // The clone must carry scale and opacity and keep the data alive by itself: the glove shows at
    // twice its distance, with green at 100 of 255.
    source->cloneToNode(&stage());
    source->removeFromParent();
    step();
    EXPECT_TRUE(looksLike(pixel(kPlace + kGlove * 2), {0, 100, 0, 255}));
}

TEST_F(QFSkeletonAnimationTest, TheCacheDropsOnlyWhatNoNodeShows) {
    QFSkeletonAnimation* puppet = puppetAt();
    cache().removeUnusedSkeletonData();
    // The JSON name alone is the key, so another atlas name finds the same data. It outlasted the
    // cleanup because the puppet shows it.
    EXPECT_EQ(cache().addSkeletonData("puppet.json", "another.atlas").get(), &puppet->getSkeletonData());

    puppet->removeFromParent();
    step();
    cache().removeUnusedSkeletonData();
    director().purgeCachedData();
    EXPECT_FALSE(cache().getSkeletonData("puppet.json"));
    EXPECT_FALSE(service<TextureCache>().find("puppet.png"));
}

TEST_F(QFSkeletonAnimationTest, ThreadsThatLoadOnePairGetOneDataAndMakeNoTexture) {
    std::array<QFSkeletonData, 8> results;
    {
        // The cache is fetched once, before the threads start. The threads are joined where the
        // inner block ends, so the results can be read after it without a lock.
        QFSkeletonDataCache& shared = cache();
        std::vector<std::jthread> workers;
        for (QFSkeletonData& result : results) {
            workers.emplace_back([&] { result = shared.addSkeletonData("puppet.json", "puppet.atlas"); });
        }
    }
    for (const QFSkeletonData& result : results)
        EXPECT_TRUE(result && result == cache().getSkeletonData("puppet.json"));
    EXPECT_FALSE(service<TextureCache>().find("puppet.png"));
}

TEST_F(QFSkeletonAnimationTest, ABackgroundLoadAnswersLater) {
    Lines answers;
    cache().addSkeletonDataAsync("puppet.json", "puppet.atlas", &answers, [](auto& json, auto& atlas, void* data) {
        *static_cast<Lines*>(data) = {json, atlas};
    });
    // The answer comes in a later step and not from inside the call, so the pointer handed over
    // must stay valid until then.
    EXPECT_TRUE(answers.empty());
    step();
    EXPECT_EQ(answers, (Lines{"puppet.json", "puppet.atlas"}));
    EXPECT_TRUE(cache().getSkeletonData("puppet.json"));
}

TEST_F(QFSkeletonAnimationTest, FilesThatCannotBeHadGiveNullAndSayWhy) {
    addFile("broken.json", "{\"bones\": [");
    addFile("pageless.atlas", "\nnothing.png\n0 0 1 1 red\n0 0 1 1 green\n0 0 1 1 deep blue\n");

    EXPECT_FALSE(QFSkeletonAnimation::createWithFile("ghost"));
    EXPECT_FALSE(QFSkeletonAnimation::createWithFile("broken.json", "puppet.atlas"));
    EXPECT_FALSE(QFSkeletonAnimation::createWithFile("puppet.json", "pageless.atlas"));
    EXPECT_EQ(
        recorder().logLines(),
        (Lines{"QFUtils: create skeleton atlas failed: ghost.json, ghost.atlas",
               "QFUtils: create skeleton read skeleton data file error: not a JSON object, broken.json, puppet.atlas",
               "QFUtils: create skeleton data failed: broken.json, puppet.atlas",
               "resources: nothing.png: not found"}));
    // The atlas is asked for first and its absence ends the attempt, so ghost.json is not listed.
    EXPECT_EQ(recorder().missing(), (Lines{"ghost.atlas", "broken.json", "nothing.png"}));
}

}  // namespace
}  // namespace glim
