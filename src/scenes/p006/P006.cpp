/*
 * Runs the spring scene as a chain in which each step is begun by the callback of the one before:
 * talk, crystal, book, puzzle, mended crystal, wand, harvest, next scene. The scene owns the
 * helpers and links them through the callbacks it passes in init().
 */
#include "scenes/p006/P006.h"

#include "game/progress/HandOver.h"

namespace glim {
namespace {

const PLoader kLoader = P006::registration();

constexpr float kFarewellSeconds = 2.5f;

}  // namespace

bool P006::init() {
    if (!SceneOf::init()) return false;
    m_crystal.emplace(*this, [this] { openBook(); });
    m_book.emplace(*this);
    m_puzzle.emplace(*this, [this] { repairBookCrystal(); });
    // m_harvest is still empty here; the lambda reads it only when it runs, by which time init()
    // has filled it.
    m_revival.emplace(*this, [this] { m_harvest->start(); });
    m_harvest.emplace(*this, [this] { goToFeedAnimals(); });
    return true;
}

void P006::onEnterTransitionDidFinish() {
    SceneOf::onEnterTransitionDidFinish();
    showNpcTalking({}, [this] { startSpringGame(); });
}

void P006::startSpringGame() {
    showControls();
    m_crystal->invite();
}

void P006::openBook() {
    m_book->open(m_crystal->getBrokenImage(), [this] { m_puzzle->showLineConnect(); });
}

void P006::repairBookCrystal() {
    // Released before the book closes, so that the picture stays behind and can be handed to the
    // crystal.
    Node* picture = m_book->releasePicture(m_crystal->getRepairedImage());
    m_book->close([this](float seconds) { m_puzzle->fadeAway(seconds); },
                  [this, picture] { m_crystal->receive(picture, [this] { repairCrystal(); }); });
}

void P006::repairCrystal() {
    m_revival->offerWand();
    stars().lightStar(true, true);
}

void P006::goToFeedAnimals() {
    handOver().setEatScene(getGameNumber(), stars().getLitStars());
    finishAndGoTo(GameNumber::P007FruitPie03, kFarewellSeconds);
}

}  // namespace glim
