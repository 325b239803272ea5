/*
 * Checks how answers given to receiveAnswer reach their listeners. The fixture registers a
 * question callback and four event listeners that append to m_heard, so one list shows both what
 * arrived and in which order. An ordinary answer waits for the next frame, a named event arrives
 * during the call, and the bridge's own events follow a tenth of a second later.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "bridge/Device.h"
#include "bridge/Dialogs.h"
#include "engine/core/Events.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/Value.h"
#include "support/EngineTest.h"

namespace glim {
namespace {

using namespace QFUtils;
using testing::ElementsAre;
using testing::IsEmpty;

class AnswersTest : public EngineTest {
protected:
    AnswersTest() {
        showMessageYesNo(
            "?", 1, [this](int code, const std::string& data) { m_heard.push_back(fmt::format("{} {}", code, data)); });
        service<Events>().listenFor<std::string>(nullptr, kMoreGameEvent,
                                                 [this](const auto& word) { m_heard.push_back(word); });
        for (const char* event : {"named", kFeedListShowEvent, kPermissionEvent})
            service<Events>().listenFor<Value>(nullptr, event,
                                               [this](const Value& value) { m_heard.push_back(value.asString()); });
    }

    std::vector<std::string> m_heard;
};

TEST_F(AnswersTest, TheLastOrdinaryAnswerOfAFrameArrivesOnTheNext) {
    receiveAnswer(1, "first", 0);
    receiveAnswer(2, "second", 3);
    receiveAnswer(3, "handled", AnswerType::kResumeGameSound);
    EXPECT_THAT(m_heard, IsEmpty());
    step();
    receiveAnswer(4, "", 0);
    step(2);
    EXPECT_THAT(m_heard, ElementsAre("2 second", "4 "));

    receiveAnswer(5, "dropped", 0);
    // A message asked without a callback discards answer 5, which is still waiting for its frame.
    showMessage("no answer wanted");
    step();
    EXPECT_EQ(m_heard.size(), 2u);
    EXPECT_EQ(getLastActionCallbackType(), JavaAction::kShowMessage);
}

TEST_F(AnswersTest, ACallbackMayAskTheNextQuestionAndHaveItAnsweredAtOnce) {
    const auto captured = std::make_shared<int>();
    // Asking again replaces the callback that is running. A count of 2, captured here plus kept in
    // the closure, shows that the running closure outlives its replacement, so its captures can
    // still be used.
    showMessageYesNo("?", 1, [this, kept = captured](int, const std::string& data) {
        showMessageYesNo("?", 2, [this](int, const std::string& next) { m_heard.push_back(next); });
        receiveAnswer(2, "two", 0);
        EXPECT_EQ(kept.use_count(), 2);
        m_heard.push_back(data);
    });
    receiveAnswer(1, "one", 0);
    step(2);
    EXPECT_THAT(m_heard, ElementsAre("one", "two"));
}

TEST_F(AnswersTest, TheBridgesOwnEventsComeATenthOfASecondLaterInOrder) {
    requestAndroidPermission(str2Permission("4,2"));
    for (const int type : {68, 69, 70, 141, 6002}) receiveAnswer(0, "Y", type);
    // The permission event carries the requested "4,2" after "Y" and an empty string after "N".
    receiveAnswer(0, "N", 6002);
    step(5);
    EXPECT_THAT(m_heard, IsEmpty());
    step();
    EXPECT_THAT(m_heard, ElementsAre("show", "close", "selected", "Y", "4,2", ""));
}

TEST_F(AnswersTest, NamedEventsComeAtOnceAndMissListenersOfAnotherPayload) {
    // The text splits at its first comma, so "a,b" stays whole. The last entry misses because its
    // listener takes std::string, not Value.
    for (const char* data : {"named,a,b", "named,", "named", ",named", "tqMoreGameEvent,show"})
        receiveAnswer(0, data, 56);
    EXPECT_THAT(m_heard, ElementsAre("a,b", ""));
    wait(1);
    EXPECT_EQ(m_heard.size(), 2u);
}

TEST_F(AnswersTest, Code15OnlyPurgesWhateverItsType) {
    service<TextureCache>().addImage(Image(1, 1), "unused");
    step();
    // With code 0, type 16 ends the director and type 56 sends a named event; code 15 must
    // override both.
    for (const int type : {0, 16, 56}) receiveAnswer(15, "named,a", type);
    step();
    EXPECT_FALSE(service<TextureCache>().find("unused"));
    EXPECT_THAT(m_heard, IsEmpty());
    EXPECT_FALSE(director().hasEnded());

    receiveAnswer(0, "", 16);
    EXPECT_TRUE(director().hasEnded());
}

}  // namespace
}  // namespace glim
