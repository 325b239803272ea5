#pragma once

#include <string>

#include "app/GameNumber.h"
#include "engine/core/Service.h"

namespace glim {

/// Stars that have been won and that the main map has yet to credit.
struct EventAddStar {
    bool pending = false;
    GameNumber game = GameNumber::None;
    int stars = 0;
};

/// What one scene leaves for another, so that none needs to know another's class. It is never stored.
struct HandOver {
    EventAddStar starEvent;
    /// News for the main map, which clears it.
    bool changedDress = false;
    bool savedPhotos = false;

    /// The model names of the pets that an item menu has promised; empty for none.
    std::string matchThreePet;
    std::string finalePet;

    /// The stars that the two workshops hand to their shows.
    int siFlowerStarNum = 0;
    int siWingStarNum = 0;

    /// The game whose chain the feeding finale ends, and the stars won in it so far.
    GameNumber finaleGame = GameNumber::P007FruitPie;
    int finaleStars = 3;

    void setEatScene(GameNumber game, int stars) {
        finaleGame = game;
        finaleStars = stars;
    }
};

inline HandOver& handOver() {
    return service<HandOver>();
}

/// The one pending star award.
namespace MainEvents {

inline void setStarEvent(const EventAddStar& event) {
    handOver().starEvent = event;
}

inline EventAddStar getStarEvent() {
    return handOver().starEvent;
}

inline void clear() {
    handOver().starEvent = {};
}

}  // namespace MainEvents
}  // namespace glim
