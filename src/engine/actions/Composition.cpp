/*
 * Combines actions into one: in order, side by side, repeated, or with their progress bent by a
 * curve. Each wrapper passes its target and root down to what it holds, so stopping the root is
 * seen in the whole tree, and turns the time it receives into time since that part began. An
 * easing drives its action through `seek` and returns to `advanceTo` for the end. Starting a
 * wrapper resets its progress, which lets the same tree run again inside a repeat.
 */
#include <algorithm>
#include <limits>

#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"

namespace glim {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

std::vector<Ref<Action>> withoutNulls(const std::vector<Action*>& steps) {
    std::vector<Ref<Action>> kept;
    for (Action* step : steps) {
        if (step) kept.emplace_back(step);
    }
    return kept;
}

class Composite : public Action {
protected:
    /// Once a callback has stopped the whole, a step that takes time must not undo what that callback has set.
    bool isCutOff(const Action& step) const { return !isRunning() && step.getDuration() > 0; }
};

class Sequence : public Composite {
public:
    explicit Sequence(const std::vector<Action*>& steps) : m_steps(withoutNulls(steps)) {}

    // Added up at each call rather than stored, because a step's duration may change when it
    // starts.
    double getDuration() const override {
        double total = 0;
        for (const auto& step : m_steps) total += step->getDuration();
        return total;
    }

    bool advanceTo(double seconds) override {
        // One call can finish several steps, and the time left over goes to the next. With a delay
        // of 0.01 s, a callback and a move, a call at 0.016 s ends the delay, performs the
        // callback and takes the move to 0.006 s.
        for (; m_current < m_steps.size(); ++m_current) {
            Action& step = *m_steps[m_current];
            // Tested before the step starts, so a cut-off step neither reads nor changes the node.
            // Instant steps have no duration and pass.
            if (isCutOff(step)) return true;
            if (!std::exchange(m_stepStarted, true)) step.start(target(), root());
            if (!step.advanceTo(seconds - m_stepStartTime)) return false;
            // Adds the step's nominal length, not the moment at which its end was noticed, so
            // lateness does not build up along the sequence.
            m_stepStartTime += step.getDuration();
            m_stepStarted = false;
        }
        return true;
    }

private:
    void onStart() override {
        m_current = 0;
        m_stepStartTime = 0;
        m_stepStarted = false;
    }

    std::vector<Ref<Action>> m_steps;
    std::size_t m_current = 0;
    double m_stepStartTime = 0;
    bool m_stepStarted = false;
};

class Spawn : public Composite {
public:
    explicit Spawn(const std::vector<Action*>& steps) : m_steps(withoutNulls(steps)), m_done(m_steps.size()) {}

    double getDuration() const override {
        double longest = 0;
        for (const auto& step : m_steps) longest = std::max(longest, step->getDuration());
        return longest;
    }

    bool advanceTo(double seconds) override {
        for (std::size_t i = 0; i < m_steps.size(); ++i) advanceStep(i, seconds);
        // With no steps this is true, so an empty spawn ends at once.
        return std::ranges::all_of(m_done, std::identity());
    }

    /// Only the steps that last the whole time can overshoot with the easing.
    void seek(float progress) override {
        const double duration = getDuration();
        for (std::size_t i = 0; i < m_steps.size(); ++i) {
            if (isCutOff(*m_steps[i])) continue;
            // Steps that last the whole time get the raw progress and are not marked done, so the
            // closing `advanceTo` can still land them on their end.
            if (m_steps[i]->getDuration() == duration) {
                m_steps[i]->seek(progress);
            } else {
                // A shorter step gets seconds instead: in a spawn of 2 s, progress 0.5 is 1 s,
                // which ends a step of 0.5 s. It then stays done, even if the curve swings back.
                advanceStep(i, std::max(progress, 0.0f) * duration);
            }
        }
    }

private:
    void onStart() override {
        m_done.assign(m_steps.size(), false);
        // All steps start before any advances, so none reads a state that another has already
        // changed.
        for (const auto& step : m_steps) step->start(target(), root());
    }

    void advanceStep(std::size_t index, double seconds) {
        // The flag keeps a finished step from being applied again, and a cut-off step counts as
        // finished so that the spawn can end.
        if (!m_done[index]) m_done[index] = isCutOff(*m_steps[index]) || m_steps[index]->advanceTo(seconds);
    }

    std::vector<Ref<Action>> m_steps;
    std::vector<bool> m_done;
};

class Repeat : public Action {
public:
    Repeat(Action* action, double times) : m_action(action), m_times(times) {}

    double getDuration() const override {
        // Returning here also avoids infinity times 0, which is not a number, for an action
        // without length.
        if (m_times == kEndless) return kEndless;
        // Past rounds count with the length they had, the rest with the present one: 3 rounds of 2
        // s give 2 + 2 * 2 = 6 after the first.
        return m_roundStartTime + (m_rounds < m_times ? (m_times - m_rounds) * m_action->getDuration() : 0);
    }

    bool advanceTo(double seconds) override {
        // A callback may stop the root in the middle of a round; the next round then does not
        // begin.
        while (m_rounds < m_times && isRunning()) {
            if (!std::exchange(m_roundStarted, true)) m_action->start(target(), root());
            if (!m_action->advanceTo(seconds - m_roundStartTime)) return false;
            const double length = m_action->getDuration();
            m_roundStarted = false;
            ++m_rounds;
            // Without this way out, an endless repeat of an instant action would never leave the
            // loop.
            if (m_times == kEndless && length < kShortestRound) {
                m_roundStartTime = seconds;
                return false;
            }
            m_roundStartTime += length;
        }
        return true;
    }

private:
    /// An endless repeat of anything shorter goes round once a step.
    static constexpr double kShortestRound = 10 * kTimeTolerance;

    void onStart() override {
        m_rounds = 0;
        m_roundStartTime = 0;
        m_roundStarted = false;
    }

    Ref<Action> m_action;
    double m_times;
    double m_rounds = 0;
    double m_roundStartTime = 0;
    bool m_roundStarted = false;
};

class Eased : public Action {
public:
    Eased(Ease curve, Action* action, float parameter) : m_action(action), m_curve(curve), m_parameter(parameter) {}

    double getDuration() const override { return m_action->getDuration(); }

    bool advanceTo(double seconds) override {
        const double duration = getDuration();
        // The end bypasses the curve, so the action finishes exactly and reports it. An endless
        // action has no fraction to bend and runs uneased.
        if (duration == kEndless || seconds + kTimeTolerance >= duration) return m_action->advanceTo(seconds);
        seek(static_cast<float>(seconds / duration));
        return false;
    }

    void seek(float progress) override { m_action->seek(applyEase(m_curve, progress, m_parameter)); }

private:
    void onStart() override { m_action->start(target(), root()); }

    Ref<Action> m_action;
    Ease m_curve;
    float m_parameter;
};

}  // namespace

Action* sequence(const std::vector<Action*>& steps) {
    return make<Sequence>(steps);
}

Action* spawn(const std::vector<Action*>& steps) {
    return make<Spawn>(steps);
}

Action* repeat(Action* action, unsigned times) {
    // Null stays null, so a surrounding sequence or spawn leaves the whole repeat out.
    return action ? make<Repeat>(action, times) : nullptr;
}

Action* repeatForever(Action* action) {
    return action ? make<Repeat>(action, kEndless) : nullptr;
}

Action* ease(Ease curve, Action* action, float parameter) {
    return action ? make<Eased>(curve, action, parameter) : nullptr;
}

}  // namespace glim
