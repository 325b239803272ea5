#pragma once

#include <optional>
#include <set>

#include "engine/core/Geometry.h"

namespace glim {

class DecorationLayer;
class MenuItem;
class PlayScene;
class ScrollLayer;
class Wings;

/// Stickers are tapped or dragged onto the wings. Three of them at once earn a star, and eight kinds another.
class WingStickerStep {
public:
    WingStickerStep(PlayScene& scene, Wings& wings) : m_scene(scene), m_wings(wings) {}

    void initDecoLayer();
    /// Saves the wings, without the stickers that are flying away.
    void end();

private:
    void initTipTouchLayer();
    void tap(const MenuItem& item);
    void drop(MenuItem& item);
    void stick(int number, std::optional<Vec2> worldPoint);
    void addSecondAndThirdStars(int number);

    PlayScene& m_scene;
    Wings& m_wings;
    ScrollLayer* m_menu = nullptr;
    DecorationLayer* m_stickers = nullptr;
    bool m_hasStarForCount = false;
    std::set<int> m_usedKinds;
};

}  // namespace glim
