#pragma once

#include <map>
#include <optional>

#include "engine/scene/Node.h"
#include "game/map/Places.h"

namespace glim {

class HVScrollLayer;
class PBase;
class QFSkeletonAnimation;

/// The map's four pages, dragged sideways, with the ten floating icons that lead into the games.
class Valley {
public:
    Valley(PBase& scene, LeaveRequest mayLeave) : m_scene(scene), m_mayLeave(std::move(mayLeave)) {}

    /// Opens with that game's icon in the middle, or else where the last visit ended.
    void init(GameNumber focus);
    void startScenery();
    void rememberView() const;

    HVScrollLayer* strip() const { return m_strip; }
    /// The middle of the game's icon in the world, if it has one.
    std::optional<Vec2> middleOf(GameNumber game) const;

    /// Glides to the far end and back, to show that there is more. Returns how long that takes.
    float autoScrollBg();

private:
    struct Icon {
        QFSkeletonAnimation* skeleton;
        Node* hitArea;
    };

    void initScrollScene(GameNumber focus);
    void initSceneEntry(const Place& place);
    void sceneIconClicked(GameNumber game);

    PBase& m_scene;
    LeaveRequest m_mayLeave;
    HVScrollLayer* m_strip = nullptr;
    std::map<GameNumber, Icon> m_icons;
};

}  // namespace glim
