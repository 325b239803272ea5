/*
 * Sorts each answer that reaches the bridge. Low memory is dealt with first, whatever the type;
 * then come the types with a fixed effect, such as quitting, sound or an event. What is left is
 * stored for the registered action callback, and the timer is started.
 */
#include "bridge/BridgeState.h"
#include "bridge/JavaHost.h"
#include "bridge/QFUtilsTimer.h"
#include "bridge/Sound.h"
#include "engine/core/Events.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/Value.h"
#include "engine/scene/Director.h"

namespace glim::QFUtils {
namespace {

constexpr float kEventDelay = 0.1f;

// `event` is kept as a bare pointer until the delay ends, so it must name a string that lives that
// long, such as a constant.
void postSoon(const char* event, std::any payload) {
    QFUtilsTimer::delayExecute(
        kEventDelay, [event, payload = std::move(payload)](float) { service<Events>().post(event, payload); });
}

void postNamedEvent(const std::string& data) {
    // Only the first comma separates: "score,10,20" posts "score" with "10,20". Data without a
    // comma, or without a name before it, posts nothing.
    const size_t comma = data.find(',');
    if (comma != std::string::npos && comma > 0)
        service<Events>().post(data.substr(0, comma), Value(data.substr(comma + 1)));
}

std::string grantedPermissions(const std::string& answer) {
    // A refusal still posts its event, with an empty list.
    return answer == "Y" ? permission2Str(service<BridgeState>().permissionListCache) : "";
}

}  // namespace

bool handleActionCallback(int type, const std::string& data) {
    switch (type) {
        case AnswerType::kQuit: director().end(); break;
        case AnswerType::kNamedEvent: postNamedEvent(data); break;
        case AnswerType::kMoreGameShown: postSoon(kMoreGameEvent, std::string("show")); break;
        case AnswerType::kMoreGameClosed: postSoon(kMoreGameEvent, std::string("close")); break;
        case AnswerType::kMoreGameSelected: postSoon(kMoreGameEvent, std::string("selected")); break;
        case AnswerType::kPauseGameSound: pauseGameSound(); break;
        case AnswerType::kGameRegainedFocus:
        case AnswerType::kResumeGameSound: resumeGameSound(); break;
        case AnswerType::kFeedListShown: postSoon(kFeedListShowEvent, Value(data)); break;
        case AnswerType::kFeedListHidden: postSoon(kFeedListHideEvent, Value(data)); break;
        case AnswerType::kPermissionResult: postSoon(kPermissionEvent, Value(grantedPermissions(data))); break;
        // Tells `receiveAnswer` to offer the answer to the action callback.
        default: return false;
    }
    return true;
}

void receiveAnswer(int code, const std::string& data, int type) {
    BridgeState& bridge = service<BridgeState>();
    if (code == kLowMemoryCode) {
        service<TextureCache>().removeUnused();
    } else if (!handleActionCallback(type, data) && bridge.actionCallback) {
        // There is one slot, so a newer answer replaces one still pending.
        bridge.pendingAnswer = BridgeState::Answer{code, data};
        service<QFUtilsTimer>().start();
    }
}

}  // namespace glim::QFUtils
