#pragma once

#include <cstdint>

#include "scenes/p004/MatchBoard.h"

namespace glim {

class PBase;
class SpriteShape;

/// The sparks and the cheers that go with a clearing.
class BoardEffects {
public:
    explicit BoardEffects(PBase& scene) : m_scene(scene) {}

    /// For each tile that goes: a puff, and the sweep of a line clearer.
    void burst(SpriteShape& tile, bool byBomb);
    /// In the middle of the scene.
    void blast();
    /// Once for each clearing.
    void cheer(const Clearing& clearing);

private:
    void sweepLine(const SpriteShape& clearer);
    void playComboVoice();

    PBase& m_scene;
    int m_greatCount = 0;
    std::int64_t m_lastGreatTime = 0;
};

}  // namespace glim
