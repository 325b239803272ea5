/*
 * Calls the bridge's functions and checks the numbered actions that reach the platform, together
 * with their text. Requests go out through the recorder, which keeps them until sent() takes them,
 * and answers come back from its table of replies. Some facts are remembered for the rest of a
 * run, so a test that needs different answers calls restart() first.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "bridge/Device.h"
#include "bridge/Dialogs.h"
#include "bridge/Media.h"
#include "bridge/Startup.h"
#include "bridge/Store.h"
#include "support/EngineTest.h"

namespace glim {
namespace {

using namespace QFUtils;

class ActionsTest : public EngineTest {
protected:
    /// What went out since the last call: "action data" or "action(arg) data", with "; " in between.
    std::string sent() {
        std::string text;
        // take() also empties the recorder, so each call reports just what is new. Happenings of
        // other kinds are dropped.
        for (const Happening& each : recorder().take()) {
            if (each.kind != Happening::Kind::Action) continue;
            // The number in brackets appears when the action has an argument, so a missing one
            // reads differently from 0.
            text += fmt::format("{}{}{} {}", text.empty() ? "" : "; ", each.action,
                                each.arg ? fmt::format("({})", *each.arg) : "", each.text);
        }
        return text;
    }
};

TEST_F(ActionsTest, EachActionCarriesItsPayload) {
    start("base");
    // Two pixels a point, and a bar of 30 pixels on either side.
    director().setSurfaceSize({2 * 1363 + 60, 2 * 768});

    // Points become pixels by doubling, but negative offsets pass through unchanged: (-1, 10)
    // gives -1,20. DoubleOffset also adds both bars: 100 gives 200 + 60 = 260. A nullopt text
    // loses its field along with the separator, while an empty text keeps its place. An empty
    // payload in the table means that nothing is sent, as for a button of width 0.
    const std::pair<void (*)(), const char*> table[] = {
        {[] { openURL("u", false); }, "1 u"},
        {[] { openURL("u", true); }, "1 u|||1"},
        {[] { sendEMail("", "s|s", "b", "f"); }, "2 |s|s|b|f"},
        {[] { showMessageYesNo("t", "m", 115, {}); }, "3(115) t|m"},
        {[] { showMessageYesNo(std::nullopt, "m", 1, {}); }, "3(1) m"},
        {[] { showMessage("t", "m"); }, "7(-1) t|m"},
        {[] { facebookUploadPhoto("i", "c", "id"); }, "8 id|i|c"},
        {[] { richSharePhoto("i", "c", 1, 2); }, "8 |i|c"},
        {[] { showMoreGameButton(-1, 10, 3, 4, "a", "b", QFAlignment::KeepOffset, 'c'); }, "19 -1,20,6,8,c,a,b"},
        {[] { showMoreGameButton(100, -2, 0, 0, "", "", QFAlignment::DoubleOffset, 'c'); }, "19 260,-2,0,0,c,,"},
        {[] { showMoreGameButtonNew(5, 6, 1, 2, true); }, "19 10,12,1,2,1"},
        {[] { showMoreGameButtonNew(5, 6, 0, 2, true); }, ""},
        {[] { hideMoreGameButton(); }, "20 "},
        {[] { updateMoreGameData("i", true, "X"); }, "21 i,1,X"},
        {[] { updateMoreGameData("", false, "debug_appid"); }, "7(-1) ERROR|please set APPID; 21 ,0,debug_appid"},
        {[] { checkRatingOnStartup("", "b", "c", false); }, "22 ,b,c,0"},
        {[] { promptForRating("a", "b", "c", true); }, "23 a,b,c,1; 43 initiativeRate"},
        {[] { setMoreGameFolder("f"); }, "24 f"},
        {[] { showMoreGameDialog("a", "b"); }, "25 a,b"},
        {[] { showMessage3Button("", "m", "1", std::nullopt, "3", 9, {}); }, "27(9) |m|1|3"},
        {[] { showAwardDialog("a", "b"); }, "29 a|b"},
        {[] { showARCamera(1, "m", true, false, true, false, {}, true, "e"); }, "30(1) m|1|0|1|0|1|e"},
        {[] { selectPhotoFromDeviceAlbum(7, {}, true); }, "30(7) |0|0|0|0|0|OPEN_ALBUM,1"},
        {[] { selectPhotoFromDeviceCamera(7, {}, false); }, "30(7) |0|0|0|0|0|OPEN_CAMERA,0"},
        {[] { umengEvent1("n", "v"); }, "43 n,v"},
        {[] { talkingStartRecord(1, 2, 3, true, 0.5f, 4, {}); }, "45(4) 1.000000,2.000000,3.000000,1,0.500000"},
        {[] { talkingStopRecord(); }, "46 "},
        {[] { talkingStartPlayLast(1.5f, 4, {}); }, "47(4) 1.500000"},
        {[] { talkingStopPlaying(true); }, "48 1"},
        {[] { clearAllLocalNotifications(); }, "49 "},
        {[] { addLocalNotification("m", 2, false, "e"); }, "50 m|2.000000|0|e"},
        {[] { showForParentDialog("a", "b"); }, "63 a|b"},
        {[] { setMoreGameDialogClickCallbackEnabled(true); }, "83 1"},
        {[] { setRateClickCallbackEnabled(false); }, "86 0"},
        {[] { setMoreGameEventCallbackEnabled(); }, "89 "},
        {[] {
             // The fraction is cut off before scaling: 1.9 becomes 1 and then 2 pixels.
             playVideo("f", {}, "s", {1.9, 2, 3, 4}, {});
         },
         "90(0) f|s|2,4,6,8|0,0,0,0"},
        {[] { showVerificationDialog(3); }, "108 3"},
        {[] { playVibrateEffect(); }, "117 "},
        {[] { playUIImpactFeedback(2); }, "133 2"},
        {[] { showFeedList(1, 2.5f, 3, 4); }, "139 1.00|||2.50|||3.00|||4.00"},
        {[] { hideFeedList(); }, "140 "},
        {[] { requestAndroidPermission(str2Permission("4,,2")); }, "6001 4,0,2"},
    };
    // The rows share one run, and each is drained by sent() before the next, so a stray action
    // shows up at the row that caused it.
    for (const auto& [call, payload] : table) {
        call();
        EXPECT_EQ(sent(), payload);
    }
}

TEST_F(ActionsTest, FactsAreAskedForUntilTheyAreKnown) {
    // Without a reply the answer is a default that is not remembered, so the next call asks again.
    // Once a reply has come, it stays: the later iPad2 does not change the device type.
    EXPECT_FALSE(isLowPerformanceDevice());
    recorder().replies[33] = "Android 14";
    EXPECT_TRUE(isLowPerformanceDevice());
    recorder().replies[33] = "iPad2";
    EXPECT_EQ(getDeviceType(), "Android 14");

    EXPECT_TRUE(isMoreGameEnabled());
    // The whole table is replaced, so the earlier reply is gone too. Replies starting with Y count
    // as yes, and a number is read up to its unit, so 12s gives 12.
    recorder().replies = {{79, "0"}, {64, "Yes"}, {104, "Y"}, {80, "12s"}, {32, "10"}};
    EXPECT_FALSE(isMoreGameEnabled() || isNetworkAvailable());
    EXPECT_TRUE(isWifiNetworkAvailable() && backPressed());
    EXPECT_EQ(getSystemUptime(), 12);
}

TEST_F(ActionsTest, TheChannelDecidesThePackageNameAndTheFirstRating) {
    recorder().replies[126] = "OPPO";
    // The inner call already adds the channel's ending and the outer one must not add it again, so
    // a caller may pass a name that is already full.
    EXPECT_EQ(getFullPackageName(getFullPackageName("a")), "a.nearme.gamecenter");
    firstTimeRating("", "b", "c");
    // Just the end is compared, since other actions may go out before the rating.
    EXPECT_THAT(sent(), testing::EndsWith("22 ,b,c,0"));

    // The channel is remembered once known, so the second reply takes effect after a restart.
    restart();
    recorder().replies[126] = "GOOGLE_PLAY";
    EXPECT_EQ(getFullPackageName("a"), "a");
    firstTimeRating("", "b", "c");
    EXPECT_THAT(sent(), testing::EndsWith("124 ,b,c"));
}

TEST_F(ActionsTest, TheFirstRunLastsUntilTheSecondStart) {
    EXPECT_TRUE(isInstallRun());
    // Before any start the run counts as the install run, and the first start leaves it so. The
    // second start ends it, while isFirstRunAfterInstall stays true until the program has been
    // restarted and started again.
    start("base");
    start("base");
    EXPECT_FALSE(isInstallRun());
    EXPECT_TRUE(isFirstRunAfterInstall());

    restart();
    // An empty first argument together with true ends the director, while the call with "i" in the
    // table above just sends its data.
    updateMoreGameData("", true, "X");
    EXPECT_TRUE(director().hasEnded());
    start("base");
    EXPECT_FALSE(isFirstRunAfterInstall());
}

}  // namespace
}  // namespace glim
