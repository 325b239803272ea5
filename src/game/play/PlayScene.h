#pragma once

#include "game/base/SceneOf.h"
#include "game/stars/StarProgressBar.h"

namespace glim {

/// The base of the scenes in which stars are won: it adds the three-star bar, which it keeps out of photos, and the
/// usual start and finish. Use it as `SceneOf<P007, GameNumber::P007FruitPie, PlayScene>`.
class PlayScene : public PBase {
public:
    bool init() override;

    StarProgressBar& stars() const { return *m_stars; }
    /// Brings in the home and camera buttons and, a second later, the three-star bar.
    void showControls();
    /// Disables the scene, cheers with an effect in the middle of the screen, and after `seconds` opens `next`. The
    /// effect goes on the scene itself unless another parent is given.
    void finishAndGoTo(GameNumber next, float seconds, void* data = nullptr,
                       const std::string& effect = "particles/complete.plist", Node* effectParent = nullptr);

private:
    StarProgressBar* m_stars = nullptr;
};

}  // namespace glim
