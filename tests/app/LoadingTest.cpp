/*
 * Drives the switch from one scene to another and looks at it from both sides of the curtain. A
 * PLoader ties a number to a function that makes the scene and an optional one that starts its
 * loads; Loading::gotoScene closes the curtain, removes the old scene, waits until each started
 * preload is complete, makes the new scene and opens again. The tests steer this by letting time
 * pass and by posting the preload events themselves. The last two tests cover the registry and the
 * scene names without a stage.
 */
#include "app/AppTest.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "app/TestGameMenu.h"
#include "bridge/Sound.h"
#include "engine/core/Events.h"
#include "engine/input/Input.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "framework/widgets/TQToolbar.h"
#include "scenefile/QFLayerJsonPreload.h"

namespace glim {
namespace {

// Numbers that no real scene has.
constexpr auto kQuick = static_cast<GameNumber>(101);
constexpr auto kSlow = static_cast<GameNumber>(102);
constexpr auto kBroken = static_cast<GameNumber>(103);

// Starts and completions are counted against each other: a start without its completion keeps the
// curtain down, so tests must post them in pairs.
void post(std::string_view event) {
    service<Events>().post(event, static_cast<void*>(nullptr));
}

/// A scene that counts its makings in its data, and starts a load of its own as it is made.
Node* createScene(void* data) {
    // The data is what the caller gave to gotoScene, and it is null when nothing was given.
    if (data) ++*static_cast<int*>(data);
    post(kPreloadStartEvent);
    post(kPreloadCompleteEvent);
    Node* scene = Layer::create();
    // The fixture's scene() finds the node on the stage by this name.
    scene->setName("scene");
    return scene;
}

/// A scene that notes in its data whether the common sounds were loaded before it was made.
Node* createSceneNotingSounds(void* data) {
    *static_cast<bool*>(data) = QFUtils::getEffectIndexByKey("Common_01") >= 0;
    // The data is a bool here, so it must not be handed on to createScene, which would count in it
    // as an int.
    return createScene(nullptr);
}

class SceneSwitch : public AppTest {
protected:
    static Node* scene() { return stage().getChildByName("scene"); }
    // Keeps the last match in draw order, which is the one drawn on top, and returns null if
    // nothing matches.
    static Node* find(const std::function<bool(Node&)>& isWanted) {
        Node* found = nullptr;
        stage().forEachInDrawOrder([&](Node& node) { found = isWanted(node) ? &node : found; });
        return found;
    }
    void finishSwitch() {
        // A failed assertion leaves this helper but not the test that called it, so the test's
        // later checks still run.
        ASSERT_TRUE(waitUntil([] { return !Loading::isLoading(); }));
    }

