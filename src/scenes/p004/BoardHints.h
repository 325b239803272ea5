#pragma once

#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

namespace glim {

/// What a player who has not moved for a while is shown: three tiles that bounce, or else a hand that drags a bomb.
class BoardHints {
public:
    explicit BoardHints(Node& scene) : m_scene(scene) {}

    // Each takes the place of the hint before it, and starts when the player has been idle long enough.
    void offerMove(std::vector<Weak<Node>> tiles);
    void offerBomb(Vec2 worldFrom, Vec2 worldTo);

    /// A touch has begun. The move is forgotten until the board next settles; the bomb is not.
    void cancelShapeTips();
    /// A touch has ended: what is still on offer starts its wait again.
    void rearm();
    /// The board is about to change.
    void withdraw();

private:
    struct Drag {
        Vec2 from;
        Vec2 to;
    };

    void sShapeTips();
    void chime();

    Node& m_scene;
    std::vector<Weak<Node>> m_tipShapes;
    std::optional<Drag> m_tipBomb;
    bool m_tipVoiceToggle = true;
};

}  // namespace glim
