#pragma once

namespace glim {

/// Names a scene. The numbers appear in the tables and the stored settings, and must not change.
enum class GameNumber : int {
    None = 0,
    P001Dress = 1,
    P002FlowerBag = 2,
    P002Select = 3,
    P002_Show = 4,
    P003Wings = 5,
    P003WingsShow = 6,
    P004Eliminate = 7,
    P005TakePhoto = 8,
    P005TakePhoto02 = 9,
    P006Spring = 10,
    P007FruitPie = 11,
    P007FruitPie02 = 12,
    P007FruitPie03 = 13,
    P008HitFlower = 14,
    P008HitFlower02 = 15,
    P008HitFlower03 = 16,
    P009HamsterSpy = 17,
    P010Butterfly = 18,
    P010Butterfly02 = 19,
    P010Butterfly03 = 20,
    P011Album = 21,
    P012Main = 22,
    P013Welcome = 23,
};

inline constexpr int kGameCount = 23;

constexpr int toInt(GameNumber number) {
    return static_cast<int>(number);
}

}  // namespace glim
