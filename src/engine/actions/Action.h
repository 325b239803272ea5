#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Node.h"

namespace glim {

/// Something that happens to a node over time. One action object serves one node, in one place of one sequence.
///
/// Time is kept in seconds as a double, never as a fraction of the whole, so a wait of years inside a sequence leaves
/// the other steps exact.
class Action : public Object {
public:
    int getTag() const { return m_tag; }
    Action* setTag(int tag) {
        m_tag = tag;
        return this;
    }

    /// Infinite for an action that never ends by itself. It may change when the action starts.
    virtual double getDuration() const { return 0; }
    /// True from `Node::runAction` until the action ends or is stopped.
    bool isRunning() const { return m_root && m_root->m_running; }

    /// Begins, or begins again, on `target` as a step of `root`.
    void start(Node& target, const Action& root);
    /// Brings the target to where it is `seconds` after the start; true when that is the end.
    virtual bool advanceTo(double seconds) = 0;
    /// Like `advanceTo`, by a fraction of the duration that an easing may take back and forth, and beyond 0 and 1.
    virtual void seek(float progress);

protected:
    Node& target() const { return *m_target; }
    const Action& root() const { return *m_root; }
    /// Reads what the action needs of its target's state.
    virtual void onStart() {}

private:
    friend class ActionRunner;
    friend class Node;

    void stop() { m_running = false; }

    Node* m_target = nullptr;
    const Action* m_root = nullptr;
    int m_tag = kNoTag;
    bool m_running = false;
};

/// An action that takes no time.
class InstantAction : public Action {
public:
    bool advanceTo(double seconds) final;
    void seek(float /*progress*/) final {}

protected:
    virtual void perform() = 0;
};

/// An action that takes a fixed time. A length of 0 or less applies the end at once.
class IntervalAction : public Action {
public:
    explicit IntervalAction(double seconds) { setDuration(seconds); }

    double getDuration() const final { return m_duration; }
    bool advanceTo(double seconds) final;
    void seek(float progress) final { update(progress); }

protected:
    void setDuration(double seconds) { m_duration = seconds > 0 ? seconds : 0; }
    virtual void update(float /*progress*/) {}

private:
    double m_duration = 0;
};

}  // namespace glim
