#pragma once

#include "game/map/Places.h"

namespace glim {

class Node;
class QFSprite;

/// The way from the map to the photo album, in the bottom right corner.
namespace AlbumIcon {

/// Null until the player has a photo or has been to the album.
QFSprite* addTo(Node& scene, LeaveRequest mayLeave);

}  // namespace AlbumIcon
}  // namespace glim
