#pragma once

#include <vector>

#include "engine/actions/Action.h"

namespace glim {

/// Steps every running action, in the order in which they were started, as `service<ActionRunner>()`.
class ActionRunner {
public:
    /// For `Node::runAction`. The action's first step is in the next update.
    void run(Action& action, Node& target);
    void update(double seconds);

private:
    struct Run {
        Ref<Action> action;
        double elapsed = 0;
        bool superseded = false;

        bool isOver() const { return superseded || !action->m_running; }
    };

    std::vector<Run> m_runs;
    std::vector<Ref<Action>> m_finished;
};

}  // namespace glim
