/*
 * Builds effects from small property lists, runs them frame by frame, and checks particle counts,
 * pixels or log lines. The fixture supplies a 4 by 4 picture, and effect() writes the keys to a
 * file before creating the system from it, so the tests cover loading as well as motion. Expected
 * positions and colours follow from the keys by simple arithmetic.
 */
#include "engine/io/Plist.h"
#include "engine/particles/ParticleSystem.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"

namespace glim {
namespace {

constexpr Color4 kLit{255, 255, 255, 255};
constexpr Color4 kDark{0, 0, 0, 255};

class ParticleSystemTest : public EngineTest {
protected:
    ParticleSystemTest() { addPicture("dot.png", 4, 4); }

    ParticleSystem* effect(ValueMap keys) {
        // emplace leaves a key that is already there, so a test can name its own texture, as the
        // missing picture case does.
        keys.emplace("texture", "dot.png");
        return ParticleSystem::create(addFile("effect.plist", formatPlist(keys)));
    }

    ParticleSystem* effectAt(Vec2 place, ValueMap keys) {
        ParticleSystem* system = onStage(effect(std::move(keys)));
        system->setPosition(place);
        return system;
    }
};

TEST_F(ParticleSystemTest, EmitsForItsDurationThenRemovesItselfIfAsked) {
    const ValueMap keys{{"burst", 5}, {"rate", 21}, {"duration", 0.5}, {"life", 1}};
    // Weak references let the test see that the finished effect was destroyed; a plain pointer
    // would dangle.
    const Weak<ParticleSystem> kept = effectAt({}, keys);
    const Weak<ParticleSystem> passing = effectAt({}, keys);
    passing->setAutoRemoveOnFinish(true);

    wait(0.9);
    EXPECT_FALSE(passing->isActive());
    // The burst gives 5 and the rate 21 * 0.5 = 10.5, so 10 whole particles, 15 together. At 0.9 s
    // none has reached its life of 1 s; by 1.6 s the last, born by 0.5 s, is gone.
    EXPECT_EQ(passing->getParticleCount(), 15);
    wait(0.7);
    EXPECT_FALSE(passing);
    EXPECT_EQ(kept->getParticleCount(), 0);

    kept->resetSystem();
    step();
    EXPECT_EQ(kept->getParticleCount(), 5);
}

TEST_F(ParticleSystemTest, AnEndlessEffectKeepsToItsCapacityWithoutAllocatingUntilStopped) {
    ParticleSystem* system = effectAt({}, {{"rate", 600}, {"capacity", 50}});
    const auto before = allocationCount();
    // At 600 a second each frame asks for 10 particles, so the capacity of 50 is reached in about
    // five frames and the rest run against the limit. The allocation count is taken after
    // creation, so storage must already be reserved by then.
    for (int frame = 0; frame < 200; ++frame) system->update(1.0f / 60);
    EXPECT_EQ(allocationCount(), before);
    EXPECT_EQ(system->getParticleCount(), 50);

    system->stopSystem();
    step();
    EXPECT_GT(system->getParticleCount(), 0);
    wait(1.1);
    EXPECT_EQ(system->getParticleCount(), 0);
}

TEST_F(ParticleSystemTest, LiveParticlesStayPutInTheirSpace) {
    const std::pair<ParticleSpace, Vec2> cases[] = {
        {ParticleSpace::World, {100, 100}}, {ParticleSpace::Parent, {100, 300}}, {ParticleSpace::Emitter, {400, 300}}};
    for (const auto& [space, expected] : cases) {
        Node* parent = onStage(Node::create());
        ParticleSystem* system = effect({{"burst", 1}});
        parent->addChild(system);
        system->setPosition({100, 100});
        step();
        // The space changes while the particle is alive and before anything moves. World then
        // ignores both moves, Parent follows the parent up by 200, and Emitter also follows the
        // system to x 400.
        system->setSpace(space);
        system->setPositionX(400);
        parent->setPositionY(200);

        EXPECT_TRUE(looksLike(pixel(expected), kLit)) << static_cast<int>(space);
        parent->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, ParticlesFlyGrowAndChangeColour) {
    effectAt({100, 100}, {{"burst", 1},
                          {"life", 2},
                          {"direction", 90},
                          {"speed", 200},
                          {"gravityX", 200},
                          {"size", 20},
                          {"sizeCurve", ValueVector{1, 5}},
                          {"tints", ValueVector{"#ffff00"}},
                          {"colorCurve", ValueVector{"#ffffff", "#ff00ff00"}}});
    step(61);
    const Vec2 place{200, 300};
    // One second into a life of two, gravity has added 200 / 2 = 100 to x and speed 200 to y. The
    // size is 20 * 3 = 60, so 25 above the centre is inside and 35 outside. The curve's halfway
    // colour has green 128 and alpha 128; tinted yellow over black it gives (128, 64, 0).
    EXPECT_TRUE(looksLike(pixel(place + Vec2(0, 25)), {128, 64, 0, 255}));
    EXPECT_TRUE(looksLike(pixel(place + Vec2(0, 35)), kDark));
}

TEST_F(ParticleSystemTest, AdditiveParticlesAddUp) {
    effectAt({100, 100}, {{"burst", 3}, {"tints", "#400000"}, {"additive", true}});
    effectAt({300, 100}, {{"burst", 3}, {"tints", "#400000"}});
    step();
    // Three layers of 0x40 = 64 add up to 192, while the ordinary effect stays at 64.
    EXPECT_TRUE(looksLike(pixel({100, 100}), {192, 0, 0, 255}));
    EXPECT_TRUE(looksLike(pixel({300, 100}), {64, 0, 0, 255}));
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSamePicture) {
    const auto picture = [this] {
        stage().removeAllChildren();
        effectAt({400, 400}, {{"burst", 30}, {"speed", ValueVector{100, 500}}});
        wait(0.5);
        return screen().getPixels();
    };
    const auto first = picture();
    // A second run continues the random sequence and so differs; after restart() the sequence
    // begins again.
    EXPECT_TRUE(picture() != first);
    restart();
    EXPECT_TRUE(picture() == first);
}

TEST_F(ParticleSystemTest, AFaultyEffectGivesNullAndOneLine) {
    const ValueMap faults{
        {"texture", "nothing.png"}, {"life", 0},         {"capacity", 1000000},        {"speed", "fast"},
        {"space", "moon"},          {"tints", "#12345"}, {"colorCurve", ValueVector{}}};
    for (const auto& fault : faults) {
        EXPECT_FALSE(effect({fault})) << fault.first;
        EXPECT_EQ(recorder().logLines().size(), 1u) << fault.first;
        recorder().take();
    }
}

}  // namespace
}  // namespace glim
