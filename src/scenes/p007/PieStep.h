#pragma once

#include <utility>

#include "game/play/PlayScene.h"

namespace glim {

/// One stage of making the pie. It is a member of its scene, and tells the scene when it is over.
class PieStep {
public:
    PieStep(PlayScene& scene, Callback onDone) : m_scene(scene), m_onDone(std::move(onDone)) {}
    PieStep(const PieStep&) = delete;
    PieStep& operator=(const PieStep&) = delete;

protected:
    /// Between two spoken reminders.
    static constexpr float kReminderSeconds = 12;

    ~PieStep() = default;

    void finish() const { notify(m_onDone); }

    PlayScene& m_scene;

private:
    Callback m_onDone;
};

}  // namespace glim
