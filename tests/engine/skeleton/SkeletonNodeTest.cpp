/*
 * Loads the puppet, plays its animations on one or more tracks, and checks bone positions,
 * listener notices and pixels. Calls to play() and queue() go to the node's tracks, wait() and
 * step() advance the time, and the listeners set by listen() append to one list in the order they
 * fire. Expected values derive from the puppet's own keys: "wave" turns the arm 90 degrees in 1 s
 * and "rise" lifts it by 60 in 0.5 s. The last test damages the skeleton text one passage at a
 * time.
 */
#include <fmt/core.h>

#include "engine/skeleton/SkeletonNode.h"
#include "engine/skeleton/SkeletonReader.h"
#include "support/Allocations.h"
#include "support/Puppet.h"

namespace glim {
namespace {

using Notices = std::vector<std::string>;

class SkeletonNodeTest : public PuppetTest {
protected:
    static constexpr Vec2 kPlace{300, 300};

    SkeletonNodeTest() {
        const Atlas atlas = Atlas::load("puppet.atlas").value();
        node = onStage(make<SkeletonNode>(SkeletonReader(atlas).load("puppet.json")));
        node->setPosition(kPlace);
    }

    // The result is dereferenced, so the name must be one the puppet has.
    const Animation& animation(std::string_view name) { return *node->getSkeletonData().findAnimation(name); }
    TrackEntry* play(std::string_view name, bool loop = false, int track = 0) {
        return node->getTracks().play(track, animation(name), loop);
    }
    // The delay counts from the start of the entry before; 0 means when that entry completes.
    void queue(std::string_view name, float delay) { node->getTracks().queue(0, animation(name), false, delay); }
    Vec2 bone(std::string_view name) { return node->findBone(name)->getSkeletonPosition(); }

    void listen() {
        node->setStartListener(
            [this](int track) { notices.push_back(node->getTracks().getCurrent(track)->getAnimation().name); });
        node->setEndListener([this](int) { notices.emplace_back("end"); });
        node->setCompleteListener([this](int, int loops) { notices.push_back(fmt::format("complete {}", loops)); });
        node->setEventListener([this](int, const SkeletonEvent& event) { notices.push_back(event.name); });
    }
    // Takes the list and leaves it empty, so each call returns just the notices of its own stretch
    // of time.
    Notices noticesAfter(double seconds) {
        wait(seconds);
        return std::exchange(notices, {});
    }

