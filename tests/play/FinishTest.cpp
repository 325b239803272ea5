/*
 * Plays five scenes to their finish and checks that the finish effect hangs on the scene's layout
 * and sits within one unit of the middle of the screen. The Onlooker is told which effect to watch
 * for before the scene is entered, looks for it after each step of the play, and keeps the first
 * sighting for the checks that follow.
 */
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/scene/Director.h"
#include "game/play/PlayScene.h"
#include "play/routines/ButterflyGarden.h"
#include "play/routines/Flowers.h"

namespace glim {
namespace {

/// A child who notes, in the frame it first appears, where a finish effect is; it is gone before the routines that
/// play a scene come back.
class Onlooker : public Child {
public:
    // Holds plain values, not the node, so it stays valid after the effect and its scene are gone.
    struct Sighting {
        std::string parent;
        Vec2 world;
    };

    // Forgets the last sighting too; otherwise the one from the case before would stop the search
    // and pass for the new one.
    void lookFor(std::string effect) {
        m_effect = std::move(effect);
        m_sighting.reset();
    }
    const std::optional<Sighting>& sighting() const { return m_sighting; }

protected:
    // The step runs first, so an effect that was added during it is seen in the same frame. After
    // the first sighting nothing is searched for, and later movement does not change the record.
    void takeStep() override {
        Child::takeStep();
        if (m_sighting || m_effect.empty()) return;
        const auto found = findAll(m_effect);
        if (found.empty()) return;
        // The parent is judged now, because it goes with the scene.
        const Node* parent = found.front()->getParent();
        const PlayScene* scene = findKind<PlayScene>();
        const char* where = !scene                      ? "elsewhere"
                            : parent == scene->layout() ? "layout"
                            : parent == scene           ? "scene"
                                                        : "elsewhere";
        m_sighting = Sighting{.parent = where, .world = found.front()->getWorldPosition()};
    }

private:
    std::string m_effect;
    std::optional<Sighting> m_sighting;
};

TEST(Finish, OfTheFlowersAndTheGardenSparklesOnTheLayoutInTheMiddleOfTheScreen) {
    struct Case {
        const char* finish;
        GameNumber scene;
        const char* effect;
        std::function<void(Child&)> play;
    };
    const Case cases[] = {
        {"buds", GameNumber::P008HitFlower, "particles/complete.plist",
         [](Child& child) {
             startPicking(child);
             pickBuds(child);
         }},
        {"arranging", GameNumber::P008HitFlower02, "particles/complete.plist", arrangeFlowers},
        {"cooking", GameNumber::P008HitFlower03, "particles/complete.plist",
         [](Child& child) {
             pourSugarAndDew(child);
             stirPotion(child);
         }},
        {"garden", GameNumber::P010Butterfly, "particles/yellowstar.plist",
         [](Child& child) {
             child.skipTalk();
             digHoles(child);
             plantSeeds(child);
             dustSprouts(child);
             chooseMushroom(child, 1);
         }},
        {"caterpillar", GameNumber::P010Butterfly02, "particles/complete.plist", feedCaterpillar},
    };
    Onlooker child;
    for (const Case& test : cases) {
        // Has to come before the scene is entered, since the effect shows up while the play
        // routine is still running.
        child.lookFor(test.effect);
        child.enter(test.scene);
        test.play(child);
        // Ends the test if the effect never appeared, because the next checks read the sighting.
        ASSERT_TRUE(child.sighting()) << test.finish;
        EXPECT_EQ(child.sighting()->parent, "layout") << test.finish;
        EXPECT_TRUE(isNear(child.sighting()->world, visibleSize().center(), 1)) << test.finish;
    }
}

}  // namespace
}  // namespace glim
