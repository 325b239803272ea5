/*
 * Strings the routines of the single games together into runs that start and end on the map. Each
 * game is opened from the map, and openFromMap itself waits for the return from the game before,
 * so the routines need no pause between them.
 */
#include "play/routines/WholeGame.h"

#include "play/routines/Album.h"
#include "play/routines/Bag.h"
#include "play/routines/ButterflyGarden.h"
#include "play/routines/DressUp.h"
#include "play/routines/Flashlight.h"
#include "play/routines/Flowers.h"
#include "play/routines/FruitPie.h"
#include "play/routines/Map.h"
#include "play/routines/MatchThree.h"
#include "play/routines/SpringGarden.h"
#include "play/routines/TeaParty.h"
#include "play/routines/Wings.h"

namespace glim {

int playEveryGame(Child& child) {
    using enum GameNumber;
    const std::pair<GameNumber, int (*)(Child&)> games[] = {
        {P001Dress, playDressUp},
        {P002Select, [](Child& player) { return playBag(player); }},
        {P003Wings, [](Child& player) { return playWings(player); }},
        {P004Eliminate, playMatchThree},
        {P005TakePhoto, playTeaParty},
        {P006Spring, playSpringGarden},
        {P007FruitPie, playFruitPie},
        {P008HitFlower, playFlowers},
        {P009HamsterSpy, playFlashlight},
        {P010Butterfly, [](Child& player) { return playButterflyGarden(player); }},
    };
    int stars = 0;
    for (const auto& [game, play] : games) {
        openFromMap(child, game);
        stars += play(child);
    }
    // No further game is opened after the last one, so its return has to be awaited here.
    arriveOnMap(child);
    return stars;
}

void keepAndHangPhoto(Child& child) {
    openFromMap(child, GameNumber::P001Dress);
    keepPhoto(child);
    child.tap("button/home.png");
    openFromMap(child, GameNumber::P011Album);
    // Needs the photo kept above, so the dressing room comes before the album.
    hangPhoto(child, 1, 1);
    child.tap("button/home.png");
    arriveOnMap(child);
}

}  // namespace glim
