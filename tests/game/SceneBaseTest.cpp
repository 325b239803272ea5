/*
 * Runs small scenes made for the purpose through a Child that taps, waits and looks, to check what
 * scenes get from their shared base: the talk, the controls, the photo dialog, the star dialog and
 * the way home. The scenes are registered under numbers of their own before the tests start, and a
 * test enters one by its number. What happened is then read from the recorder, the settings, the
 * photo lists and the stage. Shorter tests at the end check the photo shape and the dragging of a
 * tool without such a scene.
 */
#include <gmock/gmock.h>

#include "app/Common.h"
#include "bridge/JavaProtocol.h"
#include "config/AnimeTemplate.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Settings.h"
#include "engine/text/Label.h"
#include "framework/QFButton.h"
#include "game/photo/PhotoShape.h"
#include "game/photo/SavePhotoLayer.h"
#include "game/play/PlayScene.h"
#include "game/play/Tool.h"
#include "game/play/TouchListenerLayer.h"
#include "game/progress/Photos.h"
#include "game/talk/NpcTalking.h"
#include "support/Child.h"

namespace glim {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

constexpr auto kBare = static_cast<GameNumber>(90);
constexpr auto kBroken = static_cast<GameNumber>(91);
constexpr auto kEmpty = static_cast<GameNumber>(92);

/// A game with nothing but what every scene gets from its base, under the flower-bud game's talk and music.
/// Its next button wins two stars.
struct BareScene : SceneOf<BareScene, kBare, PlayScene> {
    static constexpr std::string_view kLayout = "game/json/loading.json";

    // Talk, music and counting go by this number and not by kBare, which is why the tests look for
    // P008 rows and complete_game14.
    GameNumber getGameNumber() const override { return GameNumber::P008HitFlower; }

    void onEnterTransitionDidFinish() override {
        SceneOf::onEnterTransitionDidFinish();
        // This callback runs once the talk is over, so the next button waits for that, whether the
        // talk was skipped or not.
        showNpcTalking({}, [this] {
            showControls();
            // The two stars lit here are what getLitStars hands to the dialog, hence the 2 that
            // collectStars returns.
            stars().lightToStar(2, true, true);
            showNextButton()->setOnClick([this](Node*, QFTouchEvent*) { showStarDialog(stars().getLitStars(), 0); });
        });
    }
};

/// Asks for nodes that its layout lacks, once it is on the stage.
struct BrokenScene : SceneOf<BrokenScene, kBroken> {
    static constexpr std::string_view kLayout = "game/json/loading.json";

