/*
 * Brings the child back to the map and from there into a game or the album. openFromMap waits
 * until the map is at rest, drags it until the icon is well placed, then taps and waits for the
 * new scene. The dragging works by measuring: each pass looks again at where the icon is.
 */
#include "play/routines/Map.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "game/map/P012.h"

namespace glim {
namespace {

/// The bonus and the witch together take about 35 s.
constexpr double kLongestEvents = 60;
constexpr int kMostDrags = 12;
constexpr float kShortestDrag = 60;
constexpr float kLongestDrag = 500;

std::string_view iconOf(GameNumber game) {
    if (game == GameNumber::P011Album) return "albumicon.png";
    const auto place = std::ranges::find(kPlaces, game, &Place::game);
    if (place == kPlaces.end()) throw std::invalid_argument("the map has no icon for that scene");
    return place->name;
}

}  // namespace

void arriveOnMap(Child& child) {
    child.awaitScene(GameNumber::P012Main);
    const auto* map = Child::findKind<P012>();
    child.await(
        "the map to take touches", [map] { return map->isAtRest(); }, kLongestEvents);
}

void scrollMapTo(Child& child, std::string_view target) {
    const Vec2 wanted(0.65f * visibleSize().width, visibleSize().center().y);
    for (int drags = 0; drags < kMostDrags; ++drags) {
        const float x = Child::middleOf(target).x;
        const float way = std::clamp(wanted.x - x, -kLongestDrag, kLongestDrag);
        if (std::abs(way) < kShortestDrag) return;
        // The drag is centred on the wanted spot and as long as the way still to go: with 300
        // missing, it runs from 150 left of the spot to 150 right of it.
        child.drag(wanted - Vec2(way / 2, 0), wanted + Vec2(way / 2, 0), 1);
        child.wait(0.5);
        // An icon that hardly moved means the map has come to its end, so the icon is left where
        // it is.
        const bool isAtTheEnd = std::abs(Child::middleOf(target).x - x) < 1;
        if (isAtTheEnd) return;
    }
}

void openFromMap(Child& child, GameNumber game) {
    arriveOnMap(child);
    const std::string_view icon = iconOf(game);
    if (game == GameNumber::P011Album) {
        child.await("the album to have spun in", [icon] { return Child::node(icon).getScale() > 0.9f; });
    } else {
        scrollMapTo(child, icon);
    }
    child.tap(icon);
    child.awaitScene(game);
}

}  // namespace glim
