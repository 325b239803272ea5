/*
 * Plays particle effects under a node of 200 by 100: the effect becomes a child named after its
 * file, and the second flag puts it in the middle, at (100, 50), instead of at the given point.
 */
#include "engine/particles/ParticleSystem.h"
#include "framework/Particles.h"
#include "support/EngineTest.h"

namespace glim {
namespace {

using PlayParticleTest = EngineTest;

TEST_F(PlayParticleTest, AnEffectGoesWhereAskedAndAMissingOneNowhere) {
    const std::string file = "particles/appear.plist";
    Node* parent = onStage(Node::create());
    parent->setContentSize({200, 100});

    EXPECT_FALSE(QFUtils::playParticle("none.plist", parent, 0, true, true));
    const ParticleSystem* centred = QFUtils::playParticle(file, parent, 0, true, true, {1, 2});
    ASSERT_TRUE(centred);
    EXPECT_EQ(centred->getPosition(), Vec2(100, 50));
    EXPECT_EQ(parent->getChildByName(file), centred);
    EXPECT_EQ(QFUtils::playParticle(file, parent, 0, true, false, {1, 2})->getPosition(), Vec2(1, 2));
}

}  // namespace
}  // namespace glim
