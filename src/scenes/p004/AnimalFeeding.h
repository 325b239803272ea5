#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace glim {

struct AnimalCast;
class BoardView;
class P004AnimalModels;
class PlayScene;

/// The animals' side of the match-three game. Two are fed at a time while the third waits; each has four wishes, and
/// then leaves as a pet and lights a star.
class AnimalFeeding {
public:
    /// Makes the animals, off the screen. It must live as long as the scene.
    AnimalFeeding(PlayScene& scene, BoardView& board, const AnimalCast& cast, Callback onAllFed);
    AnimalFeeding(const AnimalFeeding&) = delete;

    /// False when an animal's skeleton could not be had.
    bool isComplete() const;
    /// The animals walk in, and the last to arrive opens the board.
    void enterSceneAction();
    /// Sends a food from the board to the first animal that wants it, if that one is showing its wish.
    void offer(int food, Vec2 worldPoint, bool cleared);

private:
    void walkIn(P004AnimalModels& animal, int order);
    void arrive(P004AnimalModels& animal, int zOrder);
    void fly(int food, Vec2 worldPoint, float wait, P004AnimalModels& animal);

    void serveMetWishes();
    void onAnimalFed(P004AnimalModels& animal);
    void wishAgain(P004AnimalModels& animal);
    void leaveAsPet(P004AnimalModels& animal);
    void stepIn(P004AnimalModels& animal, Vec2 place, int zOrder);

    PlayScene& m_scene;
    BoardView& m_board;
    Callback m_onAllFed;
    std::vector<P004AnimalModels*> m_animalModels;
};

}  // namespace glim
