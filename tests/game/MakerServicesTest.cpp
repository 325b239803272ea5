/*
 * Plays through the buttons meant for parents and checks which actions reach the Java side, and
 * with what data. `Parent` starts the game with prepared settings and Java replies and waits for
 * the map; the tests then tap buttons through `sentBy` and `pickFromMenu`. Other replies, or a
 * full temporary folder, show when buttons are missing or nothing is sent.
 */
#include <gmock/gmock.h>

#include "bridge/JavaProtocol.h"
#include "bridge/Product.h"
#include "support/Child.h"

namespace glim {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// On the map, with the bonus and the witch behind her.
struct Parent : Child {
    // Seven gifts are the whole bonus calendar, so none is due any more.
    explicit Parent(std::map<int, std::string> replies)
        : Child({.settings = {{"gift_last_days", "7"}, {"witch_magic", true}}, .replies = std::move(replies)}) {
        awaitScene(GameNumber::P012Main);
    }

    /// The data of the Java action that a tap on the target sends.
    std::string sentBy(std::string_view target, int action) {
        // Drops what was recorded earlier, so that only actions caused by this tap are searched.
        // The first one of the wanted kind counts, and "nothing" stands for none.
        recorder().take();
        tap(target);
        for (const Happening& sent : recorder().actions()) {
            if (sent.action == action) return sent.text;
        }
        return "nothing";
    }

    void pickFromMenu(std::string_view button) {
        wait(1);
        // The menu is tapped only if the button is not in sight, so this works whether or not the
        // menu is already open.
        if (!sees(button)) tap("button/menu.png");
        tap(button);
    }
};

TEST(MakerServices, EachButtonForGrownUpsReachesTheJavaSide) {
    Parent parent({{JavaAction::kFeedbackSubject, "1.2"}, {JavaAction::kMoreGameEnabled, "1"}});
    EXPECT_EQ(parent.sentBy("forParents.png", JavaAction::kShowForParents),
              std::string(product::kAppId) + "|" + product::kForParentsPage);
    EXPECT_THAT(parent.sentBy("privacypolicy.png", JavaAction::kOpenUrl), HasSubstr(product::kChinesePrivacyPage));
    EXPECT_THAT(parent.sentBy("moregame.png", JavaAction::kShowMoreGameDialog),
                HasSubstr("market://search?q=pomsa&c=apps"));

    parent.pickFromMenu("button/camera.png");
    const std::string capture = parent.temporaryFolder() + "screenshot.jpg";
    EXPECT_THAT(parent.sentBy("snapshot/facebook.png", JavaAction::kSharePhoto), HasSubstr(capture));
    EXPECT_THAT(parent.sentBy("snapshot/email.png", JavaAction::kSendEmail), testing::EndsWith("|" + capture));
    parent.tap("snapshot/close.png");

    parent.pickFromMenu("button/rate.png");
    // The version is the "1.2" that the prepared reply for kFeedbackSubject gave.
    EXPECT_THAT(parent.sentBy("contactUs", JavaAction::kSendEmail), testing::EndsWith("V1.2"));
    EXPECT_THAT(parent.sentBy("rateUs", JavaAction::kPromptForRating),
                HasSubstr("market://details?id=com.pomsa.glimmerdale"));
}

TEST(MakerServices, ASnapshotThatCannotBeWrittenIsNeitherSharedNorMailed) {
    Parent parent({});
    parent.pickFromMenu("button/camera.png");
    // The folder is filled after the camera button has been tapped, so the share buttons can still
    // be reached when writing becomes impossible.
    parent.fillTheTemporaryFolder();
    EXPECT_EQ(parent.sentBy("snapshot/facebook.png", JavaAction::kSharePhoto), "nothing");
    EXPECT_EQ(parent.sentBy("snapshot/email.png", JavaAction::kSendEmail), "nothing");
    // The log line shows that the taps did arrive and that the failed writing is what held the
    // actions back.
    EXPECT_THAT(parent.recorder().logLines(), Contains(HasSubstr("could not be written; nothing is sent")));
}

TEST(MakerServices, AStoreOrAChannelCanForbidSome) {
    {
        // The inner block ends this game before the second Parent starts another.
        Parent parent({{JavaAction::kStoreName, "AIYOUXI"}, {JavaAction::kMoreGameEnabled, "0"}});
        // Waiting for a button that stays makes sure the map is ready; otherwise the others might
        // be absent merely because it is too early.
        parent.awaitTouchable("privacypolicy.png");
        EXPECT_FALSE(Child::sees("forParents.png"));
        // These two must not exist at all, whereas the button above need only be out of sight.
        EXPECT_TRUE(Player::findAll("button/rate.png").empty());
        EXPECT_TRUE(Player::findAll("moregame.png").empty());
    }
    Parent parent({{JavaAction::kChannelName, "VIVO"}});
    parent.pickFromMenu("button/rate.png");
    parent.awaitTouchable("contactUs");
    EXPECT_FALSE(Child::sees("rateUs") || Child::sees("likeUs"));
}

}  // namespace
}  // namespace glim
