#pragma once

#include <array>

#include "framework/QFSprite.h"
#include "scenes/p005/PartyGuests.h"

namespace glim {

class PartySeats;
class PlayScene;

/// The six magic desserts: they appear one by one, are dragged to a mouth, and change the size of whoever eats them.
class DessertTable {
public:
    static constexpr int kPlates = 6;

    /// `onEaten` runs each time that someone has eaten and taken the new size.
    DessertTable(PlayScene& scene, PartySeats& seats, Callback onEaten)
        : m_scene(scene), m_seats(seats), m_onEaten(std::move(onEaten)) {}

    /// Finds the plates, and leaves them empty.
    void prepare();
    /// Lays a new set, with at least one dessert of each size. Does nothing while any of the last set is left.
    void serve();

private:
    struct Plate {
        QFSprite* dessert = nullptr;
        QFSprite* shadow = nullptr;
        SizeType size = SizeType::Normal;
    };

    void fill(Plate& plate, SizeType size);
    void reveal(Plate& plate, int turn);
    void addFoodEvent(Plate& plate);
    void drop(Plate& plate);
    void eatFood(Model& eater, Plate& plate, Node& morsel);
    /// Gives the seconds until the eater has taken the new size and can eat again.
    float chew(Model& eater);
    void playEffectAtMouth(const char* file, const Model& eater);

    void showFoodTip();
    void cancelFoodTip();

    PlayScene& m_scene;
    PartySeats& m_seats;
    Callback m_onEaten;
    std::array<Plate, kPlates> m_plates;
    int m_foodCount = 0;
    bool m_isFoodReady = false;
    bool m_isFoodTipStopped = false;
};

}  // namespace glim
