/*
 * Runs the tapping game from the opening talk to the full bowl. After the talk a dialog opens;
 * closing it, by hand or by timer, slides the bowl in and starts the timer that calls
 * createFlower(). A tap goes through onBudTapped() to m_bowl, whose count then sets the bar. The
 * count includes flowers still in flight, so the round ends on the tap that wins the tenth, and
 * onFlowersComplete() follows a second later.
 */
#include "scenes/p008/P008.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/HVUtils.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "framework/Particles.h"
#include "framework/QFSprite.h"
#include "framework/widgets/TQModalDialog.h"
#include "game/play/Staging.h"
#include "scenes/p008/FlowerBar.h"

namespace glim {
namespace {

const PLoader kLoader = P008::registration();

constexpr const char* kGoodBudImage = "game/03_minigame/p008/bud.png";
constexpr const char* kBadBudImage = "game/03_minigame/p008/badbud.png";
constexpr const char* kBudTimer = "updateFlower";

constexpr int kHoleCount = 5;
constexpr int kOneBadBudIn = 5;
constexpr int kPetalsZ = 99;
constexpr int kTipZ = 1001;

constexpr float kTipSeconds = 3.5f;
constexpr float kIntervalAfterHandClose = 1;
constexpr float kIntervalAfterOwnClose = 0.6f;
constexpr float kRiseSeconds = 0.3f;
constexpr float kOutSeconds = 2;
constexpr float kCheerSeconds = 2;

/// A point in the bud's parent, a share of the bud's height further up its stem.
Vec2 alongStem(const Node* bud, float share) {
    // Starts from the middle: for a bud 200 high, a share of 0.75 is 150 units up its own axis.
    // The transform then applies the bud's rotation, so a tilted bud rises along its tilt.
    const Size size = bud->getContentSize();
    return bud->getNodeToParentTransform().apply(size.center() + Vec2(0, share * size.height));
}

// Reads the bud's position right away, so the bud must be placed and turned before this call. The
// whole takes 0.3 + 2 + 0.3 = 2.6 seconds, and the bud can be tapped only during the middle 2.
Action* peepOut(QFSprite* bud) {
    const auto setTouchable = [bud](bool touchable) { return call([=] { bud->setEnabled(touchable, true); }); };
    return sequence(moveTo(kRiseSeconds, alongStem(bud, 0.75f)), setTouchable(true), delay(kOutSeconds),
                    setTouchable(false), moveTo(kRiseSeconds, bud->getPosition()), removeSelf());
}

void vanish(Node* bud) {
    bud->stopAllActions();
    bud->runAction(sequence(fadeOut(0.1), removeSelf()));
}

}  // namespace

bool P008::init() {
    if (!SceneOf::init()) return false;
    saveAllFlowerPos();
    m_bowl.prepare();
    initDialogTip();
    return initProgress();
}

void P008::saveAllFlowerPos() {
    for (int number = 1; number <= kHoleCount; ++number) {
        m_holes.push_back(sprite(fmt::format("dot{:03}", number)));
        m_holes.back()->setVisible(false);
    }
    // createFlower() goes round in this order, so one shuffle varies the game and still spaces out
    // the visits to a hole.
    service<Random>().shuffle(m_holes);
}

void P008::initDialogTip() {
    // The dialog's back key clicks this button too.
    sprite("cancle")->setOnClick([this](Node*, QFTouchEvent*) { closeTip(kIntervalAfterHandClose); });
    m_tip = TQModalDialog::create(sprite("framepop"), true);
    m_tip->setClickOutsideClose(false);
    layout()->addChild(m_tip, kTipZ);
}

bool P008::initProgress() {
    m_bar = FlowerBar::create();
    if (!m_bar) return false;
    const Node* trough = sprite("barbg");
    m_bar->setPosition(positionIn(layout(), trough));
    layout()->addChild(m_bar, trough->getLocalZOrder());
    sprite("bar")->setVisible(false);
    showProgress(false);
    return true;
}

void P008::showProgress(bool shown) {
    m_bar->setVisible(shown);
    HVUtils::setIsShowLayerJsonNodes(layout(), shown, {"barbg", "flowernumber"});
}

void P008::onEnterTransitionDidFinish() {
    SceneOf::onEnterTransitionDidFinish();
    showNpcTalking({}, [this] { startHitFlowerGame(); });
}

// The tip

void P008::startHitFlowerGame() {
    showControls();
    showProgress(true);
    m_tip->show(TQModalDialogAnimationType::EaseBack);
    playSound("Common:popup");
    runAction(after(0.5, [] { HVUtils::playVoice("P008:007"); }));
    runAction(after(kTipSeconds, [this] { closeTip(kIntervalAfterOwnClose); }));
}

void P008::closeTip(float budInterval) {
    if (!m_tip) return;
    m_tip->close();
    // Cleared at once, so that the button and the timer of startHitFlowerGame() cannot both start
    // the buds.
    m_tip = nullptr;
    playSound("Common:close");
    m_bowl.slideIn();
    runAction(after(0.5, [=, this] { schedule(kBudTimer, budInterval, [this](float) { createFlower(); }); }));
}

// The buds

void P008::createFlower() {
    // The draw is from 0 to 4, so about one bud in five is bad; before a flower has been won there
    // is nothing to lose, and the bud is good.
    const bool isGood = service<Random>().below(kOneBadBudIn) != 0 || m_bowl.getPlaces().countFlowers() == 0;
    QFSprite* bud = QFSprite::create(isGood ? kGoodBudImage : kBadBudImage);
    if (!bud) return;

    // Brings the last hole to the front: A B C D E becomes E A B C D. A hole comes round again
    // after five buds, at the shorter interval 5 * 0.6 = 3 seconds, by when its bud of 2.6 seconds
    // is gone.
    std::ranges::rotate(m_holes, m_holes.end() - 1);
    bud->setPosition(m_holes.front()->getPosition());
    bud->setRotation(m_holes.front()->getRotation());
    bud->setEnabled(false, true);
    bud->setMoveAble(true);
    bud->noClickMoveEffect();
    // A bud answers as the finger comes down, and leaves the touch to others.
    bud->setOnTouchAble([=, this](Node*, QFTouchEvent*) {
        onBudTapped(bud, isGood);
        return false;
    });
    bud->runAction(peepOut(bud));
    layout()->addChild(bud, sprite("bg_0")->getLocalZOrder() - 1);
}

void P008::onBudTapped(QFSprite* bud, bool isGood) {
    // A bud that was still rising at the end has enabled itself since.
    if (m_bowl.getPlaces().isFull()) return;
    // One tap counts per bud. A bad bud tapped before a flower has landed does not vanish but
    // sinks back by itself.
    bud->setEnabled(false, true);
    if (isGood) {
        pick(bud);
    } else if (m_bowl.lose()) {
        vanish(bud);
        HVUtils::playVoice("P008:009");
        playSound("P008:015");
    }
    updateFlowerProgress();
}

void P008::pick(QFSprite* bud) {
    playSound("Common:032");
    QFUtils::playParticle("particles/bud.plist", layout(), kPetalsZ, true, false, bud->getPosition());
    vanish(bud);
    m_bowl.win(alongStem(bud, 0.25f));
}

void P008::updateFlowerProgress() {
    const BowlPlaces& places = m_bowl.getPlaces();
    m_bar->fillTo(static_cast<float>(places.countFlowers()) / BowlPlaces::kCount);
    if (!places.isFull()) return;
    setEnabled(false, true);
    unschedule(kBudTimer);
    // Leaves time for the last flower, which flies for 0.5 seconds, to land before the bowl is
    // presented.
    runAction(after(1, [this] { onFlowersComplete(); }));
}

void P008::onFlowersComplete() {
    finishAndGoTo(GameNumber::P008HitFlower02, kCheerSeconds, nullptr, "particles/complete.plist", layout());
    stars().lightStar(true, true);
    m_bowl.present();
}

}  // namespace glim
