#pragma once

#include <vector>

#include "game/base/SceneOf.h"

namespace glim {

/// The bag picker: seven bags swing in turn until the child taps the one to make.
class P002_Select : public SceneOf<P002_Select, GameNumber::P002Select> {
public:
    static constexpr std::string_view kLayout = "game/json/p002_flowerbag.json";

    bool init() override;
    void onEnterTransitionDidFinish() override;

private:
    QFSprite* bag(int number);
    void initSoundTip();
    void startBagSelect();
    void startReminder();
    void bagAnimation();
    void replaceSceneToBag(int number);

    /// The bags that have yet to swing in this round.
    std::vector<int> m_bagOrder;
};

}  // namespace glim
