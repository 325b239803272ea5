/*
 * Runs a mixing animation for a set number of passes and freezes it whenever stirring stops. After
 * prepare has supplied the mixture, stir starts or resumes it and pause holds it, while its
 * complete listener calls finishPass to begin the next pass or end in Done.
 */
#include "game/play/Stirring.h"

#include <utility>

#include "game/play/Staging.h"

namespace glim {
namespace {

constexpr const char* kMixAnimation = "aniMix";

}  // namespace

void Stirring::prepare(QFSkeletonAnimation* mixture, StirRules rules) {
    m_mixture = mixture;
    m_rules = std::move(rules);
    mixture->setCompleteListener([this](int, int) { finishPass(); });
}

void Stirring::stir() {
    if (!m_mixture || m_state == State::Turning || m_state == State::Done) return;
    m_mixture->resumeAllAnimation();
    // The state becomes Turning before any callback runs, while the old value tells a first stir
    // from a resumed one.
    if (std::exchange(m_state, State::Turning) == State::Untouched) {
        m_mixture->playAnimation(kMixAnimation, false);
        playSound("Common:026");
        notify(m_rules.onFirstStir);
    }
    notify(m_rules.onStir);
}

void Stirring::pause() {
    if (!m_mixture || m_state != State::Turning) return;
    m_state = State::Paused;
    m_mixture->pauseAllAnimation();
}

void Stirring::finishPass() {
    // With three passes, completions move m_pass from 1 to 2 to 3, and the third completion ends
    // in Done.
    if (m_pass == m_rules.passes) {
        m_state = State::Done;
        return notify(m_rules.onDone);
    }
    ++m_pass;
    if (m_rules.onPass) m_rules.onPass(m_pass);
    m_mixture->playAnimation(kMixAnimation, false);
}

}  // namespace glim
