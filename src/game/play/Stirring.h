#pragma once

#include <functional>

#include "framework/QFSkeletonAnimation.h"

namespace glim {

struct StirRules {
    /// How often the mixture plays "aniMix".
    int passes = 1;
    /// The wand has reached the pot for the first time, just before `onStir`.
    Callback onFirstStir;
    /// The mixture starts to turn, or turns on.
    Callback onStir;
    /// The second or a later pass begins.
    std::function<void(int pass)> onPass;
    Callback onDone;
};

/// A mixture that turns from the moment the wand reaches it until the wand is let go, and later goes on from there.
/// A scene has it as a member, and calls `stir` and `pause` from the wand's `ToolRules`.
class Stirring {
public:
    void prepare(QFSkeletonAnimation* mixture, StirRules rules);

    /// The wand is in the pot. Does nothing while the mixture turns already, or once it is done.
    void stir();
    void pause();

    bool hasBegun() const { return m_state != State::Untouched; }

private:
    enum class State { Untouched, Turning, Paused, Done };

    void finishPass();

    Weak<QFSkeletonAnimation> m_mixture;
    StirRules m_rules;
    State m_state = State::Untouched;
    int m_pass = 1;
};

}  // namespace glim