    // Weak, because one test has a listener remove the node and then checks that it is gone.
    Weak<SkeletonNode> node;
    Notices notices;
};

TEST_F(SkeletonNodeTest, TracksPoseTogetherAndLeaveAloneWhatTheyDoNotKey) {
    node->findBone("hand")->local.position.x = 20;
    node->findSlot("body")->color.a = 0.25f;
    play("wave");
    play("rise", false, 3);
    wait(1.5);

    // The lifted arm is at (100, 60) and turned straight up, so the hand's own x of 20 points
    // upwards: 60 + 20 = 80. Neither animation keys that x or the body's alpha, so both keep the
    // values set by hand.
    EXPECT_TRUE(isNear(bone("hand"), {100, 80}));
    EXPECT_EQ(node->findSlot("body")->color.a, 0.25f);

    node->setToSetupPose();
    step();
    EXPECT_TRUE(isNear(bone("hand"), {150, 0})) << "a finished animation no longer holds its bones";
}

TEST_F(SkeletonNodeTest, KeysHoldAndEase) {
    play("swell");
    wait(0.9);
    EXPECT_TRUE(isNear(bone("hand"), {150, 0}));
    wait(0.6);
    // The hand normally sits 50 from the arm at x 100. The key holds that distance past 0.9 s,
    // then it eases to 2.3154 times as much by 1.5 s.
    EXPECT_TRUE(isNear(bone("hand"), {100 + 50 * 2.3154, 0}, 0.05f));
}

TEST_F(SkeletonNodeTest, OneShotsCompleteOnceAndLoopsEveryTime) {
    listen();
    const Weak<TrackEntry> entry = play("wave");
    EXPECT_EQ(noticesAfter(3), (Notices{"wave", "begin", "hello", "complete 1", "end"}));
    EXPECT_FALSE(entry);

    play("wave", true);
    // In the frame that passes the loop point, the new turn's "begin" is reported before the
    // completion of the old one.
    EXPECT_EQ(noticesAfter(2.2),
              (Notices{"wave", "begin", "hello", "begin", "complete 1", "hello", "begin", "complete 2"}));
}

TEST_F(SkeletonNodeTest, QueuedEntriesCountFromTheStartOfTheOneBefore) {
    listen();
    play("rise");
    queue("sink", 0);
    queue("rise", 0.25f);
    queue("sink", 1);

    // The entries start at 0, 0.5, 0.75 and 1.75 s. "sink" is cut off after 0.25 s and so ends
    // without completing, while the second "rise" completes at 1.25 s but ends only when its
    // successor starts.
    EXPECT_EQ(noticesAfter(0.45), (Notices{"rise"}));
    EXPECT_EQ(noticesAfter(0.05), (Notices{"complete 1", "end", "sink"}));
    EXPECT_EQ(noticesAfter(0.25), (Notices{"end", "rise"}));
    EXPECT_EQ(noticesAfter(0.95), (Notices{"complete 1"}));
    EXPECT_EQ(noticesAfter(0.05), (Notices{"end", "sink"}));
}

TEST_F(SkeletonNodeTest, TimeScalesMultiplyAndMayBeNegative) {
    listen();
    TrackEntry* entry = play("wave", true);
    node->setTimeScale(0.5f);
    entry->setTimeScale(0.5f);
    EXPECT_EQ(noticesAfter(1), (Notices{"wave", "begin"}));
    EXPECT_NEAR(node->findBone("arm")->local.rotation, 22.5f, 0.01f);

    // The scales first multiply to 0.25, which leaves "wave" at 0.25 s and 22.5 degrees. Now they
    // give -1: one second backwards passes 0, wraps round and arrives at the same place, meeting
    // "begin" before "hello".
    entry->setTimeScale(-2);
    EXPECT_EQ(noticesAfter(1), (Notices{"begin", "complete 1", "hello"}));
    EXPECT_NEAR(node->findBone("arm")->local.rotation, 22.5f, 0.01f);
}

TEST_F(SkeletonNodeTest, MixingFadesFromTheAnimationBefore) {
    node->getTracks().setMix(animation("sink"), animation("rise"), 1);
    play("sink");
    step();
    play("rise", true);
    wait(0.25);
    // A quarter of the way through the mix the arm is at -40 * 0.75 + 30 * 0.25 = -22.5. "rise"
    // loops so that one second later it is again at 0.25 s, height 30, with the mix finished.
    EXPECT_TRUE(isNear(bone("arm"), {100, mix(-40.0f, 30.0f, 0.25f)}));
    wait(1);
    EXPECT_TRUE(isNear(bone("arm"), {100, 30}));
}

TEST_F(SkeletonNodeTest, AListenerMayReplaceTheAnimationItselfAndTheNode) {
    play("rise");
    queue("sink", 0);
    // The listener replaces itself while running and reads its captured name afterwards, so the
    // running function must stay alive until it returns. The name is long so that the string keeps
    // its text on the heap, where a premature release would show.
    node->setCompleteListener([this, name = std::string("a name too long to be stored in place")](int, int) {
        play("wave");
        node->setCompleteListener([this](int, int) { node->removeFromParent(); });
        notices.push_back(name);
    });

    EXPECT_EQ(noticesAfter(0.6).size(), 1u);
    // Playing from the listener also discards the queued "sink".
    EXPECT_EQ(node->getTracks().getCurrent(0)->getAnimation().name, "wave");
    wait(1);
    EXPECT_FALSE(node);
}

TEST_F(SkeletonNodeTest, SkinsFallBackToTheDefault) {
    EXPECT_TRUE(looksLike(pixel(kPlace), kRed));
    EXPECT_TRUE(node->setSkin("cold"));
    // An unknown skin is refused and leaves "cold" in place, as the blue pixel below shows.
    EXPECT_FALSE(node->setSkin("warm"));
    EXPECT_TRUE(looksLike(pixel(kPlace), kBlue));
    EXPECT_TRUE(looksLike(pixel(kPlace + Vec2(160, 0)), kGreen));
    node->setSkin("");
    EXPECT_TRUE(looksLike(pixel(kPlace), kRed));
}

TEST_F(SkeletonNodeTest, SlotsFollowTheirKeysOnScreen) {
    play("hide");
    step();
    EXPECT_TRUE(looksLike(pixel(kPlace), kGreen));
    wait(0.5);
    EXPECT_TRUE(looksLike(pixel(kPlace), kRed)) << "the glove has gone behind";
    wait(1);
    // The body's red at about 0.48 opacity gives 123, and the green behind it supplies the other
    // 132.
    EXPECT_TRUE(looksLike(pixel(kPlace), {123, 132, 0, 255})) << "and shows through the fading body";
    wait(1);
    EXPECT_TRUE(looksLike(pixel(kPlace), kBackground));

    node->setToSetupPose();
    play("glow");
    step();
    EXPECT_TRUE(looksLike(pixel(kPlace), {255, 255, 0, 255}));
}

TEST_F(SkeletonNodeTest, LoopingAllocatesNothing) {
    int loops = 0;
    // The ballast makes the stored function too large to copy without allocating, so a copy made
    // for each call would show in the count.
    node->setCompleteListener([&loops, ballast = std::string(100, 'x')](int, int) { ++loops; });
    play("wave", true);
    play("hide", true, 1);

    const auto before = allocationCount();
    for (int frame = 0; frame < 130; ++frame) node->update(1.0f / 60);
    EXPECT_EQ(allocationCount(), before);
    // 130 frames are about 2.17 s: two turns of "wave" and one of "hide".
    EXPECT_EQ(loops, 3);
}

TEST_F(SkeletonNodeTest, MalformedFilesAreRefused) {
    for (const char* text :
         {"", "puppet.png\n0 0 8 8 red\n", "\npuppet.png\n0 0 8 red\n", "\npuppet.png\n0 0 -8 8 red\n"}) {
        EXPECT_FALSE(Atlas::parse(text, "")) << text;
    }

    const Atlas atlas = Atlas::parse(kAtlas, "").value();
    const struct {
        std::string_view sound, damaged, error;
    } cases[] = {
        {R"("animations": {)", R"("animations": )", "not a JSON object"},
        {R"("parent": "root")", R"("parent": "hand")", R"(no such bone "hand")"},
        {R"("slot": "glove", "name")", R"("slot": "mitten", "name")", R"(no such slot "mitten")"},
        {R"("region": "red")", R"("region": "pink")", R"(no such region "pink")"},
        {R"("attachment": "body")", R"("attachment": "belly")", R"(no such attachment "belly")"},
        {R"([100, 0])", R"([100])", R"(not a pair "position")"},
        {R"({"time": 0, "value": 0})", R"({"time": 2, "value": 0})", R"(keys out of order "rotation")"},
        {R"([{"time": 2, "value": null}])", "[]", R"(a timeline without keys "attachment")"},
        {R"(["glove", "body", "halo"])", R"(["glove", "body", "body"])", "an order must name each slot once"},
    };
    for (const auto& [sound, damaged, error] : cases) {
        std::string text(kSkeleton);
        SkeletonReader reader(atlas);
        // Each sound passage must occur word for word in the skeleton, or find() gives npos and
        // replace() throws. The passage is swapped for the damaged one, so a case contains a
        // single fault.
        EXPECT_FALSE(reader.parse(text.replace(text.find(sound), sound.size(), damaged)));
        EXPECT_EQ(reader.getError(), error);
    }
}

}  // namespace
}  // namespace glim
