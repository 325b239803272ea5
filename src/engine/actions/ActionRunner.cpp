#include "engine/actions/ActionRunner.h"

namespace glim {

void ActionRunner::run(Action& action, Node& target) {
    if (action.m_root) {
        for (Run& earlier : m_runs) earlier.superseded |= earlier.action == &action;
    }
    action.m_running = true;
    m_runs.push_back({&action});
    action.start(target, action);
}

void ActionRunner::update(double seconds) {
    // By index and up to the present count: a callback may start more actions.
    const std::size_t count = m_runs.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_runs[i].isOver()) continue;
        Action& action = *m_runs[i].action;
        if (action.target().isSuspended()) continue;

        const Ref<Node> target(&action.target());
        m_runs[i].elapsed += seconds;
        if (action.advanceTo(m_runs[i].elapsed) && !m_runs[i].isOver()) target->stopAction(&action);
    }

    // The actions die only once the list is whole again, since what they captured may start others as it goes.
    std::erase_if(m_runs, [this](const Run& run) {
        if (run.isOver()) m_finished.push_back(run.action);
        return run.isOver();
    });
    m_finished.clear();
}

}  // namespace glim
