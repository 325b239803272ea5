/*
 * Tests the app around its scenes: the launch, the sessions, the sounds of the more-games dialog
 * and the opening movie. The tests launch the app or run the movie scene, let time pass, and then
 * compare what the recorder has caught with what should have been sent or played. Delays are
 * checked from both sides, with one look just before the moment and one just after.
 */
#include "app/AppTest.h"
#include "app/CGMovie.h"
#include "app/Launch.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "bridge/JavaProtocol.h"
#include "bridge/Startup.h"
#include "engine/core/Events.h"
#include "engine/io/Settings.h"

namespace glim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// An empty node will do, because the tests ask only for the number of the current scene.
Node* createEmptyScene(void*) {
    return Node::create();
}

class Shell : public AppTest {
protected:
    void launch() { ASSERT_TRUE(engine().launch(createApplication())); }

    /// The data of each such action since the last call.
    std::vector<std::string> takeSent(std::initializer_list<int> actions) {
        // take() hands over all that was recorded, and actions not asked for are dropped. Two
        // kinds that both matter must therefore be asked for in one call.
        std::vector<std::string> sent;
        for (const Happening& happening : recorder().take()) {
            if (std::ranges::count(actions, happening.action)) sent.push_back(happening.text);
        }
        return sent;
    }
    std::vector<std::string> takeSessionWork() {
        return takeSent({JavaAction::kUpdateMoreGameData, JavaAction::kCheckRating});
    }

    // These count only where the real scenes are not linked in.
    const PLoader m_map{GameNumber::P012Main, createEmptyScene, nullptr};
    const PLoader m_dressUp{GameNumber::P001Dress, createEmptyScene, nullptr};
};

TEST_F(Shell, EveryLaunchSpeaksChineseAndLeadsToTheMap) {
    for (int run = 0; run < 2; ++run) {
        // French is set before each launch, so the language checked below can only come from the
        // launch itself. The second round shows that this also holds after a restart.
        ConfigLanguageSetting::instance()->setCurLanguage(Language::French);
        launch();
        EXPECT_EQ(service<Settings>().getInt("LanguageType"), 1);
        EXPECT_TRUE(service<FileSystem>().getSearchPaths().front().ends_with("zh-cn/"));
        // The switch to the map has to begin between 1.4 and 1.6 seconds after the launch.
        wait(1.4);
        EXPECT_FALSE(Loading::isLoading());
        EXPECT_EQ(Loading::getCurrentScene(), GameNumber::None);
        wait(0.2);
        EXPECT_TRUE(Loading::isLoading());
        // The next run starts afresh though this one ends in the middle of a switch.
        EXPECT_TRUE(waitUntil([] { return Loading::getCurrentScene() == GameNumber::P012Main; }));
        restart();
    }
}

TEST_F(Shell, ASessionBeginsAfterTheLaunchAndAfterEachLongAbsence) {
    const auto sessionWork = ElementsAre(",1,ZH4WXNTBQGVCEL", ",,market://details?id=com.pomsa.glimmerdale,0");
    int returns = 0;
    service<Events>().listen(nullptr, kEnterForegroundEvent, [&] { ++returns; });
    launch();
    // The first session's work is due between 1.9 and 2.1 seconds after the launch.
    wait(1.9);
    EXPECT_THAT(takeSessionWork(), IsEmpty());
    wait(0.2);
    EXPECT_THAT(takeSessionWork(), sessionWork);

    // An absence of 29.9 seconds is too short and one of exactly 30 is enough. The 3 seconds of
    // waiting leave time for work that comes with a delay.
    away(29.9);
    wait(3);
    EXPECT_THAT(takeSessionWork(), IsEmpty());
    away(30);
    wait(3);
    EXPECT_THAT(takeSessionWork(), sessionWork);
    // Both returns were announced, so the short absence brought no work because of its length and
    // not because the return went unnoticed.
    EXPECT_EQ(returns, 2);
}

TEST_F(Shell, OneStoreAllowsNoSessionWork) {
    recorder().replies[JavaAction::kStoreName] = "Huawei_InTouch";
    launch();
    wait(3);
    // The 3 seconds are well past the moment when the test above sees the work sent, so an empty
    // list means that it was held back.
    EXPECT_THAT(takeSessionWork(), IsEmpty());
}

TEST_F(Shell, TheMoreGamesDialogHasItsSounds) {
    addSounds("Common");
    launch();
    // The two spellings of show must give one popup sound between them, and the number posted
    // afterwards, which is no text, must give none.
    for (const char* event : {"show", "Show", "selected", "close"})
        service<Events>().post(kMoreGameEvent, std::string(event));
    service<Events>().post(kMoreGameEvent, 56);
    EXPECT_THAT(recorder().sounds(), ElementsAre("sound/popup.mp3", "sound/button.mp3", "sound/close.mp3"));
}

TEST_F(Shell, TheMovieCanBeSkippedFromTheSecondRunOnAndLeadsToDressingUp) {
    const std::string movie = addFile("movie/cg.mp4", "");
    const std::string button = addPicture("button/next.png", 100, 80);
    const auto playMovie = [this] {
        QFUtils::start("test");
        director().runScene(CGMovie::createScene());
        step();
        return takeSent({JavaAction::kPlayVideo});
    };
    // On the first run the field for the button is empty. After the restart it holds the button's
    // path, which is what lets the movie be skipped.
    EXPECT_THAT(playMovie(), ElementsAre(testing::StartsWith(movie + "||0,")));
    restart();
    EXPECT_THAT(playMovie(), ElementsAre(testing::StartsWith(movie + "|" + button + "|1243,")));

    // The scene changes only after an answer, so the test gives one in place of the player.
    QFUtils::receiveAnswer(0, "", AnswerType::kOrdinary);
    EXPECT_TRUE(waitUntil([] { return Loading::getCurrentScene() == GameNumber::P001Dress; }));
}

}  // namespace
}  // namespace glim