    void onEnterTransitionDidFinish() override {
        SceneOf::onEnterTransitionDidFinish();
        // The result is used unchecked, so a failed lookup must end in the map and not in a crash.
        sprite("no such sprite")->setVisible(true);
        addChild(node("no such node"));
    }
};

struct EmptyScene : SceneOf<EmptyScene, kEmpty> {
    static constexpr std::string_view kLayout = "game/json/no such layout.json";
};

const PLoader kEmptyLoader = EmptyScene::registration();
const PLoader kBareLoader = BareScene::registration();
const PLoader kBrokenLoader = BrokenScene::registration();

void startPlaying(Child& child) {
    child.enter(kBare);
    child.skipTalk();
    child.awaitTouchable("button/home.png");
}

using SceneBase = PlayTest;

TEST_P(SceneBase, LeadsFromTheTalkOverAPhotoToTheStars) {
    child.enter(kBare);
    child.wait(2);
    child.look("talk");
    child.await("the talk to end by itself", [] { return !Player::findKind<NpcTalking>(); });
    EXPECT_THAT(child.recorder().sounds(), Contains("sound/BGM_004.mp3"));

    child.tap("button/camera.png");
    child.tap("togame");
    // The second tap must not add another photo: the list below holds alter_1.jpg alone.
    child.tap("togame");
    child.tap("toipad");
    child.look("photo");
    child.key(Key::Back);
    child.await("the photo dialog to close", [] { return !Player::findKind<SavePhotoLayer>(); });
    ASSERT_THAT(DataManager::getPhotos(false), ElementsAre("alter_1.jpg"));
    EXPECT_EQ(Image::load(DataManager::getPhotoPath("alter_1.jpg"))->getWidth(), GetParam().width);
    EXPECT_EQ(Image::load(DataManager::getPhotoIconPath("alter_1.jpg"))->getWidth(), 216);
    EXPECT_THAT(*FileSystem::listFiles(child.albumFolder()), SizeIs(1));
    EXPECT_TRUE(SavePhotoLayer::isSavedPhotos());

    child.look("controls");
    child.tap("button/next.png");
    child.await("the completion to be counted", [] { return service<Settings>().getInt("complete_game14") == 1; });
    EXPECT_EQ(child.collectStars(), 2);
}

PLAY_AT_EVERY_SIZE(SceneBase);

TEST(SceneBaseAlone, SurvivesInterruptions) {
    expectToSurviveInterruptions(startPlaying, [](Child& child) {
        child.tap("button/next.png");
        EXPECT_EQ(child.collectStars(), 2);
    });
}

TEST(SceneBaseAlone, GoingHomeEndsTheTalkAndNeverStartsTheGame) {
    Child child;
    child.enter(kBare);
    child.tap("button/home.png");
    // Taken after the tap, so the P008 sounds played up to then do not count against the check
    // below.
    child.recorder().take();
    child.awaitScene(GameNumber::P012Main);
    EXPECT_THAT(child.recorder().sounds(), testing::Each(testing::Not(testing::HasSubstr("P008"))));
}

TEST(SceneBaseAlone, GoingHomeLeavesTheLineToTheCurtain) {
    Child child;
    child.enter(kBare);
    std::string voice;
    child.await("a speaker's line", [&voice] {
        // Which conversation comes up is not known here, so each row's two voices are tried until
        // one is playing.
        for (const auto& [key, talk] : ConfigDataTemplate<AnimeTemplate>::all()) {
            for (const std::string& id : {talk.heroineSound, talk.guestSound}) {
                if (Common::sound().isPlaying(id)) voice = id;
            }
        }
        return !voice.empty();
    });
    const auto& home = Child::nodeAs<QFButton>("button/home.png");
    child.tap("button/home.png");
    EXPECT_TRUE(Common::sound().isPlaying(voice));
    EXPECT_TRUE(Common::sound().isPlaying("Common:button"));
    // With both disabled, a second tap on home or on the talk can do nothing while the scene
    // leaves.
    EXPECT_FALSE(home.isEnabled());
    EXPECT_FALSE(Player::findKind<NpcTalking>()->isEnabled());
    child.awaitScene(GameNumber::P012Main);
}

TEST(SceneBaseAlone, GoingHomeBeforeTheSecondLineLeavesItUnsaid) {
    // Once the first line ends, its text fades for 0.3 s, the second text comes 0.4 s later and its voice 0.5 s after.
    for (const double afterFirstLine : {-0.05, 0.2, 0.5, 0.65, 0.8}) {
        Child child;
        child.enter(kBare);
        const AnimeTemplate* talk = nullptr;
        child.await("the first line", [&talk] {
            for (const auto& [key, row] : ConfigDataTemplate<AnimeTemplate>::all()) {
                // Only the line that opens the conversation counts, and the rows differ in who
                // speaks first.
                const bool first = Common::sound().isPlaying(row.heroineFirst ? row.heroineSound : row.guestSound);
                if (key.starts_with("P008_") && first) talk = &row;
            }
            return talk != nullptr;
        });
        const bool heroineFirst = talk->heroineFirst;
        const std::string secondVoice = heroineFirst ? talk->guestSound : talk->heroineSound;
        const std::string secondText = heroineFirst ? talk->guestText : talk->heroineText;

        // With -0.05 the tap comes while the first line is still heard; 0.2 falls into the fade,
        // and the other three fall between the second text at 0.4 and its voice at 0.9.
        child.wait((heroineFirst ? talk->heroineDuration : talk->guestDuration) + afterFirstLine);
        const auto showsSecondText = [&secondText] {
            const auto labels = Player::findAll("talk_lbl");
            return !labels.empty() && dynamic_cast<const Label&>(*labels.front()).getString() == secondText;
        };
        // Home ends the talk when the finger lifts, so what came before that may stay.
        child.down(Child::middleOf("button/home.png"));
        const bool textCame = showsSecondText();
        ASSERT_FALSE(Common::sound().isPlaying(secondVoice));
        child.up();
        bool voiceComes = false;
        bool textComes = false;
        child.await("the map", [&] {
            // The condition is also used to sample each poll: a voice or text that shows only
            // briefly on the way to the map stays noted.
            voiceComes = voiceComes || Common::sound().isPlaying(secondVoice);
            textComes = textComes || (!textCame && showsSecondText());
            return Player::scene() == GameNumber::P012Main && !Player::isLoading();
        });
        EXPECT_FALSE(voiceComes) << "home " << afterFirstLine << " s after the first line";
        EXPECT_FALSE(textComes) << "home " << afterFirstLine << " s after the first line";
        // Checks the timing the cases rest on: the text has come for 0.5, 0.65 and 0.8, but not
        // for -0.05 and 0.2.
        EXPECT_EQ(textCame, afterFirstLine > 0.4) << afterFirstLine;
    }
}

TEST(SceneBaseAlone, TapsDuringTheSkipsFadeReachTheScene) {
    Child child;
    child.enter(kBare);
    int taps = 0;
    // The listener sits in the scene, under the fading talk, so it counts only taps that the talk
    // lets through.
    Player::findKind<BareScene>()->addChild(createTouchListener([&taps] { ++taps; }));

    child.tap("ui/skip.png");
    const Vec2 middle = visibleRect().center();
    for (const double later : {0.0, 0.3}) {
        child.wait(later);
        ASSERT_TRUE(Player::findKind<NpcTalking>()) << "still fading " << later << " s after the skip";
        child.tap(middle);
    }
    EXPECT_EQ(taps, 2);
}

TEST(SceneBaseAlone, ATalkEndsEvenIfASpeakerCannotMoveItsMouth) {
    Child child;
    for (const auto& [key, talk] : ConfigDataTemplate<AnimeTemplate>::all()) {
        // Every row is changed, as any of them may be picked, and this must happen before the
        // scene is entered.
        const_cast<AnimeTemplate&>(talk).guest = "sheep";
    }
    child.enter(kBare);
    ASSERT_TRUE(Player::findKind<NpcTalking>());
    child.awaitTouchable("button/next.png");
    EXPECT_THAT(child.recorder().missing(), Contains(testing::HasSubstr("aniTalk")));
}

TEST(SceneBaseAlone, ConversationsComeInTurnForEachGame) {
    const Child child;
    std::set<std::string> keys;
    for (int i = 0; i < 3; ++i) {
        keys.insert(NpcTalking::randomInitConfigKey(GameNumber::P002Select));
        // Draws for another game come in between and must not disturb the turn of the first: three
        // draws still give three different keys.
        NpcTalking::randomInitConfigKey(GameNumber::P003Wings);
    }
    EXPECT_THAT(keys, ElementsAre("P002_1", "P002_2", "P002_3"));
}

TEST(SceneBaseAlone, AMissingNodeIsLoggedAndLeadsToTheMap) {
    Child child;
    ASSERT_TRUE(child.goTo(kBroken));
    // The lookups fail only after the scene has been entered, so the way to the map takes time; a
    // missing layout, in the next test, shows the map as soon as goTo returns.
    child.awaitScene(GameNumber::P012Main);
    EXPECT_THAT(child.recorder().missing(), Contains(testing::HasSubstr("no such sprite")));
}

TEST(SceneBaseAlone, AMissingLayoutIsLoggedAndLeadsToTheMap) {
    Child child;
    ASSERT_TRUE(child.goTo(kEmpty));
    EXPECT_EQ(Player::scene(), GameNumber::P012Main);
    EXPECT_THAT(child.recorder().missing(), Contains(std::string(EmptyScene::kLayout)));
}

TEST(SceneBaseAlone, AFailedSaveAnnouncesNothingAndSharingAttachesTheCapture) {
    Child child;
    startPlaying(child);
    child.tap("button/camera.png");
    child.awaitTouchable("togame");
    child.recorder().take();

    service<FileSystem>().setWriteGate([](const std::string&) { return false; });
    child.tap("togame");
    child.tap("toipad");
    child.wait(2);
    EXPECT_THAT(child.recorder().sounds(), SizeIs(1)) << "the button's own sound only";
    EXPECT_THAT(DataManager::getPhotos(false), IsEmpty());
    EXPECT_FALSE(SavePhotoLayer::isSavedPhotos());

    // Writes are allowed again before sharing, because the mail needs the capture as a file.
    service<FileSystem>().setWriteGate({});
    child.tap("show");
    child.agreeToContest();
    const Happening mail = child.recorder().actions().back();
    EXPECT_EQ(mail.action, JavaAction::kSendEmail);
    EXPECT_THAT(mail.text, EndsWith("|" + child.temporaryFolder() + "screenshot.jpg"));
}

/// The lines that tell of a request that was not sent, for want of its picture.
std::vector<std::string> unsentRequests(const Recorder& recorder) {
    std::vector<std::string> lines = recorder.logLines();
    // Lines are matched by their ending, so a change to that log message must be made here as
    // well.
    std::erase_if(lines,
                  [](const std::string& line) { return !line.ends_with("could not be written; nothing is sent"); });
    return lines;
}

TEST(SceneBaseAlone, APictureThatCannotBeWrittenIsNeitherSharedNorMailed) {
    Child child;
    startPlaying(child);
    child.tap("button/camera.png");
    child.awaitTouchable("togame");
    child.recorder().take();

    child.fillTheTemporaryFolder();
    child.tap("share");
    child.tap("email");
    child.tap("show");
    child.agreeToContest();
    EXPECT_FALSE(child.recorder().sentAction(JavaAction::kSharePhoto));
    EXPECT_FALSE(child.recorder().sentAction(JavaAction::kSendEmail));
    EXPECT_THAT(unsentRequests(child.recorder()), SizeIs(3));
    EXPECT_THAT(child.recorder().sounds(), SizeIs(3)) << "the buttons' own sounds only";
}

TEST(SceneBaseAlone, WithoutACaptureNoPhotoIsListed) {
    Child child;
    startPlaying(child);
    // Opened with no capture: the dialog must still appear, but saving from it must list nothing.
    ASSERT_TRUE(SavePhotoLayer::show({}));
    child.tap("togame");
    EXPECT_THAT(DataManager::getPhotos(false), IsEmpty());
    EXPECT_FALSE(SavePhotoLayer::isSavedPhotos());
}

TEST(PhotoShape, IsTheNearestToTheWindow) {
    EXPECT_EQ(photoShapeFor({140, 100}), "ipad");
    EXPECT_EQ(photoShapeFor({150, 100}), "iphone4");
    EXPECT_EQ(photoShapeFor({170, 100}), "iphone5");
}

using ToolTest = EngineTest;

TEST_F(ToolTest, GoesHomeAfterAMissAndIsDroppedOnceOnItsTarget) {
    addPicture("spoon.png", 100, 100);
    QFSprite* spoon = onStage(QFSprite::create("spoon.png"));
    Node* pot = onStage(Node::create());
    spoon->setPosition({200, 200});
    // Saves 200, 200 as the home position; it must come before the first drag moves the spoon.
    spoon->saveCurrentProperties();
    pot->setPosition({800, 200});
    std::string story;
    Tool::attach(spoon, {.test = ToolRules::Test::WhileDragging,
                         .isAtTarget = within(50, spoon, pot),
                         .onDrop = [&] { story += "drop "; },
                         .onMiss = [&] { story += "miss "; },
                         .onHome = [&] { story += "home "; }});

    // It is let go 200 short of the pot, far outside the 50 that count as reaching it, so it
    // misses.
    drag({200, 200}, {600, 200});
    // This drag begins while the spoon flies home and must not catch it; otherwise passing the pot
    // would add a drop before home.
    drag(spoon->getPosition(), {800, 200}, 0.1);
    wait(0.5);
    EXPECT_TRUE(isNear(spoon->getPosition(), {200, 200}));
    // The finger runs 400 past the pot, but the target is tested while dragging, so the spoon
    // drops once on the way and stays within 50 of the pot.
    drag({200, 200}, {1200, 200});
    EXPECT_EQ(story, "miss home drop ");
    EXPECT_TRUE(isNear(spoon->getPosition(), {800, 200}, 50));
}

}  // namespace
}  // namespace glim
