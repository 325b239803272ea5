#pragma once

#include <optional>

#include "game/base/SceneOf.h"
#include "game/play/PlayScene.h"

namespace glim {

class Caterpillar;
class HVEraserLayer;

/// The caterpillar follows the finger, and eats the chosen mushroom wherever its mouth passes.
class P010Butterfly002 : public SceneOf<P010Butterfly002, GameNumber::P010Butterfly02, PlayScene> {
public:
    static constexpr std::string_view kLayout = "game/json/p010_butterfly002.json";

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void update(float seconds) override;

private:
    void initEraserLayer();
    void crawlIn();
    void enableCaterpillarTouch();
    void turnBiteWithHead();
    void munch(Vec2 mouth);
    void changeButterflyScene();

    Caterpillar* m_caterpillar = nullptr;
    HVEraserLayer* m_eraser = nullptr;
    std::optional<float> m_biteRotation;
};

}  // namespace glim
