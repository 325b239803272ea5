#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "app/GameNumber.h"

namespace glim {

/// Where on the map a game is played. The name is that of its icon in the layout, and of its small picture.
struct Place {
    GameNumber game;
    std::string_view name;
};

inline constexpr std::array<Place, 10> kPlaces{{
    {GameNumber::P001Dress, "001dress"},
    {GameNumber::P002Select, "002bag"},
    {GameNumber::P004Eliminate, "004eliminate"},
    {GameNumber::P005TakePhoto, "005takephoto"},
    {GameNumber::P007FruitPie, "007fruitpie"},
    {GameNumber::P003Wings, "003wings"},
    {GameNumber::P006Spring, "006spring"},
    {GameNumber::P008HitFlower, "008hitflower"},
    {GameNumber::P009HamsterSpy, "009hamster"},
    {GameNumber::P010Butterfly, "010butterfly"},
}};

/// The map's parts ask this before they lead to a scene. The first to ask may; from then on the map takes no touches.
using LeaveRequest = std::function<bool()>;

}  // namespace glim