    // Registration lasts as long as the loader, so as members these are registered for one test at
    // a time. The slow one starts a preload that nobody completes until the test does, and the
    // broken one makes no scene.
    const PLoader m_quick{kQuick, createScene, nullptr};
    const PLoader m_slow{kSlow, createScene, [] { post(kPreloadStartEvent); }};
    const PLoader m_broken{kBroken, [](void*) -> Node* { return nullptr; }, nullptr};
    int m_made = 0;
};

TEST_F(SceneSwitch, TheOldSceneLeavesAndTheNewOneEntersBehindTheCurtain) {
    const Weak<Node> old = onStage(Layer::create());
    // The curtain removes itself at the end, so it is held weakly. Until then every further
    // request is refused with null, during the closing as well as the opening.
    const Weak<Node> curtain = Loading::gotoScene(kQuick, &m_made);
    EXPECT_EQ(Loading::gotoScene(kSlow), nullptr);

    wait(0.45);
    // 0.45 s in, the curtain is still closing and the old scene must be there to be seen around
    // it.
    EXPECT_TRUE(old);
    wait(0.5);
    EXPECT_FALSE(old);
    EXPECT_TRUE(recorder().sentAction(14));
    EXPECT_FALSE(scene());
    // Between the two scenes there is a moment without one, when the current number is None.
    EXPECT_EQ(Loading::getCurrentScene(), GameNumber::None);
    wait(0.15);
    EXPECT_TRUE(scene());
    EXPECT_EQ(Loading::getCurrentScene(), kQuick);
    EXPECT_EQ(Loading::gotoScene(kSlow), nullptr);
    wait(0.5);
    EXPECT_FALSE(curtain || Loading::isLoading());
    // The refused requests made nothing, and the events that createScene posts did not start a
    // second making.
    EXPECT_EQ(m_made, 1);
}

TEST_F(SceneSwitch, TheCurtainStaysDownUntilEveryPreloadIsCompleteAlsoTheOldScenes) {
    Loading::gotoScene(kSlow, &m_made);
    // The second open start; the slow loader adds the other one. One completion therefore leaves
    // one load pending, and nothing may be made yet.
    post(kPreloadStartEvent);
    // Waiting alone must not open the curtain, however long a load takes.
    wait(3);
    post(kPreloadCompleteEvent);
    wait(1);
    EXPECT_EQ(m_made, 0);
    post(kPreloadCompleteEvent);
    // A single step after the last completion is enough for the new scene to be made.
    step();
    EXPECT_TRUE(scene());
    finishSwitch();
    EXPECT_EQ(m_made, 1);
}

TEST_F(SceneSwitch, TouchesAndTheBackKeyAreShutOutUntilTheCurtainHasGone) {
    int heard = 0;
    Loading::gotoScene(kQuick);
    // From here on the new scene exists while the curtain still covers it, which is when a touch
    // could wrongly reach it.
    ASSERT_TRUE(waitUntil(scene));
    addSquare({100, 100})->setOnClick([&](auto...) { ++heard; });
    scene()->addChild(TQToolbar::createBackKey([&](auto...) { ++heard; }));
    wait(0.3);
    tap({100, 100});
    key(Key::Back);
    EXPECT_EQ(heard, 0);

    finishSwitch();
    tap({100, 100});
    key(Key::Back);
    // One from the tap and one from the key, so the shutting out ends for both.
    EXPECT_EQ(heard, 2);
}

TEST_F(SceneSwitch, ASecondFingerDoesNotGetThroughTheCurtainEither) {
    int heard = 0;
    Loading::gotoScene(kQuick);
    ASSERT_TRUE(waitUntil(scene));
    // Returning true claims the touch, as a real control would. Finger 1 goes down while finger 0
    // is held, so blocking just the first touch would not be enough.
    service<Input>().addTouchListener(*scene())->onBegan = [&](const Touch&) { return ++heard > 0; };
    down({100, 100}, 0);
    down({300, 100}, 1);
    EXPECT_EQ(heard, 0);

    finishSwitch();
    down({500, 100}, 2);
    EXPECT_EQ(heard, 1);
}

TEST_F(SceneSwitch, OnlyTheFirstShowsTheAppIconAndKeepsTheSounds) {
    addSounds("Common");
    Common::sound().play("Common:025");
    // The order matters: true stands for the first switch since the start, false for the one after
    // it. The icon is in the curtain both times and differs in being visible.
    for (const bool isFirst : {true, false}) {
        Loading::gotoScene(kQuick);
        const Node* icon = find([](Node& node) { return node.getName() == "appIcon"; });
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->isVisible(), isFirst);
        EXPECT_NEAR(icon->getWorldBoundingBox().right(), visibleSize().width - 20, 0.1);
        finishSwitch();
        EXPECT_EQ(Common::sound().isPlaying("Common:025"), isFirst);
    }
    EXPECT_THAT(recorder().missing(), testing::IsEmpty());
}

TEST_F(SceneSwitch, ASceneWithoutLoadsIsMadeBeforeItsSoundsAreLoadedAndOneWithLoadsAfter) {
    addSounds("Common");
    const PLoader quick(static_cast<GameNumber>(104), createSceneNotingSounds, nullptr);
    const PLoader slow(static_cast<GameNumber>(105), createSceneNotingSounds, [] { post(kPreloadStartEvent); });
    for (const PLoader* loader : {&quick, &slow}) {
        const bool hasLoads = loader == &slow;
        // Begins as the opposite of what is expected, so the check also fails if the scene's maker
        // is never called.
        bool soundsCameFirst = !hasLoads;
        Loading::gotoScene(loader->getGameNumber(), &soundsCameFirst);
        wait(1);
        // Just the slow loader has a start open; the quick scene needs no event to be finished.
        if (hasLoads) post(kPreloadCompleteEvent);
        finishSwitch();
        EXPECT_EQ(soundsCameFirst, hasLoads);
        EXPECT_GE(QFUtils::getEffectIndexByKey("Common_01"), 0);
    }
}

TEST_F(SceneSwitch, TheCurtainHidesTheWholeStageEvenAsItOvershoots) {
    const Color4 stageColor{0, 255, 0, 255};
    // 100 points at scale 20 make 2000, more than the screen's 1363 by 768, so each gap in the
    // curtain shows green.
    addSquare(visibleSize().center(), 20, stageColor);
    Loading::gotoScene(kQuick);
    // This falls in the overshoot, when the curtain's parts go past their resting place and could
    // open a gap at the far side.
    wait(0.29);
    EXPECT_EQ(std::ranges::count(screen().getPixels(), stageColor), 0);
}

TEST_F(SceneSwitch, AnUnregisteredNumberIsRefusedAndBlocksNothing) {
    // A refused number must leave nothing pending, or the next request would be turned away as
    // well.
    EXPECT_EQ(Loading::gotoScene(static_cast<GameNumber>(999)), nullptr);
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_TRUE(Loading::gotoScene(kQuick));
}

TEST_F(SceneSwitch, WorksWithoutTheCurtainsLayout) {
    // The damaged layout takes the place of the curtain's own, and the switch has to finish
    // without it.
    addFile("game/json/loading.json", "{ damaged");
    Loading::gotoScene(kQuick);
    finishSwitch();
    EXPECT_TRUE(scene());
}

TEST_F(SceneSwitch, ASceneThatCannotBeMadeLeadsToTheMap) {
    // The first registration of a number stays, so this one counts just when no other map is
    // registered.
    const PLoader mapUnlessThereIsOne(GameNumber::P012Main, createScene, nullptr);
    Loading::gotoScene(kBroken, &m_made);
    finishSwitch();
    EXPECT_EQ(Loading::getCurrentScene(), GameNumber::P012Main);
    EXPECT_THAT(recorder().missing(), testing::Contains("P103"));
    // The data was meant for the broken scene and is not passed on to the map, whose maker would
    // have counted in it.
    EXPECT_EQ(m_made, 0);
}

TEST_F(SceneSwitch, TheDebugMenuClosesOrJumps) {
    const PLoader welcomeUnlessThereIsOne(GameNumber::P013Welcome, createScene, nullptr);
    const auto choose = [this](std::string_view text) {
        TestGameMenu::show();
        // Gives the menu time to come to rest, since the tap goes to where the label is at that
        // moment.
        wait(1);
        const Node* item = find([text](Node& node) {
            const auto* label = dynamic_cast<Label*>(&node);
            return label && label->getString() == text;
        });
        tap(item->getWorldPosition());
    };
    choose("Back");
    wait(1);
    EXPECT_EQ(stage().getChildrenCount(), 0);
    choose("P013Welcome");
    finishSwitch();
    EXPECT_EQ(Loading::getCurrentScene(), GameNumber::P013Welcome);
}

TEST(SceneRegistry, TheFirstRegistrationOfANumberStays) {
    const PLoader first(kQuick, createScene, nullptr);
    { const PLoader second(kQuick, nullptr, nullptr); }
    // The second loader is already destroyed here. Its end must not take the first one's
    // registration with it.
    EXPECT_EQ(PLoader::getLoader(kQuick), &first);
}

TEST(SceneRegistry, NamesAndNumbersConvertBothWays) {
    for (int number = 0; number < 30; ++number) {
        EXPECT_EQ(toInt(Common::getGameNumber(Common::getGameName(static_cast<GameNumber>(number)))), number);
    }
    EXPECT_EQ(Common::getGameName(static_cast<GameNumber>(24)), "P024");
    // A known name gives its own number, as P002_Show gives 4. Otherwise one leading character is
    // skipped and the digits right after it are read, so X12ab gives 12, while a space, a sign or
    // a missing digit gives 0.
    const std::pair<const char*, int> cases[] = {{"P002_Show", 4}, {"P007", 7}, {"X12ab", 12}, {"Home", 0}, {"", 0},
                                                 {"P", 0},         {"P 12", 0}, {"P-3", 0},    {"P+5", 0},  {"7", 0}};
    for (const auto& [name, number] : cases) EXPECT_EQ(toInt(Common::getGameNumber(name)), number) << name;
}

}  // namespace
}  // namespace glim
