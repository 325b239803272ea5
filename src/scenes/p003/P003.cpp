/*
 * Leads the wings scene through its four steps with one next button. After the opening talk the
 * style step begins, and the first chosen style lights a star and brings the button. Each press
 * ends the current step and has goOnTo start the next, until the last press leaves for the show.
 */
#include "scenes/p003/P003.h"

#include "engine/actions/Actions.h"
#include "framework/QFButton.h"
#include "game/play/Staging.h"
#include "game/progress/HandOver.h"
#include "game/stars/StarBar.h"
#include "scenes/p003/PolygonShape.h"
#include "scenes/p003/WingMenus.h"

namespace glim {
namespace {

// Initializing this constant runs the registration at program start.
const PLoader kLoader = P003::registration();

/// A step cannot be ended sooner, so that a double tap does not skip it.
constexpr float kShortestStepSeconds = 0.8f;
constexpr float kCheerSeconds = 2.5f;

}  // namespace

bool P003::init() {
    if (!SceneOf::init()) return false;
    m_starBar = StarBar::create(this, 1);
    hideInPhotos(m_starBar);
    sprite("circle")->setVisible(false);
    m_wings.prepare();
    m_painting.prepare();
    return m_starBar && m_styles.prepare();
}

void P003::onEnterTransitionDidFinish() {
    SceneOf::onEnterTransitionDidFinish();
    showNpcTalking({}, [this] { startWingsScene(); });
}

void P003::onExit() {
    SceneOf::onExit();
    // The shared instance would otherwise outlive the scene and keep its bodies bound to the
    // scene's nodes.
    PolygonShape::getInstance()->reset();
}

void P003::startWingsScene() {
    showControls();
    m_starBar->show(0.5f);
    m_styles.begin();
}

void P003::onFirstStyleChosen() {
    stars().lightStar(true, true);
    showNextButton()->setOnClick([this](Node*, QFTouchEvent*) { onWingsNextClicked(); });
}

void P003::onWingsNextClicked() {
    m_wings.stopHint();
    // The button stays off until goOnTo enables it again, so no press lands between two steps.
    m_nextButton->setEnabled(false, true);
    switch (m_step) {
        case Step::Style:
            m_styles.end();
            m_wings.initDrawLayer();
            goOnTo(Step::Patterns, [this] { m_painting.initDrawPattern(); });
            break;
        case Step::Patterns:
            m_painting.end();
            goOnTo(Step::Stars, [this] { m_painting.initDrawStar(); });
            break;
        case Step::Stars:
            m_painting.end();
            goOnTo(Step::Stickers, [this] {
                m_painting.clearAway();
                m_stickers.initDecoLayer();
            });
            break;
        case Step::Stickers: finishWings(); break;
    }
    playSound("Common:button");
}

void P003::goOnTo(Step step, Callback begin) {
    // The step changes at once, but its work begins after kWingStepPause, and the button returns
    // 0.8 s after that.
    m_step = step;
    runAction(sequence(after(kWingStepPause, std::move(begin)),
                       after(kShortestStepSeconds, [this] { m_nextButton->setEnabled(true, true); })));
}

void P003::finishWings() {
    m_stickers.end();
    hideNextButton();
    // Stored before leaving, because P003_Show reads this number for its star dialog.
    handOver().siWingStarNum = stars().getLitStars();
    finishAndGoTo(GameNumber::P003WingsShow, kCheerSeconds, nullptr, "particles/complete.plist", layout());
}

}  // namespace glim
