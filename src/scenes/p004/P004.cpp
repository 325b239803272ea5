/*
 * Runs the game from loading to the star dialog. The cast is chosen while loading and kept as a
 * service, from which init builds the animals. Once the scene has been entered, control passes
 * from the talk to the tips, then to the board and the animals, and at last to finish. A photo
 * being taken at that moment holds the star dialog back until the snapshot is closed.
 */
#include "scenes/p004/P004.h"

#include <fmt/core.h>

#include "engine/core/Random.h"
#include "framework/QFSkeletonDataCache.h"
#include "game/progress/DataManager.h"
#include "game/progress/HandOver.h"
#include "scenes/p004/AnimalCast.h"

namespace glim {
namespace {

const PLoader kLoader = P004::registration();

/// Time for the last pet to take its leave.
constexpr float kStarDialogDelay = 5;

}  // namespace

void P004::asyncLoadSceneResource() {
    SceneOf::asyncLoadSceneResource();
    // The choice comes before the loop, which loads one skeleton per name, such as
    // game/skeleton/p004/animal/sheep/sheep.json.
    service<AnimalCast>() = AnimalCast::choose(handOver().matchThreePet);
    for (const std::string& name : service<AnimalCast>().names) {
        const std::string base = fmt::format("game/skeleton/p004/animal/{0}/{0}", name);
        QFSkeletonDataCache::getInstance()->addSkeletonDataAsync(base + ".json", base + ".atlas");
    }
}

bool P004::init() {
    if (!SceneOf::init()) return false;
    // The callback uses m_animals, which is filled only by the next statement, as the animals need
    // the board. No food may be offered before then.
    m_board.emplace(*this, MatchBoard(service<Random>()),
                    [this](int food, Vec2 worldPoint, bool cleared) { m_animals->offer(food, worldPoint, cleared); });
    m_animals.emplace(*this, *m_board, service<AnimalCast>(), [this] { finish(); });
    m_tips.emplace(*this, [this] { startPlaying(); });
    return m_animals->isComplete();
}

void P004::onEnterTransitionDidFinish() {
    SceneOf::onEnterTransitionDidFinish();
    layer("animalLayer")->setClipEnabled(false);
    showNpcTalking({}, [this] { startEliminate(); });
}

void P004::onExit() {
    // The requested pet counts for this visit only; the next loading would otherwise choose by it
    // again.
    handOver().matchThreePet.clear();
    SceneOf::onExit();
}

void P004::startEliminate() {
    showControls();
    layer("animalLayer")->setClipEnabled(true);
    m_tips->playTipAnimation();
}

void P004::startPlaying() {
    m_board->start();
    m_animals->enterSceneAction();
}

void P004::finish() {
    m_isGameOver = true;
    m_board->stop();
    for (const std::string& pet : service<AnimalCast>().rewards) DataManager::setItemWaitGet(pet, true);
    // During a photo only m_isGameOver is left set, and onSnapshotClosed shows the dialog without
    // the delay.
    if (!m_isTakingPhoto) showStarDialog(stars().getLitStars(), kStarDialogDelay);
}

void P004::onSnapshotBefore() {
    SceneOf::onSnapshotBefore();
    layer("animalLayer")->setClipEnabled(false);
    m_isTakingPhoto = true;
}

void P004::onSnapshotClosed() {
    SceneOf::onSnapshotClosed();
    layer("animalLayer")->setClipEnabled(true);
    m_isTakingPhoto = false;
    if (m_isGameOver) showStarDialog(stars().getLitStars(), 0);
}

}  // namespace glim
