#include "bridge/QFUtilsTimer.h"

#include "bridge/BridgeState.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Service.h"

namespace glim {

void QFUtilsTimer::start() {
    service<Scheduler>().schedule(this, "answer", {.times = 1}, onTimer);
}

void QFUtilsTimer::execute(float delay, std::function<void(float)> function) {
    if (function) service<Scheduler>().schedule(this, "", {.delay = delay, .times = 1}, std::move(function));
}

void QFUtilsTimer::delayExecute(float delay, std::function<void(float)> function) {
    service<QFUtilsTimer>().execute(delay, std::move(function));
}

void QFUtilsTimer::onTimer(float /*seconds*/) {
    BridgeState& bridge = service<BridgeState>();
    // Taken out first: the callback may ask its next question, and have that answered at once.
    if (const auto answer = std::exchange(bridge.pendingAnswer, std::nullopt))
        notify(bridge.actionCallback, answer->code, answer->data);
}

}  // namespace glim
