#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Callback.h"
#include "engine/core/Easing.h"

/// The vocabulary of animation:
///
///     jar->runAction(sequence(ease(Ease::BackOut, moveTo(0.5, shelf)), delay(1), call([this] { openJar(); })));
namespace glim {

// Composition. Null steps are left out, so a step can be conditional.

/// One step after another. When a step stops the sequence, by removing the node for instance, the instant steps that
/// directly follow it still happen; nothing later does.
Action* sequence(const std::vector<Action*>& steps);
/// All at once; ends with the longest.
Action* spawn(const std::vector<Action*>& steps);

template <std::convertible_to<Action*>... Steps>
Action* sequence(Steps... steps) {
    return sequence(std::vector<Action*>{steps...});
}

template <std::convertible_to<Action*>... Steps>
Action* spawn(Steps... steps) {
    return spawn(std::vector<Action*>{steps...});
}

Action* repeat(Action* action, unsigned times);
/// An action that takes no time is repeated once a step.
Action* repeatForever(Action* action);
/// `parameter` is the rate of `Ease::In`, `Out` and `InOut`, or the period of an elastic curve.
Action* ease(Ease curve, Action* action, float parameter = 0);

// Time

Action* delay(double seconds);
/// An empty callback is skipped.
Action* call(Callback callback);
/// A delay, then the callback.
Action* after(double seconds, Callback callback);
/// Calls `update` every step with the progress from 0 to 1.
Action* tween(double seconds, std::function<void(float)> update);

// Movement. Moves stack with each other and with positions set from outside.

Action* moveTo(double seconds, Vec2 position);
Action* moveBy(double seconds, Vec2 offset);
Action* jumpTo(double seconds, Vec2 position, float height, int jumps);
Action* jumpBy(double seconds, Vec2 offset, float height, int jumps);
Action* bezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 end);
/// All three points are offsets from where the node is at the start.
Action* bezierBy(double seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action* place(Vec2 position);

// Size and angle

Action* scaleTo(double seconds, float scale);
Action* scaleTo(double seconds, float x, float y);
Action* scaleBy(double seconds, float factor);
Action* scaleBy(double seconds, float x, float y);
/// Takes the short way round, but a target beyond a whole turn either way is a spin, and is turned in full.
Action* rotateTo(double seconds, float degrees);
Action* rotateTo(double seconds, float skewX, float skewY);
Action* rotateBy(double seconds, float degrees);

// Look

Action* fadeTo(double seconds, std::uint8_t opacity);
/// From the present opacity to 255.
Action* fadeIn(double seconds);
Action* fadeOut(double seconds);
Action* tintTo(double seconds, Color3 color);
/// Ends with the visibility that it found.
Action* blink(double seconds, int times);
Action* show();
Action* hide();
Action* removeSelf(bool cleanup = true);

}  // namespace glim
