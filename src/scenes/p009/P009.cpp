/*
 * Runs the search from the loading of the scene to daybreak. After the talk and the hamster's
 * entrance, each round goes from beginSearch through catchAnimal and Homecoming to onAnimalPlaced,
 * which starts the next round or, with no animal left, the end. m_state decides what a touch or a
 * released light may do. m_current points into m_animals, so it is valid only until an animal is
 * erased from there.
 */
#include "scenes/p009/P009.h"

#include "app/Common.h"
#include "app/HVUtils.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "framework/QFSkeletonAnimation.h"
#include "framework/QFSkeletonDataCache.h"
#include "framework/QFSprite.h"
#include "game/play/Staging.h"
#include "game/stars/StarBar.h"
#include "scenes/p009/Darkness.h"

namespace glim {
namespace {

const PLoader kLoader = P009::registration();

constexpr size_t kAnimalsToFind = 6;
// How many are left when the first two stars light.
constexpr size_t kLeftAtFirstStar = 5;
constexpr size_t kLeftAtSecondStar = 3;

constexpr int kHintTag = 9011;
constexpr float kHintInterval = 15;
constexpr float kExplanationDelay = 3;

constexpr const char* kCrickets = "P009:021";
constexpr float kCricketsFadeSeconds = 0.8f;
constexpr float kAnimalSoundFadeSeconds = 0.3f;
constexpr float kSunriseSeconds = 2.55f;

}  // namespace

void P009::asyncLoadSceneResource() {
    SceneOf::asyncLoadSceneResource();
    const std::string hamster = Flashlight::kHamster;
    QFSkeletonDataCache::getInstance()->addSkeletonDataAsync(hamster + ".json", hamster + ".atlas");
}

bool P009::init() {
    if (!SceneOf::init()) return false;
    if (!m_flashlight.init({.onTouched = [this] { onLightTouched(); }, .onReleased = [this] { startHints(); }})) {
        return false;
    }
    if (!initAnimal()) return false;
    // The bar comes after initAnimal, which takes out the icons of the animals that sit this game
    // out; the gaps are then shared among those that remain.
    m_bar.init(*layer("ui"));
    m_starBar = StarBar::create(this, 1);
    hideInPhotos(m_starBar);
    hideInPhotos(layer("ui"));
    scheduleUpdate();
    return m_starBar != nullptr;
}

bool P009::initAnimal() {
    const Children& figures = layer("anilayer")->getChildren();
    for (size_t index = 0; index < search::kSpecies.size(); ++index) {
        // Too few children, or a child that is no skeleton, both end as null here and make init
        // fail.
        auto* figure = index < figures.size() ? dynamic_cast<QFSkeletonAnimation*>(figures[index].get()) : nullptr;
        if (!figure) {
            reportMissing("anilayer", "it must hold a skeleton for each species");
            return false;
        }
        listenTo(*figure);
        m_animals.emplace_back(*this, *figure, static_cast<int>(index) + 1);
    }
    // Of the eight species two are dropped at random, with their icons. This happens before
    // m_current is first set, so no pointer into the vector is upset.
    while (m_animals.size() > kAnimalsToFind) {
        const auto sleeper = m_animals.begin() + service<Random>().below(static_cast<int>(m_animals.size()));
        sleeper->icon().removeFromParent();
        m_animals.erase(sleeper);
    }
    return true;
}

void P009::listenTo(QFSkeletonAnimation& figure) {
    // Whichever figure is touched, it is the current animal that answers.
    figure.noClickMoveEffect();
    figure.setOnTouchAble([this](Node*, QFTouchEvent* event) { return onAnimalTouchBegin(*event); });
    figure.setOnWillMoveTo([this](Node*, QFTouchEvent* event) {
        if (m_homecoming.awaitsFinger()) m_homecoming.drag(*event);
        // drag places the figure itself and keeps it on the screen, so the handler answers false.
        return false;
    });
    figure.setOnTouchEnded([this](Node*, QFTouchEvent*) { onAnimalTouchEnd(); });
}

void P009::update(float /*seconds*/) {
    m_flashlight.followTorch();
}

// The start

void P009::onEnterTransitionDidFinish() {
    SceneOf::onEnterTransitionDidFinish();
    showNpcTalking({}, [this] {
        showControls();
        m_starBar->show(0.5f);
        HVUtils::delayExecuteWithNode(this, 0.5f, [this] { beginSceneAnimation(); });
    });
}

void P009::beginSceneAnimation() {
    playStartEffects();
    m_flashlight.introduceHamster([this] {
        beginSearch();
        // The explanation is ordered at 0.5 seconds and heard at 3.5. The second wait starts after
        // the first, so the hints are started at 3.5 seconds too.
        runAction(sequence(after(0.5, [] { playSoundAfter(kExplanationDelay, "P009:008"); }),
                           after(kExplanationDelay, [this] { startHints(); })));
    });
}

void P009::playStartEffects() {
    playSound("P009:012");
    HVUtils::playVoice("P009:007");
    playSound(kCrickets);
    Common::sound().setVolumeFadeTo(kCrickets, kCricketsFadeSeconds, 1);
}

// The search

void P009::beginSearch() {
    m_state = State::Searching;
    // A touch that lit the previous animal must not count for the next one.
    m_inLight = false;
    m_flashlight.switchOn();
    refreshAnimal();
}

void P009::refreshAnimal() {
    if (m_animals.empty()) return;
    if (m_current) m_current->hideArrow();
    m_current = &service<Random>().pick(m_animals);
    // When an animal has finished its round, this picks again, and may pick the same one. The
    // chain goes on until the animal is caught.
    m_current->roam([this] { refreshAnimal(); });
    // The arrow helps only until the first animal is home.
    if (m_animals.size() == kAnimalsToFind) m_current->blinkArrow();
}

void P009::onLightTouched() {
    if (m_current) m_inLight = m_current->isLitBy(m_flashlight.getSpotInWorld());
    stopAllActionsByTag(kHintTag);
}

void P009::startHints() {
    // Letting go of the light also leads here, and may do so after the catch, when no reminder is
    // wanted.
    if (m_state == State::Searching) remindByVoice(this, kHintTag, "P009:010", kHintInterval);
}

void P009::animationSound(bool on) {
    if (!m_current) return;
    const std::string id = m_current->species().sound;
    TQAudioControllerT& sound = Common::sound();
    if (sound.isPlaying(id) == on) return;
    if (on) {
        sound.play(id);
        sound.setVolumeFadeTo(id, kAnimalSoundFadeSeconds, 1);
    } else {
        // The scene may be gone when the fade ends, hence the weak pointer. If another animal is
        // current by then, it is that one's sound that comes in.
        sound.setVolumeFadeTo(id, kAnimalSoundFadeSeconds, 0, 0, true, [self = Weak(this)] {
            if (self) self->animationSound(true);
        });
    }
}

// The catch

bool P009::onAnimalTouchBegin(const QFTouchEvent& event) {
    // During the search a touch is only accepted here; whether it catches the animal is decided
    // when the finger lifts.
    if (!m_homecoming.awaitsFinger()) return m_state == State::Searching;
    m_homecoming.pickUp(event);
    return true;
}

void P009::onAnimalTouchEnd() {
    // A catch needs both: the animal was in the light when the finger went down, and the spot
    // touches it when the finger lifts. m_current is set throughout State::Searching, because
    // beginSearch picks an animal and is called only while some are left.
    if (m_homecoming.awaitsFinger()) {
        m_homecoming.letGo();
    } else if (m_state == State::Searching && m_inLight && m_current->touches(m_flashlight.getSpotInWorld())) {
        catchAnimal();
    }
}

void P009::catchAnimal() {
    m_state = State::Caught;
    stopAllActionsByTag(kHintTag);
    m_current->hideArrow();
    m_bar.raise();
    m_flashlight.switchOff();
    m_homecoming.begin(*m_current, [this] { onAnimalPlaced(); });
}

void P009::onAnimalPlaced() {
    m_bar.lower();
    // The distance from the start of the vector is the animal's index. Erasing moves the later
    // animals down, so m_current would then point at another one, or past the end; it is cleared
    // before refreshAnimal can use it.
    m_animals.erase(m_animals.begin() + (m_current - m_animals.data()));
    m_current = nullptr;

    const size_t left = m_animals.size();
    // With six animals, stars light when the first and the third are home. gameFinish lights one
    // more.
    if (left == kLeftAtFirstStar || left == kLeftAtSecondStar) stars().lightStar(true, true);
    if (left > 0) {
        beginSearch();
        startHints();
        return;
    }
    m_state = State::AllHome;
    // Daybreak waits for a player who is looking at a photo.
    if (!m_flashlight.darkness().isFrozen()) gameFinish();
}

// Daybreak

void P009::gameFinish() {
    // Leaving AllHome keeps a photo that is closed later from finishing the game twice.
    m_state = State::Finished;
    setEnabled(false, true);
    stars().lightStar(true, true);
    // The darkness is gone after 1.8 seconds, and the star dialog follows 2.55 seconds later, at
    // 4.35.
    m_flashlight.darkness().runAction(sequence(delay(0.8), fadeOut(1), call([this] { onMaskFaded(); })));
    Common::sound().setVolumeFadeTo(kCrickets, kCricketsFadeSeconds, 0, 0, true);
}

void P009::onMaskFaded() {
    HVUtils::playParticle("particles/sun.plist", layout());
    playSound("P009:020");
    HVUtils::delayExecuteWithNode(this, kSunriseSeconds, [this] { showStarDialog(stars().getLitStars(), 0); });
}

// Photos

void P009::onSnapshotBefore() {
    SceneOf::onSnapshotBefore();
    m_flashlight.darkness().setFrozen(true);
}

void P009::onSnapshotClosed() {
    SceneOf::onSnapshotClosed();
    m_flashlight.darkness().setFrozen(false);
    // If the last animal came home while the photo was open, onAnimalPlaced left the ending to
    // this call.
    if (m_state == State::AllHome) gameFinish();
}

}  // namespace glim
