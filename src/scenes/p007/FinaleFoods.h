#pragma once

#include <functional>

#include "engine/core/Callback.h"

namespace glim {

class Node;
class PBase;
class QFSprite;

/// The three plates of the feeding finale. They are filled with what the calling game has made, and the child drags a
/// copy of a food from its plate.
class FinaleFoods {
public:
    explicit FinaleFoods(PBase& scene) : m_scene(scene) {}

    /// Leaves the plates empty.
    void prepare();
    /// Fills them one after another. No food can be picked up before the last has come.
    void serve();
    /// One of the foods that are left, by chance; null when all have been taken.
    QFSprite* pickAny() const;

    Callback onPickUp;
    /// Answers true to take the dropped copy over; its plate is then empty. Otherwise the food goes back.
    std::function<bool(Node& copy)> onDrop;

private:
    QFSprite* food(int plate) const;
    QFSprite* shadow(int plate) const;
    void arrange(int plate);
    void reveal(int plate);
    void addFoodEvent(QFSprite* item);
    void release(QFSprite* item);

    PBase& m_scene;
    bool m_isReady = false;
};

}  // namespace glim
