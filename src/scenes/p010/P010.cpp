/*
 * Builds the garden and its four steps in init() and links them by callbacks, so that each of the
 * first three starts the next. Digging begins by itself, a second after the opening talk has
 * ended.
 */
#include "scenes/p010/P010.h"

#include "app/HVUtils.h"

namespace glim {
namespace {

const PLoader kLoader = P010::registration();

constexpr float kStartSeconds = 1;

}  // namespace

bool P010::init() {
    if (!SceneOf::init()) return false;
    Garden& garden = m_garden.emplace(*this);
    // The callback looks m_planting up only when digging is done, so it may be made before that
    // step exists.
    m_digging.emplace(garden, [this] { m_planting->start(); });
    m_planting.emplace(garden, [this] { m_dusting->start(); });
    m_dusting.emplace(garden, [this] { m_choosing->start(); });
    m_choosing.emplace(garden);
    return true;
}

void P010::onEnterTransitionDidFinish() {
    SceneOf::onEnterTransitionDidFinish();
    showNpcTalking({}, [this] { onIntroTalkFinished(); });
}

void P010::onIntroTalkFinished() {
    showControls();
    m_digging->showOutlines(true);
    HVUtils::delayExecuteWithNode(this, kStartSeconds, [this] { m_digging->start(); });
}

}  // namespace glim
