#pragma once

#include <functional>

#include "engine/core/Object.h"

namespace glim {

/// Moves the bridge's work onto the scheduler, as `service<QFUtilsTimer>()`: answers arrive in the middle of event
/// processing, where game code must not run.
class QFUtilsTimer final : public Object {
public:
    /// Has the pending answer delivered on the next frame; once, however often this is called.
    void start();
    /// Functions with equal delays run in the order given.
    void execute(float delay, std::function<void(float)> function);
    static void delayExecute(float delay, std::function<void(float)> function);

private:
    static void onTimer(float seconds);
};

}  // namespace glim
