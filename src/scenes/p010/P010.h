#pragma once

#include <optional>

#include "game/base/SceneOf.h"
#include "game/play/PlayScene.h"
#include "scenes/p010/Choosing.h"
#include "scenes/p010/Digging.h"
#include "scenes/p010/Dusting.h"
#include "scenes/p010/Planting.h"

namespace glim {

/// The butterfly garden: dig three holes, plant three seeds, dust the sprouts, and choose one of the mushrooms.
class P010 : public SceneOf<P010, GameNumber::P010Butterfly, PlayScene> {
public:
    static constexpr std::string_view kLayout = "game/json/p010_butterfly.json";

    bool init() override;
    void onEnterTransitionDidFinish() override;

private:
    void onIntroTalkFinished();

    // Each is made once the layout is there.
    std::optional<Garden> m_garden;
    std::optional<Digging> m_digging;
    std::optional<Planting> m_planting;
    std::optional<Dusting> m_dusting;
    std::optional<Choosing> m_choosing;
};

}  // namespace glim
