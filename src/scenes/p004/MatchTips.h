#pragma once

#include "engine/scene/Node.h"

namespace glim {

class PBase;
class TQModalDialog;

/// The dialog in which a finger shows how three foods are lined up. It closes by its button, the back key, or itself.
class MatchTips {
public:
    /// `onClosed` runs once, shortly after the dialog has begun to close. This must live as long as the scene.
    MatchTips(PBase& scene, Callback onClosed);
    MatchTips(const MatchTips&) = delete;

    void playTipAnimation();

private:
    void demonstrate();

    PBase& m_scene;
    Weak<TQModalDialog> m_tipsDialog;
};

}  // namespace glim
