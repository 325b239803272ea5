#pragma once

#include "game/base/SceneOf.h"
#include "game/play/PlayScene.h"
#include "scenes/p003/WingPaintStep.h"
#include "scenes/p003/WingStickerStep.h"
#include "scenes/p003/WingStyleStep.h"
#include "scenes/p003/Wings.h"

namespace glim {

/// The wings workshop: a style, patterns, stars and stickers. The child ends each step with the next button, and the
/// last press takes the wings to the show.
class P003 : public SceneOf<P003, GameNumber::P003Wings, PlayScene> {
public:
    static constexpr std::string_view kLayout = "game/json/p003_wings.json";

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    enum class Step { Style, Patterns, Stars, Stickers };

    void startWingsScene();
    void onFirstStyleChosen();
    void onWingsNextClicked();
    void goOnTo(Step step, Callback begin);
    void finishWings();

    Wings m_wings{*this};
    WingStyleStep m_styles{*this, m_wings, [this] { onFirstStyleChosen(); }};
    WingPaintStep m_painting{*this, m_wings};
    WingStickerStep m_stickers{*this, m_wings};
    Step m_step = Step::Style;
};

}  // namespace glim
